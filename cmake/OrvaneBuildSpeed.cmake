# What keeps a clean build affordable on a small machine.
#
# Precompiled headers: each target parses the standard library, Qt and GoogleTest once, not in every
# file. Only headers of others go in, never our own, so an edit to one of ours rebuilds no more than
# it did without them. The lists are what most files of a module include anyway.
set(ORVANE_PCH_STD
  <algorithm> <array> <chrono> <cmath> <cstdint> <cstdlib> <exception> <filesystem> <fstream>
  <functional> <map> <memory> <mutex> <optional> <set> <sstream> <stdexcept> <string> <string_view>
  <unordered_map> <unordered_set> <utility> <variant> <vector>)
# Threads and clocks, which the tests wait on.
set(ORVANE_PCH_TEST_STD ${ORVANE_PCH_STD} <atomic> <condition_variable> <future> <thread>)
set(ORVANE_PCH_QT_CORE
  <QByteArray> <QCoreApplication> <QObject> <QString> <QStringList> <QThreadPool> <QTimer> <QUrl>)
set(ORVANE_PCH_QT_GUI ${ORVANE_PCH_QT_CORE} <QFont> <QGuiApplication> <QImage> <QPainter> <QSize>)
set(ORVANE_PCH_QT_DBUS <QDBusConnection> <QDBusMessage>)
set(ORVANE_PCH_QT_WIDGETS <QApplication> <QSettings> <QWidget>)
set(ORVANE_PCH_GTEST <gtest/gtest.h>)

# A target of a few files parses less than its header would cost to build.
set(ORVANE_PCH_MIN_SOURCES 4)

function(orvane_precompile target)
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources count)
  if(count GREATER_EQUAL ORVANE_PCH_MIN_SOURCES)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# A target whose compile flags match another's takes that target's precompiled header instead of
# building its own (GCC says so under -Winvalid-pch when they do not match).
function(orvane_reuse_precompiled target from)
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(headers ${from} PRECOMPILE_HEADERS)
  get_target_property(reused ${from} PRECOMPILE_HEADERS_REUSE_FROM)
  if(headers OR reused)
    target_precompile_headers(${target} REUSE_FROM ${from})
    get_target_property(optimization ${from} ORVANE_OPTIMIZATION)
    if(optimization)
      target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:${optimization}>)
    endif()
  endif()
endfunction()

# A test executable compiles in batches of files, one translation unit each (a unity build), so a
# fixture's inline code and the templates its tests share (GoogleTest's assertions above all) are
# compiled and optimised once per batch instead of once per file. The files of one folder are
# neighbours in the list and share a batch. Measured on a clean build without ccache, 16 files a
# batch gain nothing over 8 and leave fewer units to spread over the cores.
# So the files of one test executable must not both define a file-local name (anonymous namespace,
# static, file-wide using-alias or constant), and a file-local helper must not hide a function of
# the system: a clash shows as "redefinition" or "ambiguous" in a Unity/unity_N_cxx.cxx. Give a
# file's own helper a name that says what it is for; a helper that several files need goes in
# their fixture header. 0 puts each executable in one unit and shows every clash at once; 1 builds
# each file on its own, as a file must still compile by itself.
set(ORVANE_UNITY_BATCH_SIZE 8 CACHE STRING "Files per translation unit of a test executable (1: no batches, 0: all)")
# The test code itself needs no -O3: at -O1 it compiles in about a third less time. The modules
# under test keep the optimisation of the build type, and so do the benchmarks.
set(ORVANE_TEST_OPTIMIZATION -O1 CACHE STRING "Optimisation of the tests' own code in a Release build")

# The modules and the application build in batches as well: with precompiled headers each file
# still instantiates and optimises the same Qt and standard templates, which a batch does once. The
# same rule holds for their files: no two define the same file-local name. An edit recompiles its
# whole batch, so a batch stays small.
set(ORVANE_MODULE_UNITY_BATCH_SIZE 8 CACHE STRING "Files per translation unit of a module (1: no batches, 0: all)")

# The platform module and the application are glue: their heavy work happens inside Qt, the X
# server, FFmpeg, Tesseract, SQLite and the core, which keep their optimisation (the core and LayerKit
# build at the build type's). At -O1 the two compile about a quarter faster (measured: the
# application 311 -> 225 processor-seconds, the platform module 141 -> 117).
set(ORVANE_GLUE_OPTIMIZATION -O1 CACHE STRING "Optimisation of the platform module and the application in a Release build")

function(orvane_glue_build target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:${ORVANE_GLUE_OPTIMIZATION}>)
  # Whoever takes its precompiled header takes the same optimisation (orvane_reuse_precompiled).
  set_target_properties(${target} PROPERTIES ORVANE_OPTIMIZATION "${ORVANE_GLUE_OPTIMIZATION}")
endfunction()

function(orvane_module_build target)
  if(TARGET ${target} AND NOT ORVANE_MODULE_UNITY_BATCH_SIZE EQUAL 1)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ORVANE_MODULE_UNITY_BATCH_SIZE})
  endif()
endfunction()

function(orvane_test_build target)
  if(NOT ORVANE_UNITY_BATCH_SIZE EQUAL 1)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ORVANE_UNITY_BATCH_SIZE})
  endif()
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:${ORVANE_TEST_OPTIMIZATION}>)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A fixture in an anonymous namespace is fine in its own file; GCC warns once files are included.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# ccache and precompiled headers: ccache hashes the .gch in place of the text it stands for, but
# only when told that the macros and time stamps inside a header are its owner's concern. Set here,
# so every clone caches its builds without editing the user's ccache configuration.
function(orvane_use_ccache)
  find_program(CCACHE_PROGRAM ccache)
  if(NOT CCACHE_PROGRAM)
    return()
  endif()
  find_program(ORVANE_ENV_PROGRAM env REQUIRED)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${ORVANE_ENV_PROGRAM} CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM} PARENT_SCOPE)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Keeps the header's place in the preprocessed text that ccache hashes.
    add_compile_options(-fpch-preprocess)
  endif()
endfunction()
