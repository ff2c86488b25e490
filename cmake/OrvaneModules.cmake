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

# One GoogleTest executable per module; every test in it is its own CTest case.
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
  # A case that hangs fails after two minutes instead of holding the whole run; the slowest take a
  # few seconds.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "PULSE_CLIENTCONFIG=set:${CMAKE_BINARY_DIR}/tests/pulse-client.conf")
endfunction()
