# What the build accepts as the maker's web pages: empty (the web action is off) or a web address
# that needs no escaping inside a C++ string; the score page must end with the empty result key,
# since the game appends the scrambled result's digits to it.
function(morvane_check_web_pages catalogue score)
  foreach(page IN ITEMS catalogue score)
    string(TOUPPER "MORVANE_${page}_PAGE_URL" setting)
    if(NOT "${${page}}" STREQUAL "" AND NOT "${${page}}" MATCHES "^https?://[!#-[^-~]+$")
      message(FATAL_ERROR "${setting} must be empty or an http:// or https:// address without "
                          "spaces, quotes or backslashes, not \"${${page}}\"")
    endif()
  endforeach()
  if(NOT score STREQUAL "" AND NOT score MATCHES "[?&]e=$")
    message(FATAL_ERROR "MORVANE_SCORE_PAGE_URL must end with the empty result key \"e=\"")
  endif()
endfunction()
