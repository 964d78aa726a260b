# The Windows build, cross-compiled with mingw-w64 (cmake/mingw-w64-x86_64.cmake): the game on the
# Win32 backend, and that backend's tests, run under wine. The asset generator and the other
# tools run on the build machine; `make windows` puts their clips and sounds beside the program.

add_executable(morvane WIN32 app/main.cpp app/morvane.rc)
target_link_libraries(morvane PRIVATE app platform_win32)
# The program's icons are drawn by the asset generator of the build machine's own build.
set(MORVANE_HOST_ASSETS "" CACHE PATH "The bin folder of a native build whose assets are drawn")
if(NOT EXISTS "${MORVANE_HOST_ASSETS}/icons/morvane.ico")
  message(FATAL_ERROR "MORVANE_HOST_ASSETS must name a native build's bin folder with icons/ "
                      "drawn (make windows does both)")
endif()
target_include_directories(morvane PRIVATE ${MORVANE_HOST_ASSETS}/icons
                                           ${CMAKE_BINARY_DIR}/generated)

# The installer's layout is the installed layout of Linux: the program in bin\, its pictures and
# sounds in share\morvane\ of the program's folder, so the game tells an installed copy (player's
# files in %APPDATA%\Morvane) from a portable one (clp\ beside the program) by where the
# pictures are.
install(TARGETS morvane RUNTIME DESTINATION bin COMPONENT game)
install(DIRECTORY ${MORVANE_HOST_ASSETS}/clp ${MORVANE_HOST_ASSETS}/wav DESTINATION share/morvane
        COMPONENT game)
include(${CMAKE_SOURCE_DIR}/cmake/Package.cmake)

if(NOT MORVANE_TESTS)
  return()
endif()
enable_testing()
# Debian ships GoogleTest as sources; they are built here with the cross compiler.
set(MORVANE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the Windows tests")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${MORVANE_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
target_compile_options(gtest PRIVATE -Wno-error)
target_compile_options(gtest_main PRIVATE -Wno-error)

file(GLOB win32_test_sources CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/tests/engine/platform/win32/*_test.cpp)
if(win32_test_sources)
  add_executable(win32_tests ${win32_test_sources})
  target_link_libraries(win32_tests PRIVATE platform_win32 gtest gtest_main)
  target_include_directories(win32_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # CMake runs it through the toolchain's emulator, wine.
  add_test(NAME win32_backend COMMAND win32_tests)
  set_tests_properties(win32_backend PROPERTIES LABELS win32 TIMEOUT 300)
endif()

# Plays the built game through the system alone, for the run under wine in CI.
add_executable(win32_gamerun ${CMAKE_SOURCE_DIR}/tests/engine/platform/win32/GameRun.cpp)
target_link_libraries(win32_gamerun PRIVATE user32 gdi32)
