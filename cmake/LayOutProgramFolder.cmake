# Run with: cmake -DSOURCE_DIR=programfiles -DPROGRAM_DIR=... -DTEMPLATE_DIR=... -P this file
find_program(SQLITE3 sqlite3 REQUIRED)
file(MAKE_DIRECTORY ${PROGRAM_DIR} ${TEMPLATE_DIR})

# Databases: fresh templates from the SQL files every time.
foreach(db Settings Crysprin)
  string(TOLOWER ${db} sqlname)
  set(sql ${SOURCE_DIR}/schema/${sqlname}.sql)
  if(EXISTS ${sql})
    file(REMOVE ${TEMPLATE_DIR}/${db}.db.new)
    execute_process(COMMAND ${SQLITE3} ${TEMPLATE_DIR}/${db}.db.new
                    INPUT_FILE ${sql} RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "Could not make ${db}.db from ${sql}: ${err}")
    endif()
    file(RENAME ${TEMPLATE_DIR}/${db}.db.new ${TEMPLATE_DIR}/${db}.db)
  endif()
endforeach()

# The report data database holds only the last print's records: a new copy is safe.
if(EXISTS ${TEMPLATE_DIR}/Crysprin.db)
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different
                  ${TEMPLATE_DIR}/Crysprin.db ${PROGRAM_DIR}/Crysprin.db)
endif()
# The settings database holds the user's choices: never overwrite one that is there.
if(EXISTS ${TEMPLATE_DIR}/Settings.db AND NOT EXISTS ${PROGRAM_DIR}/Settings.db)
  file(COPY ${TEMPLATE_DIR}/Settings.db DESTINATION ${PROGRAM_DIR})
endif()

file(GLOB reports ${SOURCE_DIR}/reports/*.rpt)
foreach(report ${reports})
  get_filename_component(name ${report} NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${report} ${PROGRAM_DIR}/${name})
endforeach()

if(EXISTS ${SOURCE_DIR}/Trelv.jpg)
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different
                  ${SOURCE_DIR}/Trelv.jpg ${PROGRAM_DIR}/Trelv.jpg)
endif()
