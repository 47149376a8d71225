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

# One program of the system with windows, declared in its own folder by this one call:
#
#   ombrel_gui_program(NAME Dunmere               # bin/Dunmere.exe (EXE <name> when the file name
#     FORMS_LIB ombrel_admin                      #   is not a valid target name)
#     SOURCES Form1.cpp frm2.cpp ...              # its session, forms and modules
#     LIBS ombrel_records ombrel_helpers_ui       # what they use besides the form runtime
#     MAIN main.cpp                               # the thin main: ui::RunMain(argc, argv, start)
#     [LIBRARY ombrel_board_core                  # modules in a library of their own, below the
#        SOURCES StatusTable.cpp ...              #   forms (one LIBRARY block each, after the
#        LIBS ombrel_client ...]                  #   program's own SOURCES and LIBS)
#     TESTS form1_test.cpp ...                    # in tests/<the program's folder>/
#     [TEST_LIBS ...]                             # what every test program uses besides
#     [TEST_LABELS ...]                           # ctest labels of the headless tests
#     [TEST_TARGET_FILES OMBREL_X target ...]     # OMBREL_X: the path of that target's file
#     [GUI_TESTS chart_gui_test.cpp ...]          # as real windows (label gui)
#     [DISPLAY_TESTS program_test.cpp ...]        # headless, but on the X server (label gui)
#     [OFFICE_TESTS report_libreoffice_test.cpp]) # on a real LibreOffice (label office)
#
# FORMS_LIB is a library of everything but main, driven headless by the tests. The program file
# links it with the run entry of the backend this build shows windows with (the real windows, or
# the headless runtime when built without them). The tests of tests/<folder> (slashes become
# underscores in the names) become:
#   <folder>_tests          TESTS, linked with the headless test driver;
#   <folder>_gui_tests      GUI_TESTS, linked with the real windows' test helpers (built with them);
#   <folder>_display_tests  DISPLAY_TESTS, as TESTS but taking the display in turn with the GUI
#                           tests, so that the other tests of the program do not wait for it;
#   <folder>_libreoffice_tests  OFFICE_TESTS, with the workbook templates and OMBREL_SOURCE_DIR.
function(ombrel_gui_program)
  # The LIBRARY blocks first: each runs from LIBRARY to the next LIBRARY or to a keyword that is
  # neither SOURCES nor LIBS.
  set(program_keywords NAME EXE FORMS_LIB MAIN TESTS TEST_LIBS TEST_LABELS TEST_TARGET_FILES
                       GUI_TESTS DISPLAY_TESTS OFFICE_TESTS)
  set(rest "")
  set(libraries "")
  set(in_library FALSE)
  foreach(arg IN LISTS ARGN)
    if(arg STREQUAL "LIBRARY")
      set(in_library TRUE)
      set(expect_name TRUE)
      continue()
    endif()
    if(in_library AND arg IN_LIST program_keywords)
      set(in_library FALSE)
    endif()
    if(NOT in_library)
      list(APPEND rest "${arg}")
    elseif(expect_name)
      set(library ${arg})
      list(APPEND libraries ${library})
      set(L_${library}_SOURCES "")
      set(L_${library}_LIBS "")
      set(into "")
      set(expect_name FALSE)
    elseif(arg STREQUAL "SOURCES" OR arg STREQUAL "LIBS")
      if(DEFINED L_${library}_${arg}_given)
        message(FATAL_ERROR "ombrel_gui_program: ${arg} given twice in LIBRARY ${library} (the "
                            "program's own SOURCES and LIBS come before its LIBRARY blocks)")
      endif()
      set(L_${library}_${arg}_given TRUE)
      set(into ${arg})
    elseif(into STREQUAL "")
      message(FATAL_ERROR "ombrel_gui_program: LIBRARY ${library} lists ${arg} before SOURCES or LIBS")
    else()
      list(APPEND L_${library}_${into} "${arg}")
    endif()
  endforeach()

  cmake_parse_arguments(P "" "NAME;EXE;FORMS_LIB;MAIN"
                        "SOURCES;LIBS;TESTS;TEST_LIBS;TEST_LABELS;TEST_TARGET_FILES;GUI_TESTS;DISPLAY_TESTS;OFFICE_TESTS"
                        ${rest})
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

  foreach(library IN LISTS libraries)
    if(NOT L_${library}_SOURCES)
      message(FATAL_ERROR "ombrel_gui_program(${P_NAME}): LIBRARY ${library} has no SOURCES")
    endif()
    ombrel_library(${library} ${L_${library}_SOURCES})
    target_link_libraries(${library} PUBLIC ${L_${library}_LIBS})
  endforeach()

  ombrel_library(${P_FORMS_LIB} ${P_SOURCES})
  target_link_libraries(${P_FORMS_LIB} PUBLIC ${P_LIBS} ombrel_ui ombrel_os ombrel_text ombrel_core)

  ombrel_program(${P_NAME} "${P_EXE}" ${P_MAIN})
  target_link_libraries(${P_NAME} PRIVATE ${P_FORMS_LIB} ombrel_ui_run)

  if(NOT OMBREL_WITH_TESTS)
    return()
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(test_dir ${PROJECT_SOURCE_DIR}/tests/${folder})
  string(REPLACE "/" "_" prefix "${folder}")
  foreach(kind TESTS GUI_TESTS DISPLAY_TESTS OFFICE_TESTS)
    list(TRANSFORM P_${kind} PREPEND ${test_dir}/)
  endforeach()
  set(uses TARGET_FILES ${P_TEST_TARGET_FILES})
  if(P_TESTS)
    ombrel_test(${prefix}_tests SOURCES ${P_TESTS} LIBS ${P_FORMS_LIB} ombrel_ui_testing ${P_TEST_LIBS} ${uses}
                LABELS ${P_TEST_LABELS})
  endif()
  if(P_GUI_TESTS AND OMBREL_WITH_WX)
    ombrel_test(${prefix}_gui_tests SOURCES ${P_GUI_TESTS} LIBS ${P_FORMS_LIB} ombrel_ui_wx_testing ${P_TEST_LIBS}
                ${uses} LABELS gui)
  endif()
  if(P_DISPLAY_TESTS)
    ombrel_test(${prefix}_display_tests SOURCES ${P_DISPLAY_TESTS} LIBS ${P_FORMS_LIB} ombrel_ui_testing ${P_TEST_LIBS}
                ${uses} LABELS gui)
  endif()
  if(P_OFFICE_TESTS)
    ombrel_test(${prefix}_libreoffice_tests SOURCES ${P_OFFICE_TESTS}
                LIBS ${P_FORMS_LIB} ombrel_templates ombrel_office ${P_TEST_LIBS} ${uses} LABELS office)
    # The templates are made from their descriptions in the source tree.
    target_compile_definitions(${prefix}_libreoffice_tests PRIVATE OMBREL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  endif()
endfunction()
