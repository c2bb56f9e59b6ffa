# The folder order's checker on a small tree (tests/data/layers) that breaks
# the order in every way it catches: it must fail and name each fault, and
# only those.
#
#   cmake -DORVA_SOURCE_DIR=<checkout> -P tests/cmake/check_layers_test.cmake

set(tree ${ORVA_SOURCE_DIR}/tests/data/layers)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DORVA_SOURCE_DIR=${tree} -DORVA_LINKS=${tree}/links.txt
    -P ${ORVA_SOURCE_DIR}/cmake/check_layers.cmake
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)

set(expected
  "core/base.h: core includes station/model.h: station lies above core"
  "station/model.h: station includes trains/draw/step.h: trains shares its line with station"
  "trains/draw/step.h: trains includes station/model.h: station shares its line with trains"
  "trains/draw/step.h: includes \"step_local.h\", which names no folder"
  "tests/station/model_test.cpp: station includes tests/trains/step_support.h: trains shares its line with station"
  "tests/station/model_test.cpp: station includes shell/main.h: shell lies above station"
  "tests/support/probe.h: core includes station/model.h: station lies above core"
  "tests/extra/thing_test.cpp: lies in no folder of cmake/layers.txt"
  "target station (station) links shell: shell lies above station"
  "target station_tests (station) links trains: trains shares its line with station"
  "target stray of other/ lies in no folder of cmake/layers.txt"
)
list(LENGTH expected count)

set(wrong "")
if(result EQUAL 0)
  list(APPEND wrong "the check passed")
endif()
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at LESS 0)
    list(APPEND wrong "missing: ${line}")
  endif()
endforeach()
string(FIND "${output}" "${count} faults against the folder order" at)
if(at LESS 0)
  list(APPEND wrong "not ${count} faults")
endif()
if(wrong)
  list(JOIN wrong "\n  " text)
  message(FATAL_ERROR "The folder order's check on ${tree}:\n  ${text}\nIts output:\n${output}")
endif()
