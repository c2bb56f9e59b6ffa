# The folder order of cmake/layers.txt as a test: orva_layers_test() adds the
# CTest test "layers" (cmake/check_layers.cmake over the includes) and, once
# the whole build is configured, records the links between the targets of
# the folders in <build>/layers_links.txt for it to check as well; the test
# "layers_check" tries the checker itself (tests/cmake/).

# Writes one line per folder that defines targets and one per link of such a
# target to a target of another folder (the folders as source paths; the
# check maps them onto the table).
function(orva_layers_record)
  set(dirs ${CMAKE_SOURCE_DIR})
  set(all_dirs "")
  while(dirs)
    list(POP_FRONT dirs dir)
    list(APPEND all_dirs ${dir})
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
  endwhile()

  # Each target by the folder that defines it.
  set(targets "")
  foreach(dir IN LISTS all_dirs)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
    get_property(dir_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS dir_targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "UTILITY" OR rel STREQUAL "")
        continue()
      endif()
      set(dir_of_${target} ${rel})
      list(APPEND targets ${target})
    endforeach()
  endforeach()

  set(text "")
  foreach(target IN LISTS targets)
    string(APPEND text "folder ${dir_of_${target}} ${target}\n")
    get_target_property(type ${target} TYPE)
    set(deps "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${target} LINK_LIBRARIES)
      if(direct)
        list(APPEND deps ${direct})
      endif()
    endif()
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND deps ${interface})
    endif()
    list(TRANSFORM deps REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1")
    list(REMOVE_DUPLICATES deps)
    foreach(dep IN LISTS deps)
      if(DEFINED dir_of_${dep} AND NOT dir_of_${dep} STREQUAL dir_of_${target})
        string(APPEND text "link ${dir_of_${target}} ${target} ${dir_of_${dep}} ${dep}\n")
      endif()
    endforeach()
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/layers_links.txt "${text}")
endfunction()

function(orva_layers_test)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL orva_layers_record)
  add_test(NAME layers COMMAND ${CMAKE_COMMAND} -DORVA_SOURCE_DIR=${CMAKE_SOURCE_DIR}
    -DORVA_LINKS=${CMAKE_BINARY_DIR}/layers_links.txt -P ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake)
  # The checker itself, on a small tree that breaks the order in every way.
  add_test(NAME layers_check COMMAND ${CMAKE_COMMAND} -DORVA_SOURCE_DIR=${CMAKE_SOURCE_DIR}
    -P ${CMAKE_SOURCE_DIR}/tests/cmake/check_layers_test.cmake)
endfunction()
