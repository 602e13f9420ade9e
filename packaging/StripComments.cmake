# Run by CPack on the staged tree before it is packed: the programs lose the
# compiler's .comment section as dh_strip would take it (the C runtime's
# objects bring it in even where our own code is built without it).
find_program(OBJCOPY objcopy)
if(NOT OBJCOPY)
  return()
endif()
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
foreach(program ${programs})
  execute_process(COMMAND ${OBJCOPY} --remove-section=.comment ${program} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "objcopy failed on ${program}")
  endif()
endforeach()
