# Writes the demo data afresh into FOLDER with the data generator GENERATOR:
# the setup step of the tests that run the real game (tests/CMakeLists.txt).
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
execute_process(COMMAND "${GENERATOR}" "${FOLDER}" OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the data generator failed (${result})")
endif()
