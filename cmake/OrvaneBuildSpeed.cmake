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
  endif()
endfunction()

# A test executable can compile in batches, one translation unit each (a unity build), so a
# fixture's inline code and the templates its tests share are compiled and optimised once per batch
# instead of once per file. The files of one folder are neighbours in the list and share a batch.
# File-local names (anonymous namespaces, statics, using-declarations) must then differ between the
# files of one test executable, and a file-local helper must not hide a function of the system
# (read, write). Many hands add tests at once, so that rule would break the build with every new
# file: batches are off unless asked for (for example 8 on a small machine that builds often).
set(ORVANE_UNITY_BATCH_SIZE 1 CACHE STRING "Files per translation unit of a test executable (1: no batches, 0: all)")
# The test code itself needs no -O3: at -O1 it compiles in about a third less time. The modules
# under test keep the optimisation of the build type, and so do the benchmarks.
set(ORVANE_TEST_OPTIMIZATION -O1 CACHE STRING "Optimisation of the tests' own code in a Release build")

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
