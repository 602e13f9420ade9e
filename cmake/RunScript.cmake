# Runs one uidrive script in a fresh folder; fails on a non-zero exit or, when
# the script has a NAME.out beside it, on any difference from that output.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# Backups that cannot go beside a file go to the state folder: the run's own.
set(ENV{XDG_STATE_HOME} "${WORK}/state")
execute_process(COMMAND "${UIDRIVE}" "${SCRIPT}" WORKING_DIRECTORY "${WORK}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
message("${out}${err}")
string(REGEX REPLACE "\\.uid$" ".out" expected_file "${SCRIPT}")
if(EXISTS "${expected_file}")
  file(READ "${expected_file}" expected)
  if(NOT out STREQUAL expected)
    file(WRITE "${WORK}/actual.out" "${out}")
    message(FATAL_ERROR "output differs from ${expected_file}; actual output in ${WORK}/actual.out")
  endif()
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "uidrive exited ${rc}")
endif()
