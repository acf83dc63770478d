# cmake -DEXE=<Qt Test executable> -DFUNCTIONS=<a,b,...> -P CheckTestParts.cmake
# Fails unless the test functions of the executable (as "-functions" lists them) are exactly
# FUNCTIONS, the functions its CTest parts run together: no function goes without a part, and
# none is named twice.
execute_process(COMMAND "${EXE}" -functions OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE} -functions failed: ${rc}")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(found "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
    list(APPEND found "${CMAKE_MATCH_1}")
  endif()
endforeach()
string(REPLACE "," ";" expected "${FUNCTIONS}")
list(SORT found)
list(SORT expected)
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "test functions: the test has\n  ${found}\nits parts run\n  ${expected}")
endif()
