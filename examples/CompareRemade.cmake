# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the example generator into SCRATCH and fails unless it writes exactly
# the .mzr files of EXAMPLES, byte for byte.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND "${GENERATOR}" "${SCRATCH}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the generator failed with ${rc}")
endif()
file(GLOB remade RELATIVE "${SCRATCH}" "${SCRATCH}/*.mzr")
file(GLOB committed RELATIVE "${EXAMPLES}" "${EXAMPLES}/*.mzr")
list(SORT remade)
list(SORT committed)
if(NOT remade STREQUAL committed)
  message(FATAL_ERROR "the generator writes [${remade}], examples/ holds [${committed}]")
endif()
foreach(name IN LISTS remade)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SCRATCH}/${name}" "${EXAMPLES}/${name}"
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "examples/${name} is not what the generator writes: run mazora-make-examples examples")
  endif()
endforeach()
