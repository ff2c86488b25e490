# Seeing the captures: Tesseract (text), ZXing (codes), OpenCV (faces), FFmpeg (recordings).
pkg_check_modules(TESSERACT REQUIRED IMPORTED_TARGET tesseract lept)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale)
find_package(ZXing REQUIRED)
# Debian ships OpenCV's CMake and pkg-config files only with the full development package,
# so the modules used here are found directly: img_hash (of the contrib modules) prints lookalikes.
find_path(OPENCV_INCLUDE_DIR opencv2/objdetect.hpp PATH_SUFFIXES opencv4 REQUIRED)
foreach(module core imgproc objdetect img_hash)
  find_library(OPENCV_${module}_LIBRARY opencv_${module} REQUIRED)
  list(APPEND OPENCV_LIBRARIES ${OPENCV_${module}_LIBRARY})
endforeach()
target_include_directories(OrvaneSystem SYSTEM PRIVATE ${OPENCV_INCLUDE_DIR})
target_link_libraries(OrvaneSystem PRIVATE PkgConfig::TESSERACT PkgConfig::FFMPEG ZXing::ZXing ${OPENCV_LIBRARIES})
