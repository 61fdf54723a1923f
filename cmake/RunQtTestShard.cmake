# Runs one share of a QtTest executable: lists its test functions and data
# rows with -datatags and runs every TOTAL-th of them, starting at the
# INDEX-th (0-based), in one process. The shares 0 .. TOTAL-1 together run
# every function and row exactly once.
# Called by CTest: cmake -DTEST=<executable> -DINDEX=<i> -DTOTAL=<n> -P RunQtTestShard.cmake

execute_process(COMMAND ${TEST} -datatags
                OUTPUT_VARIABLE listing
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST} -datatags stopped with ${result}")
endif()
if(listing MATCHES ";" OR listing MATCHES "__global__")
  message(FATAL_ERROR "${TEST}: its data tags cannot be split into shares; register it unsplit")
endif()

# Lines "Class function" or "Class function tag"; the tag may hold spaces.
string(REPLACE "\n" ";" lines "${listing}")
set(selected "")
set(position 0)
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^[A-Za-z_][A-Za-z0-9_:]* ([A-Za-z_][A-Za-z0-9_]*)( (.*))?$")
    message(FATAL_ERROR "${TEST} -datatags printed an unexpected line: ${line}")
  endif()
  set(case "${CMAKE_MATCH_1}")
  if(NOT "${CMAKE_MATCH_2}" STREQUAL "")
    set(case "${CMAKE_MATCH_1}:${CMAKE_MATCH_3}")
  endif()
  math(EXPR share "${position} % ${TOTAL}")
  if(share EQUAL INDEX)
    list(APPEND selected "${case}")
  endif()
  math(EXPR position "${position} + 1")
endforeach()

if(position EQUAL 0)
  message(FATAL_ERROR "${TEST} -datatags listed no test function")
endif()
if(NOT selected)
  message(STATUS "${TEST}: share ${INDEX} of ${TOTAL} is empty (${position} cases in all)")
  return()
endif()

execute_process(COMMAND ${TEST} ${selected} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST} stopped with ${result}")
endif()
