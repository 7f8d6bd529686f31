# Dependencies point down: a calculator window (any src/<subsystem>/ui/ file) may use the shared
# state and the calculator context (src/calcstate/), never the application above it (src/app/).
# Configuring fails on a window that includes an app/ header.
file(GLOB_RECURSE window_sources ${CMAKE_SOURCE_DIR}/src/*/ui/*.h ${CMAKE_SOURCE_DIR}/src/*/ui/*.cpp)
foreach(source ${window_sources})
  file(STRINGS ${source} upward_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]app/")
  if(upward_includes)
    file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${source})
    message(FATAL_ERROR "${shown} includes the application layer (${upward_includes}); "
                        "a window uses calcstate/ instead")
  endif()
endforeach()
