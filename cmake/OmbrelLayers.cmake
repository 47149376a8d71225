# The layers of our code, lowest first: one entry a layer, its parts (folders) separated by blanks.
# A target of a part links only libraries of the layers below its own, or of its own part (the
# form runtime's headless driver links the form runtime; the board's windows link the board's
# modules). Linking a layer above, or another part of the same layer (a program another program's
# library, the loans the client layer), stops the configuration. The same layers order the
# includes, which linking cannot see: scripts/check-includes.sh checks those.
# Targets outside these folders (tests, bench, tools) stand above every layer and are not checked.
set(OMBREL_LAYERS
  "platform/base"
  "platform/text"
  "platform/core"
  "platform/os"
  "platform/ui"
  "platform/office"
  "shared/programs"
  "shared/records shared/helpers"
  "shared/client shared/loans shared/memo"
  "shared/presence"
  "admin board timesheet checker satellites/group satellites/dutyrota satellites/loans satellites/workrecord
   client/updater client/launcher client/memo")

# The layer (its position in OMBREL_LAYERS) and the part of a folder; both empty outside them.
function(_ombrel_layer_of dir out_layer out_part)
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${dir}")
  set(layer 0)
  foreach(entry IN LISTS OMBREL_LAYERS)
    string(REGEX REPLACE "[ \t\n]+" ";" parts "${entry}")
    foreach(part IN LISTS parts)
      if(part AND (rel STREQUAL part OR rel MATCHES "^${part}/"))
        set(${out_layer} ${layer} PARENT_SCOPE)
        set(${out_part} ${part} PARENT_SCOPE)
        return()
      endif()
    endforeach()
    math(EXPR layer "${layer} + 1")
  endforeach()
  set(${out_layer} "" PARENT_SCOPE)
  set(${out_part} "" PARENT_SCOPE)
endfunction()

# Every target made in a folder and the folders below it.
function(_ombrel_targets_under dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _ombrel_targets_under("${sub}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Checks the links of every target of the layers; called once all folders are added.
function(ombrel_check_layers)
  _ombrel_targets_under("${PROJECT_SOURCE_DIR}" targets)
  set(faults "")
  foreach(target IN LISTS targets)
    get_target_property(dir ${target} SOURCE_DIR)
    _ombrel_layer_of("${dir}" layer part)
    if(layer STREQUAL "")
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${target} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    # A static library's private links appear in its interface as $<LINK_ONLY:...>.
    list(TRANSFORM links REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1")
    list(REMOVE_DUPLICATES links)
    foreach(item IN LISTS links)
      if(NOT TARGET "${item}")
        continue()
      endif()
      get_target_property(aliased ${item} ALIASED_TARGET)
      if(aliased)
        set(item ${aliased})
      endif()
      get_target_property(imported ${item} IMPORTED)
      if(imported)
        continue()
      endif()
      get_target_property(item_dir ${item} SOURCE_DIR)
      _ombrel_layer_of("${item_dir}" item_layer item_part)
      if(item_layer STREQUAL "" OR item_part STREQUAL part OR item_layer LESS layer)
        continue()
      endif()
      if(item_layer EQUAL layer)
        list(APPEND faults "  ${target} (${part}) links ${item} (${item_part}), a part beside its own")
      else()
        list(APPEND faults "  ${target} (${part}) links ${item} (${item_part}), a layer above its own")
      endif()
    endforeach()
  endforeach()
  if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "Links across the layers (cmake/OmbrelLayers.cmake):\n${text}")
  endif()
endfunction()
