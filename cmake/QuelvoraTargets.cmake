# Settings shared by every target of the project.

# Warnings and sanitizers are applied per target, so third-party code is untouched.
function(quelvora_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
  if(QUELVORA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Implicit conversions that may change a value or its sign warn (errors with
# QUELVORA_WERROR) in <target>'s own sources: its sizes and indices have the
# right types, and a narrowing that is meant is written as a cast. Only a
# library's sources: the headers compile without these in the window and
# the tests.
function(quelvora_strict_conversions target)
  target_compile_options(${target} PRIVATE -Wconversion -Wsign-conversion)
endfunction()

# A library of the program: the sources of one folder of src/ and of the
# subfolders named. Its headers are exposed under the folder's own name and
# nothing else, so "conjugation/SpanishVerb.h" compiles only in a target that
# links quelvora::conjugation, and a layer that reaches upward fails to build.
# Usage: quelvora_library(NAME FOLDER dir [SUBFOLDERS sub ...] [SOURCES extra ...]
#                         [PUBLIC item ...] [PRIVATE item ...])
# The target is quelvora_<NAME>, linked through its alias quelvora::<NAME>.
function(quelvora_library name)
  cmake_parse_arguments(ARG "" "FOLDER" "SUBFOLDERS;SOURCES;PUBLIC;PRIVATE" ${ARGN})
  set(folders ${ARG_FOLDER})
  foreach(sub ${ARG_SUBFOLDERS})
    list(APPEND folders ${ARG_FOLDER}/${sub})
  endforeach()
  set(sources ${ARG_SOURCES})
  foreach(folder ${folders})
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp
         ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  # A folder's main.cpp is its program's, never the library's.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(target quelvora_${name})
  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(NOT compiled)
    # Headers only: an interface library, with nothing to compile.
    add_library(${target} INTERFACE ${sources})
    add_library(quelvora::${name} ALIAS ${target})
    quelvora_expose_headers(${target} ${PROJECT_SOURCE_DIR}/src ${folders})
    target_link_libraries(${target} INTERFACE ${ARG_PUBLIC})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  add_library(quelvora::${name} ALIAS ${target})
  quelvora_expose_headers(${target} ${PROJECT_SOURCE_DIR}/src ${folders})
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  quelvora_target_defaults(${target})
endfunction()

# Gives <target> an include folder of its own that holds links to the headers
# of <base>/<folder> (each folder named, not its subfolders) under the name
# <folder>/<header>: includes name their folder, and a target sees the headers
# of the libraries it links and no others.
function(quelvora_expose_headers target base)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  foreach(folder ${ARGN})
    file(GLOB headers CONFIGURE_DEPENDS ${base}/${folder}/*.h)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header ${headers})
      get_filename_component(file ${header} NAME)
      file(CREATE_LINK ${header} ${root}/${folder}/${file} SYMBOLIC)
    endforeach()
  endforeach()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

if(QUELVORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Test registration: every test executable is one CTest entry that runs all
# of its cases in one process, so a failure shows the framework's own output
# naming the case (ctest --output-on-failure). An executable much longer than
# the rest is split with SHARDS <n> into the entries <name>_1of<n> ..
# <name>_<n>of<n>; entry i runs every n-th case starting at the i-th, so
# together they run every case exactly once, and ctest -j keeps the cores busy.

# A GoogleTest executable registered with CTest.
# Usage: quelvora_add_gtest(NAME SOURCES a.cpp b.cpp LIBS engine [ENV K=V ...] [SHARDS n])
# Shards use GoogleTest's own GTEST_TOTAL_SHARDS / GTEST_SHARD_INDEX.
function(quelvora_add_gtest name)
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  quelvora_target_defaults(${name})
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS_EQUAL 1)
    add_test(NAME ${name} COMMAND ${name})
    if(ARG_ENV)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENV}")
    endif()
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(index RANGE ${last})
    math(EXPR shown "${index} + 1")
    set(entry ${name}_${shown}of${ARG_SHARDS})
    add_test(NAME ${entry} COMMAND ${name})
    set_tests_properties(${entry} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index};${ARG_ENV}")
  endforeach()
endfunction()

# A QtTest executable (already built) registered with CTest.
# Usage: quelvora_add_qtest_entries(NAME [ENV K=V ...] [TIMEOUT s] [SHARDS n])
# Shards run through RunQtTestShard.cmake, which lists the executable's test
# functions and data rows (-datatags) and runs its own share of them.
function(quelvora_add_qtest_entries name)
  cmake_parse_arguments(ARG "" "SHARDS;TIMEOUT" "ENV" ${ARGN})
  set(properties "")
  if(ARG_ENV)
    list(APPEND properties ENVIRONMENT "${ARG_ENV}")
  endif()
  if(ARG_TIMEOUT)
    list(APPEND properties TIMEOUT ${ARG_TIMEOUT})
  endif()
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS_EQUAL 1)
    add_test(NAME ${name} COMMAND ${name})
    if(properties)
      set_tests_properties(${name} PROPERTIES ${properties})
    endif()
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(index RANGE ${last})
    math(EXPR shown "${index} + 1")
    set(entry ${name}_${shown}of${ARG_SHARDS})
    add_test(NAME ${entry}
             COMMAND ${CMAKE_COMMAND} -DTEST=$<TARGET_FILE:${name}> -DINDEX=${index}
                     -DTOTAL=${ARG_SHARDS} -P ${PROJECT_SOURCE_DIR}/cmake/RunQtTestShard.cmake)
    if(properties)
      set_tests_properties(${entry} PROPERTIES ${properties})
    endif()
  endforeach()
endfunction()
