# Run with: cmake -DSOURCE_DIR=... -P this file
# The engines speak the domain: a refusal names the input it refuses by the engine's own key
# ("startDate", "salary") and each window maps the key to the control that takes the focus. So
# no file of an engine folder (its ui/ windows aside) names a window control: no string literal
# there is a control's object name, which the windows write with these prefixes (numSalRemun,
# silgEdit9, sidbEdit1(0), dtMStartDate, cmdCalculate, txtOtherDet(2), Text1, optLoanCalc(2),
# Option3, Check1, lblName, ...).
set(engine_folders taxcore periodic package vehicle finance)
set(control_prefixes
    "num|silg|sidb|dt|cmd|txt|Text|opt|Option|chk|Check|lbl|Label|cbo|Combo|lst|List|spn|fra"
    "|Frame|grd|msf|MSFlexGrid|Command|pic|Picture")
string(JOIN "" control_prefixes ${control_prefixes})
# The whole literal is one name: a prefix, then a capital or a digit, then letters and digits,
# and for an element of a control array its index in parentheses (or the opening parenthesis a
# computed index follows: "numOtherDet(" + index + ")").
set(control_name "^\"(${control_prefixes})[A-Z0-9][A-Za-z0-9_]*(\\([0-9]*\\)?)?\"$")

set(faults "")
foreach(folder ${engine_folders})
  file(GLOB sources ${SOURCE_DIR}/src/${folder}/*.h ${SOURCE_DIR}/src/${folder}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "\"")
    foreach(line ${lines})
      string(REGEX MATCHALL "\"[A-Za-z][A-Za-z0-9_]*(\\([0-9]*\\)?)?\"" literals "${line}")
      foreach(literal ${literals})
        if(literal MATCHES "${control_name}")
          file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
          string(APPEND faults "${shown} names the control ${literal}: ${line}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "An engine names a window control; name the input by its key and let "
                      "the window map it:\n${faults}")
endif()
message(STATUS "No engine names a window control")
