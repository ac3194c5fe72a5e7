# Two runs of a tool with different worker counts must print the same bytes.
# Run as a script: cmake "-DPROGRAM=<program>" "-DARGS=<arguments>" "-DTHREADS=<n>" -P this file.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/tool_output.cmake)

tool_output("${PROGRAM}" "${ARGS};threads=1" code_one one)
tool_output("${PROGRAM}" "${ARGS};threads=${THREADS}" code_many many)
if(NOT code_one EQUAL 0 OR NOT code_many EQUAL 0)
  message(FATAL_ERROR "the runs exited with ${code_one} and ${code_many}")
endif()
if(NOT one STREQUAL many)
  message(FATAL_ERROR "one thread printed:\n${one}\n${THREADS} threads printed:\n${many}")
endif()
