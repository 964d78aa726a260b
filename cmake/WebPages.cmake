# The maker's web pages, opened in the player's browser: the catalogue page (more games) and the
# score page, to which the game appends a scrambled best result. They are settings of the build,
# empty by default; an empty address turns its web action off. A packager sets them, e.g.
#   -DMORVANE_CATALOGUE_PAGE_URL=https://maker.example.org/games/
#   -DMORVANE_SCORE_PAGE_URL="https://maker.example.org/cgi-bin/gameres.pl?g=morvane&e="
set(MORVANE_CATALOGUE_PAGE_URL "" CACHE STRING
    "The maker's catalogue page opened by the game's web buttons; empty turns them off")
set(MORVANE_SCORE_PAGE_URL "" CACHE STRING
    "The maker's score page, ending with the empty result key \"e=\"; empty turns it off")

foreach(setting IN ITEMS MORVANE_CATALOGUE_PAGE_URL MORVANE_SCORE_PAGE_URL)
  # Only web addresses, and nothing that would need escaping inside a C++ string.
  if(NOT "${${setting}}" STREQUAL "" AND NOT "${${setting}}" MATCHES "^https?://[!#-[^-~]+$")
    message(FATAL_ERROR "${setting} must be empty or an http:// or https:// address without "
                        "spaces, quotes or backslashes, not \"${${setting}}\"")
  endif()
endforeach()
if(NOT MORVANE_SCORE_PAGE_URL STREQUAL "" AND NOT MORVANE_SCORE_PAGE_URL MATCHES "[?&]e=$")
  message(FATAL_ERROR "MORVANE_SCORE_PAGE_URL must end with the empty result key \"e=\"")
endif()

configure_file(${CMAKE_SOURCE_DIR}/app/WebPages.h.in ${CMAKE_BINARY_DIR}/generated/app/WebPages.h
               @ONLY)
