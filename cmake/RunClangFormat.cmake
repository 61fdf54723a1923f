# clang-format over the project's C++ sources, with the style of .clang-format.
#   MODE=fix    rewrite every file in place
#   MODE=check  change nothing; fail listing the files that are not formatted
# Called by the targets format and format-check, and by the CTest test format_check:
#   cmake -DCLANG_FORMAT=<program> -DSOURCE_DIR=<source tree> -DMODE=fix|check -P RunClangFormat.cmake
# The files are looked up on every run, so new files are covered at once.

# Every folder that holds C++ sources of the project.
set(folders src tools tests bench fuzz)
set(patterns "")
foreach(folder IN LISTS folders)
  foreach(extension cpp cc cxx h hpp)
    list(APPEND patterns ${SOURCE_DIR}/${folder}/*.${extension})
  endforeach()
endforeach()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR} ${patterns})
list(SORT files)
if(NOT files)
  message(FATAL_ERROR "no C++ source found under ${SOURCE_DIR}")
endif()

if(MODE STREQUAL "fix")
  execute_process(COMMAND ${CLANG_FORMAT} -i --style=file ${files}
                  WORKING_DIRECTORY ${SOURCE_DIR}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${CLANG_FORMAT} stopped with ${result}")
  endif()
  list(LENGTH files count)
  message(STATUS "Formatted ${count} files")
elseif(MODE STREQUAL "check")
  # One run over every file; each violation is reported as "file:line:col: error: ...".
  execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror --style=file ${files}
                  WORKING_DIRECTORY ${SOURCE_DIR}
                  RESULT_VARIABLE result
                  OUTPUT_QUIET
                  ERROR_VARIABLE report)
  set(unformatted "")
  foreach(file IN LISTS files)
    string(FIND "\n${report}" "\n${file}:" at)
    if(at GREATER_EQUAL 0)
      list(APPEND unformatted ${file})
    endif()
  endforeach()
  if(NOT result EQUAL 0 AND NOT unformatted)
    message(FATAL_ERROR "${CLANG_FORMAT} stopped with ${result}:\n${report}")
  endif()
  list(LENGTH files count)
  if(unformatted)
    list(LENGTH unformatted bad)
    list(JOIN unformatted "\n  " shown)
    message(FATAL_ERROR
      "${bad} of ${count} files are not formatted as .clang-format says:\n  ${shown}\n"
      "See the changes with: ${CLANG_FORMAT} --dry-run <file>; "
      "fix them all with: cmake --build <build folder> --target format")
  endif()
  message(STATUS "All ${count} files are formatted")
else()
  message(FATAL_ERROR "MODE must be fix or check, not '${MODE}'")
endif()
