# Install rules: the game and its tools in bin/, the pictures and sounds in share/morvane/ (the
# program finds them there from bin/), the desktop entry and the icon theme pictures where
# desktops look for them. `cmake --install build/release --prefix DIR` or `make install PREFIX=DIR`.
include(GNUInstallDirs)

foreach(program IN ITEMS morvane playtool sealtool clptool)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(DIRECTORY ${MORVANE_BIN_DIR}/clp ${MORVANE_BIN_DIR}/wav
        DESTINATION ${CMAKE_INSTALL_DATADIR}/morvane)
# The .ico files beside the theme are for the Windows build's resources.
install(DIRECTORY ${MORVANE_BIN_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        PATTERN "*.ico" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/dist/morvane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
