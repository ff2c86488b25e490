# Run by CTest before the tests start (see orvane_test_suites in OrvaneModules.cmake): lists the
# cases of one GoogleTest executable and adds one CTest test per suite, running the suite's cases in
# one process. Suites named in ORVANE_SUITES_CASE_BY_CASE get one process per case instead. The list
# is made again only when the executable is newer than it.
#
# Set by the caller: ORVANE_SUITES_EXECUTABLE, ORVANE_SUITES_PREFIX (the CTest names' first part),
# ORVANE_SUITES_FILE (where the list of tests goes), ORVANE_SUITES_CASE_BY_CASE,
# ORVANE_SUITES_TIMEOUT, ORVANE_SUITES_ENVIRONMENT, ORVANE_SUITES_ENVIRONMENT_MODIFICATION.

# A run of the end-to-end cases alone (scripts/run-tests) leaves the unit test programs, which may
# still be being built, unread.
if(DEFINED ENV{ORVANE_ONLY_E2E})
  return()
endif()

cmake_policy(PUSH)
cmake_policy(SET CMP0057 NEW)

if(NOT EXISTS "${ORVANE_SUITES_EXECUTABLE}")
  add_test("${ORVANE_SUITES_PREFIX}_NOT_BUILT" "${ORVANE_SUITES_EXECUTABLE}")
  cmake_policy(POP)
  return()
endif()

if(NOT EXISTS "${ORVANE_SUITES_FILE}" OR "${ORVANE_SUITES_EXECUTABLE}" IS_NEWER_THAN "${ORVANE_SUITES_FILE}")
  execute_process(COMMAND "${ORVANE_SUITES_EXECUTABLE}" --gtest_list_tests
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Could not list the tests of ${ORVANE_SUITES_EXECUTABLE} (${result}):\n${listing}${errors}")
  endif()
  # A parameterised case's comment ("  # GetParam() = …") may hold any character; the names never do.
  string(REGEX REPLACE "  #[^\n]*" "" listing "${listing}")
  string(REPLACE ";" "" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")

  set(body "")
  set(suite "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ]+)\\.$")
      set(suite "${CMAKE_MATCH_1}")
      if(suite MATCHES "^DISABLED_" OR suite IN_LIST ORVANE_SUITES_CASE_BY_CASE)
        continue()
      endif()
      set(name "${ORVANE_SUITES_PREFIX}.${suite}")
      set(filter "${suite}.*")
    elseif(line MATCHES "^  ([^ ]+)$" AND suite IN_LIST ORVANE_SUITES_CASE_BY_CASE)
      set(name "${ORVANE_SUITES_PREFIX}.${suite}.${CMAKE_MATCH_1}")
      set(filter "${suite}.${CMAKE_MATCH_1}")
      if(CMAKE_MATCH_1 MATCHES "^DISABLED_")
        continue()
      endif()
    else()
      continue()
    endif()
    string(APPEND body
      "add_test([==[${name}]==] [==[${ORVANE_SUITES_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${ORVANE_SUITES_TIMEOUT}"
      " ENVIRONMENT [==[${ORVANE_SUITES_ENVIRONMENT}]==]"
      " ENVIRONMENT_MODIFICATION [==[${ORVANE_SUITES_ENVIRONMENT_MODIFICATION}]==])\n")
  endforeach()
  file(WRITE "${ORVANE_SUITES_FILE}" "${body}")
endif()
include("${ORVANE_SUITES_FILE}")
cmake_policy(POP)
