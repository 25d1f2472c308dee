# shipwright_resources(<target> [MODULE <name>] TYPE <type> NAME <name> FILE <path> [TYPE ...]...)
#   Embeds files as resources of <target>, found at run time with FindResource/TResourceStream
#   by type and name. Type and name are written as in a resource script: RCDATA, BITMAP, ICON,
#   ... (or RT_RCDATA, ...) for the standard types, a number for an id, any other word for a name.
#   MODULE applies to the resources after it; without it they belong to the program itself
#   (HInstance), with it to GetModuleHandle("<name>"). Relative paths are taken from the calling
#   folder. It may be called from any folder, on a target defined anywhere.
function(shipwright_resources target)
  set(module "-")
  set(arguments "")
  set(files "")
  set(type "")
  set(name "")
  set(expect "")
  foreach(word IN LISTS ARGN)
    if(word MATCHES "^(MODULE|TYPE|NAME|FILE)$")
      set(expect ${word})
    elseif(expect STREQUAL "MODULE")
      set(module ${word})
    elseif(expect STREQUAL "TYPE")
      set(type ${word})
    elseif(expect STREQUAL "NAME")
      set(name ${word})
    elseif(expect STREQUAL "FILE")
      if(type STREQUAL "" OR name STREQUAL "")
        message(FATAL_ERROR "shipwright_resources(${target}): FILE ${word} needs a TYPE and a NAME before it")
      endif()
      get_filename_component(path ${word} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      list(APPEND arguments ${module} ${type} ${name} ${path})
      list(APPEND files ${path})
      set(name "")
    else()
      message(FATAL_ERROR "shipwright_resources(${target}): unexpected ${word}")
    endif()
  endforeach()
  if(NOT files)
    message(FATAL_ERROR "shipwright_resources(${target}): no FILE given")
  endif()

  # One generated source per call.
  get_property(count TARGET ${target} PROPERTY SHIPWRIGHT_RESOURCE_SETS)
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR count "${count} + 1")
  set_property(TARGET ${target} PROPERTY SHIPWRIGHT_RESOURCE_SETS ${count})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources_${count}.cpp)
  add_custom_command(OUTPUT ${output}
    COMMAND embed_resources ${output} ${arguments}
    DEPENDS embed_resources ${files}
    COMMENT "Embedding resources in ${target}"
    VERBATIM)

  # The registration is compiled as an object library and linked as object files, which the
  # linker always keeps (a member of a static library nobody refers to would be dropped). On a
  # static library the objects pass on to everything that links it.
  set(objects ${target}_resources_${count})
  add_library(${objects} OBJECT ${output})
  target_link_libraries(${objects} PRIVATE platform_win)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "STATIC_LIBRARY")
    target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${objects}> platform_win)
  else()
    target_link_libraries(${target} PRIVATE $<TARGET_OBJECTS:${objects}> platform_win)
  endif()
endfunction()
