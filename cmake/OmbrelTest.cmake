# The test programs: GoogleTest, one ctest entry per test case.
find_package(GTest REQUIRED)
include(GoogleTest)

# ombrel_test(<name> SOURCES ... LIBS ... [LABELS ...]): a test program in build/tests, linked with
# the test support library (tests/support) and our warnings.
function(ombrel_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ombrel_testsupport ombrel_warnings ${T_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  set(props ENVIRONMENT "OMBREL_BINARY_DIR=${CMAKE_BINARY_DIR}")
  if(T_LABELS)
    list(APPEND props LABELS "${T_LABELS}")
  endif()
  # Real windows share one X server, its focus and its pointer: they run one at a time, and a
  # window that never closes cannot hold up the suite.
  if("gui" IN_LIST T_LABELS)
    list(APPEND props RESOURCE_LOCK x11 TIMEOUT 120)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()
