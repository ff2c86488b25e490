# The engines: Tesseract (text), ZXing (codes), OpenCV (faces, lookalike prints), FFmpeg (recordings
# and the audio of voice notes), gd (the combine tool's animated GIFs). Their libraries bring about a hundred shared objects the start does
# not need, so the files that call them form a module of their own, which the application opens on
# first use (Engines/EngineModule.h); OrvaneSystem keeps the same functions as calls into it.
pkg_check_modules(TESSERACT REQUIRED IMPORTED_TARGET tesseract lept)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)
# Global: the tests and benchmarks draw their codes with it.
find_package(ZXing REQUIRED GLOBAL)
pkg_check_modules(GD REQUIRED IMPORTED_TARGET gdlib)
# Debian ships OpenCV's CMake and pkg-config files only with the full development package,
# so the modules used here are found directly: img_hash (of the contrib modules) prints lookalikes.
find_path(OPENCV_INCLUDE_DIR opencv2/objdetect.hpp PATH_SUFFIXES opencv4 REQUIRED)
foreach(module core imgproc objdetect img_hash)
  find_library(OPENCV_${module}_LIBRARY opencv_${module} REQUIRED)
  list(APPEND OPENCV_LIBRARIES ${OPENCV_${module}_LIBRARY})
endforeach()
# Blurs, pixelation and grey pages stay in OrvaneSystem, with OpenCV's core and imgproc.
target_include_directories(OrvaneSystem SYSTEM PRIVATE ${OPENCV_INCLUDE_DIR})
target_link_libraries(OrvaneSystem PRIVATE ${OPENCV_core_LIBRARY} ${OPENCV_imgproc_LIBRARY})

set(engine_sources Vision/TextRecognizer.cpp Vision/CodeDetector.cpp Vision/FaceDetector.cpp
  Imaging/Lookalikes+Print.cpp Imaging/AnimatedGIF.cpp Media/FFmpegMedia.cpp Media/VideoFrames.cpp Media/StreamCopyTrim.cpp
  Media/AudioDecoding.cpp Media/AacFileWriter.cpp Engines/EngineEntry.cpp)
list(TRANSFORM engine_sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
get_target_property(system_sources OrvaneSystem SOURCES)
list(REMOVE_ITEM system_sources ${engine_sources})
set_property(TARGET OrvaneSystem PROPERTY SOURCES ${system_sources})

# Pure helpers the engines share with the rest are built into both.
add_library(OrvaneEngines MODULE ${engine_sources} ${CMAKE_CURRENT_SOURCE_DIR}/Vision/GreyImage.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Vision/PageBands.cpp ${CMAKE_CURRENT_SOURCE_DIR}/Vision/UnreadInk.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Vision/FixedPitchGrid.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Imaging/ImageDecoding+Scale.cpp)
# Only the entry point is seen from outside: the module's own copies of the functions never stand
# in for the application's.
set_target_properties(OrvaneEngines PROPERTIES OUTPUT_NAME orvane-engines
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/orvane CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_include_directories(OrvaneEngines PRIVATE ${CMAKE_SOURCE_DIR})
target_include_directories(OrvaneEngines SYSTEM PRIVATE ${OPENCV_INCLUDE_DIR})
target_link_libraries(OrvaneEngines PRIVATE Qt6::Gui PkgConfig::TESSERACT PkgConfig::FFMPEG ZXing::ZXing PkgConfig::GD ${OPENCV_LIBRARIES})
orvane_glue_build(OrvaneEngines)
if(NOT ORVANE_SANITIZE AND NOT ORVANE_FUZZ)
  # A symbol the module expects from the application would only fail when it is opened. (The
  # checkers' and the fuzzer's runtimes are linked into the programs alone, so their builds go
  # without.)
  target_link_options(OrvaneEngines PRIVATE -Wl,--no-undefined)
endif()
# Whatever links the platform module can open the engines.
add_dependencies(OrvaneSystem OrvaneEngines)
