# Runs one uidrive script in a fresh folder; fails on a non-zero exit, on a
# missing NAME.out beside it (a script whose output nobody checks proves
# little), or on any difference from that output.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# Backups that cannot go beside a file go to the state folder: the run's own.
set(ENV{XDG_STATE_HOME} "${WORK}/state")
# Under Wine, a script's drive D: is a folder of its own run (wine-run.sh
# maps it), apart from the run's folder so that stays on the drive it was.
if(DRIVE_D)
  file(MAKE_DIRECTORY "${WORK}/drive-d")
  set(ENV{WRIGHT_WINE_DRIVE_D} "${WORK}/drive-d")
endif()
# EMULATOR (a list) runs a cross-built uidrive, e.g. under Wine.
execute_process(COMMAND ${EMULATOR} "${UIDRIVE}" "${SCRIPT}" WORKING_DIRECTORY "${WORK}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
message("${out}${err}")
string(REGEX REPLACE "\\.uid$" ".out" expected_file "${SCRIPT}")
# Where a platform shows paths its own way (Windows: "game\\G_FacSPK.s9"), a
# NAME.PLATFORM.out beside holds that platform's output.
string(REGEX REPLACE "\\.uid$" ".${PLATFORM}.out" platform_file "${SCRIPT}")
if(PLATFORM AND EXISTS "${platform_file}")
  set(expected_file "${platform_file}")
endif()
if(NOT EXISTS "${expected_file}")
  file(WRITE "${WORK}/actual.out" "${out}")
  message(FATAL_ERROR "no ${expected_file} beside the script; its output is in ${WORK}/actual.out")
endif()
file(READ "${expected_file}" expected)
if(NOT out STREQUAL expected)
  file(WRITE "${WORK}/actual.out" "${out}")
  message(FATAL_ERROR "output differs from ${expected_file}; actual output in ${WORK}/actual.out")
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "uidrive exited ${rc}")
endif()
