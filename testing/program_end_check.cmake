# Runs the disabled tests FILTER of the test program PROGRAM (tests only such a check asks for:
# they fail on purpose or end their program's loop for good) and fails unless the program ends
# by itself within LIMIT seconds with exit code EXPECTED: neither hanging nor ended by the exit
# watchdog.
# Usage: cmake -DPROGRAM=<test program> -DFILTER=<gtest filter> -DEXPECTED=<exit code>
#              -DLIMIT=<seconds> -P program_end_check.cmake
execute_process(
  COMMAND "${PROGRAM}" --gtest_also_run_disabled_tests "--gtest_filter=${FILTER}"
  RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT ${LIMIT})
string(FIND "${output}" "[ RUN      ]" ran)
if(NOT code STREQUAL "${EXPECTED}" OR ran EQUAL -1)
  message(FATAL_ERROR "${PROGRAM} with ${FILTER} should have ended within ${LIMIT} s with exit code "
                      "${EXPECTED}; it gave: ${code}\n${output}\n${errors}")
endif()
