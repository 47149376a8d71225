# The test programs: GoogleTest, one ctest entry per test case.
find_package(GTest REQUIRED)
include(GoogleTest)

# ombrel_test(<name> SOURCES ... LIBS ... [LABELS ...] [TARGET_FILES <MACRO> <target> ...]
#             [ONE_RUN <ctest name>]):
# a test program in build/tests, linked with the test support library (tests/support) and our
# warnings. Each MACRO of TARGET_FILES names the file of its target (a program or stand-in the tests start), which is built
# before the tests. ONE_RUN runs the whole program as one ctest entry of that name instead of one per
# test case: for tests on a real LibreOffice that share one office start; without LibreOffice the
# entry is skipped ("without LibreOffice: " on its output).
function(ombrel_test name)
  cmake_parse_arguments(T "" "ONE_RUN" "SOURCES;LIBS;LABELS;TARGET_FILES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ombrel_testsupport ombrel_warnings ${T_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  while(T_TARGET_FILES)
    list(POP_FRONT T_TARGET_FILES macro target)
    if(NOT target)
      message(FATAL_ERROR "ombrel_test(${name}): TARGET_FILES ${macro} names no target")
    endif()
    target_compile_definitions(${name} PRIVATE ${macro}="$<TARGET_FILE:${target}>")
    add_dependencies(${name} ${target})
  endwhile()
  if(T_ONE_RUN)
    ombrel_script_test(NAME ${T_ONE_RUN} COMMAND ${name} LABELS ${T_LABELS} TIMEOUT 300
                       SKIP_REGULAR_EXPRESSION "without LibreOffice: ")
    return()
  endif()
  set(props ENVIRONMENT "OMBREL_BINARY_DIR=${CMAKE_BINARY_DIR}")
  if(T_LABELS)
    list(APPEND props LABELS "${T_LABELS}")
  endif()
  # Real windows share one X server, its focus and its pointer: they run one at a time, and a
  # window that never closes cannot hold up the suite.
  if("gui" IN_LIST T_LABELS)
    list(APPEND props RESOURCE_LOCK x11 TIMEOUT 120)
  endif()
  # Each test on a real LibreOffice starts an office of its own, which a loaded machine may not
  # answer in time while others start: they run one at a time.
  if("office" IN_LIST T_LABELS)
    list(APPEND props RESOURCE_LOCK office)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()

# ombrel_script_test(NAME <name> COMMAND <command> [args...] [LABELS ...] [TIMEOUT <seconds>]
#                    [SKIP_REGULAR_EXPRESSION <regex>]):
# one ctest entry that runs a command (a script's own test, a script against the tree, a whole test
# program); label gui takes the display in turn with the other GUI tests.
function(ombrel_script_test)
  cmake_parse_arguments(S "" "NAME;TIMEOUT;SKIP_REGULAR_EXPRESSION" "COMMAND;LABELS" ${ARGN})
  if(NOT S_NAME OR NOT S_COMMAND OR S_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "ombrel_script_test: NAME and COMMAND, and nothing else: ${ARGN}")
  endif()
  add_test(NAME ${S_NAME} COMMAND ${S_COMMAND})
  set(props ENVIRONMENT "OMBREL_BINARY_DIR=${CMAKE_BINARY_DIR}")
  if(S_LABELS)
    list(APPEND props LABELS "${S_LABELS}")
  endif()
  if("gui" IN_LIST S_LABELS)
    list(APPEND props RESOURCE_LOCK x11)
    if(NOT S_TIMEOUT)
      set(S_TIMEOUT 120)
    endif()
  endif()
  if("office" IN_LIST S_LABELS)
    list(APPEND props RESOURCE_LOCK office)
  endif()
  if(S_TIMEOUT)
    list(APPEND props TIMEOUT ${S_TIMEOUT})
  endif()
  if(S_SKIP_REGULAR_EXPRESSION)
    list(APPEND props SKIP_REGULAR_EXPRESSION "${S_SKIP_REGULAR_EXPRESSION}")
  endif()
  set_tests_properties(${S_NAME} PROPERTIES ${props})
endfunction()

# ombrel_standin(<name> SOURCES ... [LIBS ...]): a stand-in program the tests start in place of a
# real one, in build/tests/standins.
function(ombrel_standin name)
  cmake_parse_arguments(S "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${S_SOURCES})
  target_link_libraries(${name} PRIVATE ombrel_warnings ${S_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/standins")
endfunction()
