# Runs a command that must succeed without a word on standard error and leave a file behind.
# Run as a script: cmake "-DCOMMAND=<program;arguments>" -DOUTPUT=<file> -P this file.
cmake_minimum_required(VERSION 3.25)

file(REMOVE "${OUTPUT}")
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "'${COMMAND}' failed (${result}): ${errors}")
endif()
if(NOT errors STREQUAL "")
  message(FATAL_ERROR "'${COMMAND}' said on standard error: ${errors}")
endif()
if(NOT EXISTS "${OUTPUT}")
  message(FATAL_ERROR "'${COMMAND}' wrote no ${OUTPUT}")
endif()
