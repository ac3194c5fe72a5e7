# The build stamp is rewritten only when something other than its time changes, and a project file
# without a usable version stops the build. Run as a script: cmake -DSOURCE_DIR=... -DWORK=... -P this file.
cmake_minimum_required(VERSION 3.25)

set(writer ${SOURCE_DIR}/cmake/write_build_info.cmake)
set(project ${WORK}/project.json)
set(stamp ${WORK}/build_info.json)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(write_stamp expect_success)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DPROJECT_FILE=${project} -DOUTPUT=${stamp}
    -P ${writer} RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE errors)
  if(expect_success AND failed)
    message(FATAL_ERROR "the stamp was not written: ${errors}")
  elseif(NOT expect_success AND NOT failed)
    message(FATAL_ERROR "a project file without a usable version was accepted")
  endif()
endfunction()

function(expect_field key expected)
  file(READ ${stamp} text)
  string(JSON value GET "${text}" ${key})
  if(NOT value STREQUAL expected)
    message(FATAL_ERROR "${key} is '${value}', expected '${expected}'")
  endif()
endfunction()

file(WRITE ${project} "{\"title\": \"T\", \"version\": \"1.0\"}")
write_stamp(TRUE)
file(READ ${stamp} text)
string(JSON text SET "${text}" built_at "\"earlier\"")
file(WRITE ${stamp} "${text}")

write_stamp(TRUE)
expect_field(built_at "earlier")

file(WRITE ${project} "{\"title\": \"T\", \"version\": \"2.0\"}")
write_stamp(TRUE)
expect_field(version "2.0")
file(READ ${stamp} text)
string(JSON built_at GET "${text}" built_at)
if(built_at STREQUAL "earlier")
  message(FATAL_ERROR "a new version kept the old time")
endif()

foreach(broken "{\"title\": \"T\"" "{\"title\": \"T\"}" "{\"version\": 2}")
  file(WRITE ${project} "${broken}")
  write_stamp(FALSE)
endforeach()
