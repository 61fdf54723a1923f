# Runs one fuzzer for a bounded time over a fresh copy of its seed corpus.
# Called by CTest: cmake -DFUZZER= -DSEEDS= -DWORK= -DARTIFACTS= -DSECONDS= -P RunFuzzer.cmake
# New inputs go to WORK and anything that fails to ARTIFACTS, both in the build folder.

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK} ${ARTIFACTS})
file(GLOB seeds ${SEEDS}/*)
if(seeds)
  file(COPY ${seeds} DESTINATION ${WORK})
endif()

execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -print_final_stats=1
          -artifact_prefix=${ARTIFACTS}/ ${WORK}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} stopped with ${result}; the failing input is in ${ARTIFACTS}")
endif()
