# Install rules: the game and its demo, the pictures and sounds, the desktop entry, the icon theme
# pictures, the AppStream entry, the manual page and the package documents where desktops and
# software centres look for them. `cmake --install build/release --prefix DIR` or
# `make install PREFIX=DIR`. The game finds its pictures from its own folder in ../share/morvane
# or ../share/games/morvane, so both layouts below work under any prefix.
#
# Components: `game` is what a player gets (the Debian package holds only it); `tools` are the
# developers' programs (playtool, sealtool, clptool).
include(GNUInstallDirs)
option(MORVANE_GAMES_LAYOUT
       "Install the programs in games/ and the pictures in share/games/morvane, as Debian does"
       OFF)
if(MORVANE_GAMES_LAYOUT)
  set(MORVANE_INSTALL_PROGRAMS games)
  set(MORVANE_INSTALL_ASSETS ${CMAKE_INSTALL_DATADIR}/games/morvane)
else()
  set(MORVANE_INSTALL_PROGRAMS ${CMAKE_INSTALL_BINDIR})
  set(MORVANE_INSTALL_ASSETS ${CMAKE_INSTALL_DATADIR}/morvane)
endif()
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)

foreach(program IN ITEMS morvane morvane-demo)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${MORVANE_INSTALL_PROGRAMS} COMPONENT game)
  endif()
endforeach()
foreach(program IN ITEMS playtool sealtool clptool)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tools)
  endif()
endforeach()
install(DIRECTORY ${MORVANE_BIN_DIR}/clp ${MORVANE_BIN_DIR}/wav
        DESTINATION ${MORVANE_INSTALL_ASSETS} COMPONENT game)
# The .ico files beside the theme are for the Windows build's resources.
install(DIRECTORY ${MORVANE_BIN_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        COMPONENT game PATTERN "*.ico" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/dist/morvane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)

# The AppStream entry, the manual page and the changelog carry the version and the release date.
set(MORVANE_SCREENSHOT_URL "https://morvane.example.org/screenshots/" CACHE STRING
    "Where the demo's screens are published for software centres (ends with /)")
if(NOT MORVANE_SCREENSHOT_URL MATCHES "^https://[!#-;=?-~]+/$")
  message(FATAL_ERROR "MORVANE_SCREENSHOT_URL must be an https:// address ending with /")
endif()
set(MORVANE_METAINFO ${CMAKE_BINARY_DIR}/dist/org.morvane.morvane.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/dist/org.morvane.morvane.metainfo.xml.in ${MORVANE_METAINFO}
               @ONLY)
install(FILES ${MORVANE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)

set(MORVANE_MANPAGE ${CMAKE_BINARY_DIR}/dist/morvane.6)
configure_file(${CMAKE_SOURCE_DIR}/dist/morvane.6.in ${MORVANE_MANPAGE} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/changelog.in ${CMAKE_BINARY_DIR}/dist/changelog @ONLY)
# Debian wants both compressed, without a time stamp; the demo's page is the game's.
set(compressed ${CMAKE_BINARY_DIR}/dist/morvane.6.gz ${CMAKE_BINARY_DIR}/dist/changelog.gz)
add_custom_command(
  OUTPUT ${compressed} ${CMAKE_BINARY_DIR}/dist/morvane-demo.6.gz
  COMMAND gzip -9nkf morvane.6 changelog
  COMMAND ${CMAKE_COMMAND} -E create_symlink morvane.6.gz morvane-demo.6.gz
  DEPENDS ${MORVANE_MANPAGE} ${CMAKE_BINARY_DIR}/dist/changelog
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/dist
  VERBATIM)
add_custom_target(documents ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/dist/morvane.6.gz ${CMAKE_BINARY_DIR}/dist/morvane-demo.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
install(FILES ${CMAKE_BINARY_DIR}/dist/changelog.gz ${CMAKE_SOURCE_DIR}/dist/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT game)
