# Runs a command that must fail with a reason: a non-zero exit and the expected text on standard error.
# Run as a script: cmake "-DCOMMAND=<program;arguments>" "-DREASON=<text>" -P this file.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${COMMAND} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(result EQUAL 0)
  message(FATAL_ERROR "'${COMMAND}' succeeded")
endif()
string(FIND "${errors}" "${REASON}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "'${COMMAND}' failed without saying '${REASON}': ${errors}")
endif()
