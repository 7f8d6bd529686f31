# Run with: cmake -DCLANG_FORMAT=... -DSOURCE_DIR=... -P this file
# Fails when a C++ file of the project is not laid out as .clang-format says.
file(GLOB_RECURSE sources
     ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h
     ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
     ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/programfiles/*.cpp)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                RESULT_VARIABLE rc ERROR_VARIABLE problems)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Not formatted (run clang-format -i on these):\n${problems}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files laid out as .clang-format says")
