# Installs the build into a fresh prefix and checks what a player's system gets: the programs in
# bin/, the pictures and sounds in share/morvane/, a valid desktop entry, the AppStream entry, the
# manual page, the icon in every size of the hicolor theme, and an installed program that finds
# its pictures from bin/.
#   cmake -DBUILD_DIR=... -DVALIDATE=path/to/desktop-file-validate -P CheckInstall.cmake
set(prefix ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

set(expected bin/morvane bin/morvane-demo bin/playtool bin/sealtool bin/clptool
    share/morvane/clp/balls/ball0.clp share/morvane/wav/9.wav
    share/applications/morvane.desktop share/metainfo/org.morvane.morvane.metainfo.xml
    share/man/man6/morvane.6.gz share/man/man6/morvane-demo.6.gz
    share/doc/morvane/copyright share/doc/morvane/changelog.gz)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/morvane.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(EXISTS ${prefix}/bin/clp OR EXISTS ${prefix}/bin/wav)
  message(FATAL_ERROR "pictures or sounds installed beside the programs in bin/")
endif()

if(NOT VALIDATE)
  message(FATAL_ERROR "desktop-file-validate is missing: run scripts/install-deps")
endif()
execute_process(COMMAND ${VALIDATE} ${prefix}/share/applications/morvane.desktop
                RESULT_VARIABLE valid OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT valid EQUAL 0 OR NOT said STREQUAL "")
  message(FATAL_ERROR "the desktop entry does not validate: ${said}")
endif()

# The installed playtool, started from elsewhere, plays a game with the pictures of share/.
execute_process(COMMAND ${prefix}/bin/playtool bot --type triad --seed 3 --speed 4 --skill 0
                        --ticks 3000
                WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE played OUTPUT_VARIABLE lines
                ERROR_VARIABLE errors)
if(NOT played EQUAL 0 OR NOT lines MATCHES "\"event\":\"result\"")
  message(FATAL_ERROR "the installed playtool did not play (${played}): ${errors}")
endif()
file(REMOVE_RECURSE ${prefix})
