# Shared helpers for the subsystem folders.
#
# Each subsystem folder holds three kinds of sources:
#   *.cpp          model code, plain C++ (target <name>)
#   draw/*.cpp     drawing through the canvas over QtGui (target <name>_draw)
#   ui/*.cpp       windows and dialogs over Qt Widgets (target <name>_ui)
# The model target never links Qt, so models build and test without a display.

# The libraries compile their folder's files in batches (unity build): a
# folder's file-local names must therefore be unique within the folder, and
# a build with ORVA_UNITY off checks that every file includes what it uses.
option(ORVA_UNITY "Compile each library's files in batches" ON)
set(ORVA_UNITY_BATCH 8 CACHE STRING "Library files per batch of a unity build")
function(orva_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${ORVA_UNITY} UNITY_BUILD_BATCH_SIZE ${ORVA_UNITY_BATCH})
endfunction()

function(orva_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
    -Wnon-virtual-dtor -Wcast-align -Wunused -Woverloaded-virtual)
  if(ORVA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# orva_subsystem(<name> [PART_OF owner] [DEPENDS libs...] [DRAW_DEPENDS libs...] [UI_DEPENDS libs...])
# PART_OF: the folder's model code implements operations of a class whose
# library is <owner> (the two call each other), so its objects are built
# into the owner's library; tests and benchmarks of the folder link the owner.
function(orva_subsystem name)
  cmake_parse_arguments(ARG "" "PART_OF" "DEPENDS;DRAW_DEPENDS;UI_DEPENDS" ${ARGN})
  file(GLOB model_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT model_sources)
    return()
  endif()
  if(ARG_PART_OF)
    add_library(${name} OBJECT ${model_sources})
    target_sources(${ARG_PART_OF} PRIVATE $<TARGET_OBJECTS:${name}>)
    set_property(TARGET ${name} PROPERTY ORVA_LINK_AS ${ARG_PART_OF})
  else()
    add_library(${name} STATIC ${model_sources})
    set_property(TARGET ${name} PROPERTY ORVA_LINK_AS ${name})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  orva_unity(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} Threads::Threads)
  orva_warnings(${name})

  file(GLOB draw_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/draw/*.cpp)
  if(draw_sources)
    add_library(${name}_draw STATIC ${draw_sources})
    target_link_libraries(${name}_draw PUBLIC ${name} ${ARG_DRAW_DEPENDS} Qt6::Gui)
    orva_warnings(${name}_draw)
    orva_unity(${name}_draw)
  endif()

  if(ORVA_BUILD_UI)
    file(GLOB ui_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp)
    if(ui_sources)
      add_library(${name}_ui STATIC ${ui_sources})
      set_target_properties(${name}_ui PROPERTIES AUTOMOC ON)
      target_link_libraries(${name}_ui PUBLIC ${name} ${ARG_UI_DEPENDS} Qt6::Widgets)
      if(TARGET ${name}_draw)
        target_link_libraries(${name}_ui PUBLIC ${name}_draw)
      endif()
      orva_warnings(${name}_ui)
      orva_unity(${name}_ui)
    endif()
  endif()
endfunction()

# Test programs are built for a quick build, not for speed or a debugger: no
# optimisation and no debug information (the libraries they test keep the
# build type's flags). ORVA_TEST_FLAGS replaces these, e.g. "-O0 -g" to debug
# a test.
option(ORVA_TEST_UNITY "Compile each folder's test files in batches" ON)
set(ORVA_TEST_BATCH 8 CACHE STRING "Test files per batch of a unity build")
set(ORVA_TEST_FLAGS "-O0;-g0" CACHE STRING "Compile options of the test programs, after the build type's")
function(orva_test_flags target)
  target_compile_options(${target} PRIVATE ${ORVA_TEST_FLAGS})
endfunction()

# orva_tests(<folder-name> LIBS libs...): one GoogleTest executable per folder,
# built from every *.cpp of the test folder (and its draw/ and ui/ subfolders
# when the corresponding targets exist).
function(orva_tests name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(libs ${ARG_LIBS})
  foreach(kind draw ui)
    if(TARGET ${name}_${kind})
      file(GLOB extra CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${kind}/*.cpp)
      list(APPEND sources ${extra})
      list(APPEND libs ${name}_${kind})
      # Drawing and window tests share one Qt application object, a
      # QApplication where there are window tests, with the programs'
      # application font (core/draw/fonts.h).
      list(APPEND sources ${CMAKE_SOURCE_DIR}/tests/support/qt_env.cpp)
      list(APPEND libs core_draw)
      # Window tests also measure their windows' texts against their room.
      if(kind STREQUAL "ui")
        list(APPEND sources ${CMAKE_SOURCE_DIR}/tests/support/qt_widgets_app.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/text_room.cpp)
        list(APPEND libs core_ui)
      endif()
    endif()
  endforeach()
  if(NOT sources OR NOT TARGET ${name})
    return()
  endif()
  list(REMOVE_DUPLICATES sources)
  get_property(model TARGET ${name} PROPERTY ORVA_LINK_AS)
  add_executable(${name}_tests ${sources} ${CMAKE_SOURCE_DIR}/tests/test_main.cpp)
  target_link_libraries(${name}_tests PRIVATE ${model} ${libs} GTest::gtest GTest::gmock)
  target_compile_definitions(${name}_tests PRIVATE
    ORVA_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    ORVA_BUILD_DATA="${CMAKE_BINARY_DIR}/data")
  orva_warnings(${name}_tests)
  orva_test_flags(${name}_tests)
  # The folder's test files are compiled in batches, several files to one
  # translation unit, so the test framework's and our headers are read once
  # per batch; names local to a test file must therefore be unique in its
  # folder (see tests/README.md).
  set_target_properties(${name}_tests PROPERTIES UNITY_BUILD ${ORVA_TEST_UNITY}
    UNITY_BUILD_BATCH_SIZE ${ORVA_TEST_BATCH})
  # Tests read the packed demo data from the build's data root.
  get_property(pack_targets GLOBAL PROPERTY ORVA_PACK_TARGETS)
  if(pack_targets)
    add_dependencies(${name}_tests ${pack_targets})
  endif()
  # One CTest test per executable: parameterised tests carry generated names
  # that differ between runs, so per-test discovery could silently skip them.
  add_test(NAME ${name}_tests COMMAND ${name}_tests --gtest_brief=1
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# orva_pack(<output> <signature> <folder>): packs the files of a folder of the
# demo data into a resource container under the build's data root
# (${CMAKE_BINARY_DIR}/data/<output>) with our own tool, whenever a file changes.
function(orva_pack output signature folder)
  file(GLOB inputs CONFIGURE_DEPENDS ${folder}/*)
  set(out ${CMAKE_BINARY_DIR}/data/${output})
  get_filename_component(dir ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND orspack ${out} ${signature} ${folder}
    DEPENDS orspack ${inputs}
    COMMENT "Packing ${output}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "pack_${output}" target)
  add_custom_target(${target} ALL DEPENDS ${out})
  set_property(GLOBAL APPEND PROPERTY ORVA_PACK_TARGETS ${target})
endfunction()
