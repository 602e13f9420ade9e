# Build helpers. Data files (name lists, pictures, palettes) become constant
# byte arrays, so the programs carry their data without reading files at run time.
#   wright_embed(TARGET <lib> NAME <symbol> FILE <path>)
# defines `extern const unsigned char <symbol>[]; extern const std::size_t <symbol>Size;`
function(wright_embed)
  cmake_parse_arguments(E "" "TARGET;NAME;FILE" "" ${ARGN})
  get_filename_component(src "${E_FILE}" ABSOLUTE)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/embed/${E_NAME}.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DIN=${src} -DOUT=${out} -DNAME=${E_NAME}
            -P "${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake"
    DEPENDS "${src}" "${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake"
    COMMENT "Embedding ${E_NAME}")
  target_sources(${E_TARGET} PRIVATE "${out}")
endfunction()

# A library made of every .cpp below the calling folder, linking `DEPS`.
#   wright_library(<name> [EXCLUDE <regex>] DEPS <targets...>)
function(wright_library name)
  cmake_parse_arguments(L "" "EXCLUDE" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_DEPS})
endfunction()
