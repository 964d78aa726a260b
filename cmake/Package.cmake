# Packages for players, made by CPack from the install rules' `game` component: the Debian
# package on Linux (`make package`), the NSIS installer in the Windows build
# (`make windows-installer`). Name, version and description are shared.
set(MORVANE_PACKAGE_MAINTAINER
    "Morvane maintainers <maintainers@users.noreply.c-seed-0ae5510f.example>"
    CACHE STRING "The packages' maintainer, \"Name <address>\"")

set(CPACK_PACKAGE_NAME morvane)
set(CPACK_PACKAGE_VENDOR Morvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${MORVANE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ball puzzle game with figures of coloured balls")
# Lines of at most 72 characters: Debian shows the description as it stands.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Morvane is a single-player puzzle game. The player steers small figures"
  "of two or three coloured balls that fly up into a board of balls. Three"
  "or more balls of one colour that come together explode, and the balls"
  "below rise to fill the gaps; every second miss pushes new lines in at"
  "the top."
  ""
  "There are three game types (Column, DEUCE and TRIAD on a hexagonal"
  "board), three skill levels, five speeds, a Top10 table, saved games and"
  "keys of the player's choice. Without a display the game plays a demo by"
  "itself.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_THREADS 0)

if(WIN32)
  set(CPACK_GENERATOR NSIS)
  # The Windows build installs the game alone: one section, no page to choose components.
  set(CPACK_MONOLITHIC_INSTALL ON)
  set(CPACK_PACKAGE_FILE_NAME morvane-setup)
  set(CPACK_PACKAGE_INSTALL_DIRECTORY Morvane)
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Morvane)
  # A 64-bit installer for the 64-bit game: it runs where the game runs, wine64 included.
  set(CPACK_NSIS_DEFINES "Target amd64-unicode")
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_PACKAGE_NAME Morvane)
  set(CPACK_NSIS_DISPLAY_NAME Morvane)
  set(CPACK_NSIS_MUI_ICON ${MORVANE_HOST_ASSETS}/icons/morvane.ico)
  set(CPACK_NSIS_MUI_UNIICON ${MORVANE_HOST_ASSETS}/icons/morvane.ico)
  # Apps & features shows the program's own icon beside its uninstaller.
  set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\morvane.exe")
  set(CPACK_NSIS_CONTACT ${MORVANE_PACKAGE_MAINTAINER})
  # The game has no licence text to agree to yet (dist/copyright).
  set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
  set(CPACK_NSIS_CREATE_ICONS_EXTRA
      "CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Morvane.lnk' \
'$INSTDIR\\\\bin\\\\morvane.exe' '' '$INSTDIR\\\\bin\\\\morvane.exe' 0")
  set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\\\$START_MENU\\\\Morvane.lnk'")
else()
  set(CPACK_GENERATOR DEB)
  # One package with the player's component; the developers' tools stay out.
  set(CPACK_COMPONENTS_ALL game)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${MORVANE_PACKAGE_MAINTAINER})
  # The libraries come from the programs; the fonts the game asks for by name do not.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
endif()
include(CPack)
