# Run after a test executable is built: asks it for its registered classes and writes one ctest entry
# per class (`-only Class`, on a display of its own), read by ctest through TEST_INCLUDE_FILES.
# Inputs: EXECUTABLE, FOLDER, RUNNER, OUTPUT.
execute_process(COMMAND "${EXECUTABLE}" -classes
    OUTPUT_VARIABLE classes RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} -classes failed (${result}): ${errors}")
endif()
string(REPLACE "\n" ";" classes "${classes}")
set(entries "")
foreach(class ${classes})
    string(APPEND entries
        "add_test([=[${class}]=] [=[${RUNNER}]=] [=[${EXECUTABLE}]=] -only [=[${class}]=])\n"
        "set_tests_properties([=[${class}]=] PROPERTIES LABELS [=[${FOLDER}]=] TIMEOUT 300"
        " ENVIRONMENT QT_QUICK_CONTROLS_STYLE=Basic)\n")
endforeach()
# Written only when it changed, so that an unchanged list keeps ctest's file untouched.
set(previous "")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" previous)
endif()
if(NOT previous STREQUAL entries)
    file(WRITE "${OUTPUT}" "${entries}")
endif()
