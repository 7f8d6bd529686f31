# Run by ctest before it runs the tests: one ctest entry for every test case of a GoogleTest
# program, so a single case can be run, timed and labelled on its own (ctest -R, -L, -LE).
#
#   trelvan_add_google_tests(<cmake> <program> <labels> <environment>)
#
# The program lists its cases (--gtest_list_tests); the list is kept beside it and read again
# only when the program is newer. A case whose suite's name holds "Slow" also gets the label
# "slow": the everyday run leaves those out with `ctest -LE slow`, CI runs them all.
# `labels` and `environment` are lists; the environment is given to every case as it runs.
# `cmake` is the cmake program (ctest does not define CMAKE_COMMAND while it reads its tests).
function(trelvan_add_google_tests cmake program labels environment)
  get_filename_component(name "${program}" NAME)
  set(listing "${program}.cases")
  if(NOT EXISTS "${listing}" OR "${program}" IS_NEWER_THAN "${listing}")
    execute_process(COMMAND "${cmake}" -E env ${environment} "${program}" --gtest_list_tests
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status
                    TIMEOUT 120)
    if(NOT status EQUAL 0)
      # One entry that fails with the program's own words, instead of no tests at all.
      add_test("${name}.ListingItsCases" "${program}" --gtest_list_tests)
      set_tests_properties("${name}.ListingItsCases" PROPERTIES ENVIRONMENT "${environment}"
                                                                LABELS "${labels}")
      return()
    endif()
    file(WRITE "${listing}" "${output}")
  endif()
  file(STRINGS "${listing}" lines)
  set(suite "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" entry)
    if(entry STREQUAL "")
      continue()
    endif()
    if(line MATCHES "^[^ ]")
      string(REGEX REPLACE "\\.$" "" suite "${entry}")
      continue()
    endif()
    set(test "${suite}.${entry}")
    if(test MATCHES "(^|/)DISABLED_|\\.DISABLED_")
      continue()
    endif()
    set(case_labels ${labels})
    if(suite MATCHES "Slow")
      list(APPEND case_labels slow)
    endif()
    add_test("${test}" "${program}" "--gtest_filter=${test}")
    set_tests_properties("${test}" PROPERTIES ENVIRONMENT "${environment}" LABELS "${case_labels}"
                                              TIMEOUT 300)
  endforeach()
endfunction()
