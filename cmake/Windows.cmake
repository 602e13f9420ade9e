# The Windows build: GoogleTest from Debian's source package, built for the
# target, and the test programs run under Wine in a prefix of the build's own.
if(CMAKE_CROSSCOMPILING)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tools/windows/wine-run.sh
      ${CMAKE_BINARY_DIR}/wineprefix)
endif()

set(WRIGHT_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources to build for the target")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
add_subdirectory(${WRIGHT_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# (GoogleTest names its targets GTest::gtest, GTest::gtest_main and GTest::gmock itself.)

# Windows names its paths in UTF-16; the programs speak UTF-8 throughout and
# convert at the system call, so no text ever passes the ANSI code page.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
# printf-style formatting (%zu, %lld) as C99 gives it, not as the system's
# msvcrt.dll does, which on older Windows knows no size modifiers.
add_compile_definitions(__USE_MINGW_ANSI_STDIO=1)

# Tests are listed when ctest runs, so building needs no Wine.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
