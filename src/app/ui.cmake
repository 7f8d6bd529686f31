# The shell's windows (Qt Widgets) and the program itself.
add_library(app_ui STATIC
    ${CMAKE_CURRENT_LIST_DIR}/ProgramVersion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StartupStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmAbout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmDisclaimerYesNo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmHelpBrowser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MDIForm1.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AccessKeyRouter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CalculatorCatalogue.cpp
)
target_link_libraries(app_ui PUBLIC app_state controls_ui report_ui
    Qt6::Widgets Qt6::PrintSupport Qt6::Pdf Qt6::PdfWidgets)
foreach(ui_lib taxcore_ui periodic_ui package_ui vehicle_ui finance_ui)
  if(TARGET ${ui_lib})
    target_link_libraries(app_ui PUBLIC ${ui_lib})
  endif()
endforeach()

add_executable(trelvan ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(trelvan PRIVATE app_ui)
set_target_properties(trelvan PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TRELVAN_PROGRAM_DIR})
add_dependencies(trelvan programfiles)
