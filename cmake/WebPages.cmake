# The maker's web pages, opened in the player's browser: the catalogue page (more games) and the
# score page, to which the game appends a scrambled best result. They are settings of the build,
# empty by default; an empty address turns its web action off. A packager sets them, e.g.
#   -DMORVANE_CATALOGUE_PAGE_URL=https://maker.example.org/games/
#   -DMORVANE_SCORE_PAGE_URL="https://maker.example.org/cgi-bin/gameres.pl?g=morvane&e="
set(MORVANE_CATALOGUE_PAGE_URL "" CACHE STRING
    "The maker's catalogue page opened by the game's web buttons; empty turns them off")
set(MORVANE_SCORE_PAGE_URL "" CACHE STRING
    "The maker's score page, ending with the empty result key \"e=\"; empty turns it off")

include(${CMAKE_CURRENT_LIST_DIR}/WebPageRules.cmake)
morvane_check_web_pages("${MORVANE_CATALOGUE_PAGE_URL}" "${MORVANE_SCORE_PAGE_URL}")

configure_file(${CMAKE_SOURCE_DIR}/app/WebPages.h.in ${CMAKE_BINARY_DIR}/generated/app/WebPages.h
               @ONLY)
