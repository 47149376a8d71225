# Program files keep the system's names with ".exe" on every platform, so command lines split at
# ".EXE ", file lists and process-name tests work unchanged.
function(ombrel_program target exe_name)
  add_executable(${target} ${ARGN})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME "${exe_name}" SUFFIX ".exe"
                        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
  target_link_libraries(${target} PRIVATE ombrel_warnings)
  # The version stamp the updater compares, as an ELF note the program file carries.
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/core/version_note.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# A library of ours: static, with our warnings.
function(ombrel_library target)
  add_library(${target} STATIC ${ARGN})
  target_link_libraries(${target} PRIVATE ombrel_warnings)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# One program of the system with windows, declared in its own folder:
#
#   ombrel_gui_program(NAME Dunmere               # bin/Dunmere.exe (EXE <name> when the file name
#     FORMS_LIB ombrel_admin                      #   is not a valid target name)
#     SOURCES Form1.cpp frm2.cpp ...              # its session, forms and modules
#     LIBS ombrel_records ombrel_helpers_ui       # what they use besides the form runtime
#     MAIN main.cpp                               # the thin main: ui::RunMain(argc, argv, start)
#     TESTS form1_test.cpp ...                    # in tests/<the program's folder>/
#     [TEST_LIBS ...]                             # what the tests use besides
#     [TEST_LABELS gui])                          # ctest labels; gui: the tests take the display in turn
#
# FORMS_LIB is a library of everything but main, driven headless by the tests. The program file
# links it with the run entry of the backend this build shows windows with (the real windows, or
# the headless runtime when built without them). The tests become <folder>_tests (tests/admin ->
# admin_tests), linked with the headless test driver.
function(ombrel_gui_program)
  cmake_parse_arguments(P "" "NAME;EXE;FORMS_LIB;MAIN" "SOURCES;LIBS;TESTS;TEST_LIBS;TEST_LABELS" ${ARGN})
  foreach(required NAME FORMS_LIB MAIN SOURCES)
    if(NOT P_${required})
      message(FATAL_ERROR "ombrel_gui_program: ${required} is missing")
    endif()
  endforeach()
  if(P_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "ombrel_gui_program(${P_NAME}): unknown arguments ${P_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT P_EXE)
    set(P_EXE ${P_NAME})
  endif()

  ombrel_library(${P_FORMS_LIB} ${P_SOURCES})
  target_link_libraries(${P_FORMS_LIB} PUBLIC ${P_LIBS} ombrel_ui ombrel_os ombrel_text ombrel_core)

  ombrel_program(${P_NAME} "${P_EXE}" ${P_MAIN})
  target_link_libraries(${P_NAME} PRIVATE ${P_FORMS_LIB} ombrel_ui_run)

  if(OMBREL_WITH_TESTS AND P_TESTS)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(test_dir ${PROJECT_SOURCE_DIR}/tests/${folder})
    list(TRANSFORM P_TESTS PREPEND ${test_dir}/)
    string(REPLACE "/" "_" test_target "${folder}_tests")
    ombrel_test(${test_target} SOURCES ${P_TESTS} LIBS ${P_FORMS_LIB} ombrel_ui_testing ${P_TEST_LIBS}
                LABELS ${P_TEST_LABELS})
  endif()
endfunction()
