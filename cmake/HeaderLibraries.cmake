# nlohmann-json (uidrive's and wright's JSON) and CLI11 (wright's and the
# programs' arguments) are header-only. A native build finds Debian's
# packages; a cross build takes the same headers from the build machine,
# through a folder that holds only them, so the cross compiler meets no
# other header of the build machine.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(nlohmann_json 3 REQUIRED)
  # Optional, so a build of the core libraries needs no CLI11.
  find_package(CLI11 CONFIG QUIET)
  return()
endif()

set(WRIGHT_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${WRIGHT_HOST_HEADERS})
foreach(library nlohmann CLI)
  find_path(WRIGHT_${library}_PARENT ${library} PATHS /usr/include NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH)
  if(WRIGHT_${library}_PARENT AND NOT EXISTS ${WRIGHT_HOST_HEADERS}/${library})
    file(CREATE_LINK ${WRIGHT_${library}_PARENT}/${library} ${WRIGHT_HOST_HEADERS}/${library} SYMBOLIC)
  endif()
endforeach()
if(NOT EXISTS ${WRIGHT_HOST_HEADERS}/nlohmann/json.hpp)
  message(FATAL_ERROR "nlohmann-json (nlohmann-json3-dev) is needed for uidrive")
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
                      INTERFACE_INCLUDE_DIRECTORIES ${WRIGHT_HOST_HEADERS})
if(EXISTS ${WRIGHT_HOST_HEADERS}/CLI/CLI.hpp)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${WRIGHT_HOST_HEADERS})
endif()
