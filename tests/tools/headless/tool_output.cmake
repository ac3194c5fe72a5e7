# Runs a headless tool and gives its exit code and standard output, without the simulator's closing time line,
# which no two runs share.
function(tool_output program arguments code_var output_var)
  execute_process(COMMAND ${RUNNER} ${program} ${arguments} RESULT_VARIABLE code OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
  string(REGEX REPLACE "\nsim: [0-9]+\\.[0-9] s\n$" "\n" output "${output}")
  set(${code_var} "${code}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
  set(tool_errors "${errors}" PARENT_SCOPE)
endfunction()
