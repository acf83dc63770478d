# Makes one test fixture at build time (vyx_test_fixture, tests/CMakeLists.txt):
#   cmake "-DCOMMAND=<program>;<arguments>..." -DOUTPUT=<file> [-DSTDOUT=ON] -P MakeFixture.cmake
# With STDOUT the command's standard output is the file; without it the command writes the
# file itself. Either way the file appears whole or not at all: a command that fails leaves
# no file behind, so the next build makes it again.
cmake_minimum_required(VERSION 3.25)
list(GET COMMAND 0 _program)
if(NOT EXISTS "${_program}")
  message(FATAL_ERROR "${_program} is missing (scripts/bootstrap installs it); it makes ${OUTPUT}")
endif()
get_filename_component(_folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${_folder}")
set(_part "${OUTPUT}.part")
file(REMOVE "${_part}")
if(STDOUT)
  execute_process(COMMAND ${COMMAND} OUTPUT_FILE "${_part}" RESULT_VARIABLE _rc)
else()
  list(TRANSFORM COMMAND REPLACE "^@OUTPUT@$" "${_part}")
  execute_process(COMMAND ${COMMAND} RESULT_VARIABLE _rc)
endif()
if(NOT _rc STREQUAL "0" OR NOT EXISTS "${_part}")
  file(REMOVE "${_part}")
  message(FATAL_ERROR "${OUTPUT}: ${COMMAND} failed (${_rc})")
endif()
file(RENAME "${_part}" "${OUTPUT}")
