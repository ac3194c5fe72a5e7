# Runs a tool that must exit with the code given and say exactly one line on the stream named; a refusal (a
# non-zero code) says nothing on the other stream.
# Run as a script: cmake "-DCOMMAND=<program;arguments>" -DCODE=<n> -DSTREAM=stdout|stderr "-DLINE=<text>" -P this.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${COMMAND} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL CODE)
  message(FATAL_ERROR "'${COMMAND}' exited with ${code}, not ${CODE}")
endif()
if(STREAM STREQUAL "stderr")
  set(said "${err}")
  set(other "${out}")
else()
  set(said "${out}")
  set(other "${err}")
endif()
if(NOT said STREQUAL "${LINE}\n" OR (NOT CODE EQUAL 0 AND NOT other STREQUAL ""))
  message(FATAL_ERROR "'${COMMAND}' said '${said}' on ${STREAM} and '${other}' on the other, not '${LINE}'")
endif()
