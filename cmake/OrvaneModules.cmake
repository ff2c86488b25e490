# Every module takes the sources below its folder, so adding a file needs no edit here.
# Headers are included from the repository root: #include "OrvaneCore/Model/Lantern.h".
function(orvane_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
  else()
    file(WRITE ${CMAKE_BINARY_DIR}/empty/${name}.cpp "")
    add_library(${name} STATIC ${CMAKE_BINARY_DIR}/empty/${name}.cpp)
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  orvane_module_build(${name})
endfunction()

# One GoogleTest executable per module. Each test suite runs as one CTest test, its cases in one
# process: a test process loads some 215 libraries (FFmpeg's codecs alone take 85 ms), which cost a
# quarter of a second for every case when each ran on its own, more than most cases take. A suite
# whose cases need a process each (one session bus per case, say) is named in
# ORVANE_CASE_BY_CASE_SUITES.
set(ORVANE_CASE_BY_CASE_SUITES
  # The Secret Service is reached over the process's session bus, which each case starts anew.
  KeychainCipherWithSecretService KeychainCipherWithoutAKeyring)

function(orvane_tests name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  orvane_test_build(${name})
  # Widget tests draw off screen, so no test needs a display unless it starts one itself. No test
  # reaches the user's audio server or has libpulse start one: a test that wants sound starts its
  # own (tests/Support/AudioServer.h), any other plays to nothing. An autospawned daemon would
  # outlive the test and hold its output open.
  file(WRITE ${CMAKE_BINARY_DIR}/tests/pulse-client.conf "autospawn = no\n")
  orvane_test_suites(${name}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    ENVIRONMENT_MODIFICATION "PULSE_CLIENTCONFIG=set:${CMAKE_BINARY_DIR}/tests/pulse-client.conf")
endfunction()

# The suites of a test executable become CTest tests when CTest starts (cmake/OrvaneTestSuites.cmake),
# so a new case needs no configure. A suite that hangs fails after five minutes instead of holding
# the whole run; the slowest take some seconds.
function(orvane_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ENVIRONMENT;ENVIRONMENT_MODIFICATION" "")
  string(REGEX REPLACE "Tests$" "" prefix ${target})
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(ORVANE_SUITES_EXECUTABLE [==[$<TARGET_FILE:${target}>]==])
set(ORVANE_SUITES_PREFIX ${prefix})
set(ORVANE_SUITES_FILE [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake]==])
set(ORVANE_SUITES_CASE_BY_CASE ${ORVANE_CASE_BY_CASE_SUITES})
set(ORVANE_SUITES_TIMEOUT 300)
set(ORVANE_SUITES_ENVIRONMENT [==[${arg_ENVIRONMENT}]==])
set(ORVANE_SUITES_ENVIRONMENT_MODIFICATION [==[${arg_ENVIRONMENT_MODIFICATION}]==])
include([==[${CMAKE_SOURCE_DIR}/cmake/OrvaneTestSuites.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
