# vox_add_library(NAME DIR [DEPS ...]): a static library of every .cpp in DIR
# except the program mains (files ending in -main.cpp).
function(vox_add_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  list(FILTER srcs EXCLUDE REGEX "-main\\.cpp$")
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# vox_add_program(NAME MAIN [DESTINATION DIR] [DEPS ...]): one program from
# its small main file, built into the build tree's bin/ and installed into
# DIR (default: the binary directory).
function(vox_add_program name main)
  cmake_parse_arguments(A "" "DESTINATION" "DEPS" ${ARGN})
  if(NOT A_DESTINATION)
    set(A_DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  install(TARGETS ${name} DESTINATION ${A_DESTINATION})
  set_property(GLOBAL APPEND PROPERTY VOX_PROGRAMS ${name})
endfunction()
