# Runs one fuzz target as a test: first every file of its seed corpus once, whole (reproducers of
# past faults included), then fuzzing for SECONDS on a copy of the corpus in the build folder, so
# that the source tree is never written. Any crash, leak, time-out or sanitizer report fails.
#   cmake -DFUZZER=<exe> -DCORPUS=<dir> -DWORK=<dir> -DMAX_LEN=<bytes> -DSECONDS=<s> -P RunFuzzer.cmake
foreach(variable FUZZER CORPUS WORK MAX_LEN SECONDS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "RunFuzzer.cmake needs -D${variable}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
file(GLOB seeds LIST_DIRECTORIES false ${CORPUS}/*)
if(NOT seeds)
  message(FATAL_ERROR "no seed files in ${CORPUS}")
endif()
file(COPY ${seeds} DESTINATION ${WORK}/corpus)

set(common_options -timeout=30 -rss_limit_mb=3072 -artifact_prefix=${WORK}/artifacts/)

execute_process(COMMAND ${FUZZER} ${common_options} ${seeds} RESULT_VARIABLE replay_result)
if(NOT replay_result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} fails on a seed file (${replay_result}); see the report above")
endif()

execute_process(
  COMMAND ${FUZZER} ${common_options} -max_len=${MAX_LEN} -max_total_time=${SECONDS}
    -print_final_stats=1 ${WORK}/corpus
  RESULT_VARIABLE fuzz_result)
if(NOT fuzz_result EQUAL 0)
  file(GLOB findings ${WORK}/artifacts/*)
  message(FATAL_ERROR "${FUZZER} found a fault (${fuzz_result}): ${findings}")
endif()
