# Each target sees the headers of its own folder and of what it links, and no more. The code
# includes a header by its folder ("periodic/MonthlyCheck.h"), so each folder of src/ gets an
# include root of its own under the build folder, holding only a link to that folder:
# build/headers/periodic/periodic -> src/periodic. A target defined in src/<folder> (or in
# src/<folder>/ui) gets that root as a public include folder, so what links it sees the folder,
# and a folder that a target does not link is not on its include path at all.

function(trelvan_folder_root folder out)
  set(root ${CMAKE_BINARY_DIR}/headers/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

function(trelvan_folder_headers_in directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/src ${directory})
  if(NOT relative MATCHES "^\\.\\." AND relative MATCHES "^([a-z]+)")
    trelvan_folder_root(${CMAKE_MATCH_1} root)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
      elseif(type MATCHES "LIBRARY$")
        target_include_directories(${target} PUBLIC ${root})
      elseif(type STREQUAL "EXECUTABLE")
        target_include_directories(${target} PRIVATE ${root})
      endif()
    endforeach()
  endif()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    trelvan_folder_headers_in(${subdirectory})
  endforeach()
endfunction()
