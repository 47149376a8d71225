# Program files keep the system's names with ".exe" on every platform, so command lines split at
# ".EXE ", file lists and process-name tests work unchanged.
function(ombrel_program target exe_name)
  add_executable(${target} ${ARGN})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME "${exe_name}" SUFFIX ".exe"
                        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
  target_link_libraries(${target} PRIVATE ombrel_warnings)
endfunction()

# A library of ours: static, with our warnings.
function(ombrel_library target)
  add_library(${target} STATIC ${ARGN})
  target_link_libraries(${target} PRIVATE ombrel_warnings)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()
