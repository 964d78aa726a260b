cmake_minimum_required(VERSION 3.20)
# The build's check of the maker's web pages, run on each case in a cmake of its own (a refusal
# ends the process): the accepted pages pass, and every refused one stops the configure step.
if(DEFINED ONE_CASE)
  include(${RULES})
  morvane_check_web_pages("${CATALOGUE}" "${SCORE}")
  return()
endif()

set(rules ${CMAKE_CURRENT_LIST_DIR}/../../cmake/WebPageRules.cmake)
# Each case: accepted or refused, the catalogue page, a bar, the score page.
set(cases
    "accepted||"
    "accepted|https://maker.example.org/games/|"
    "accepted||https://maker.example.org/cgi-bin/gameres.pl?g=morvane&e="
    "accepted|http://maker.example.org/|http://maker.example.org/r?e="
    "refused|javascript:alert(1)|"
    "refused|file:///etc/passwd|"
    "refused|ftp://maker.example.org/|"
    "refused|https://maker.example.org/a b|"
    "refused|https://maker.example.org/\"|"
    "refused|https://maker.example.org/\\|"
    "refused|https://|"
    "refused||https://maker.example.org/r?g=morvane"
    "refused||https://maker.example.org/r?e=1"
    "refused||https://maker.example.org/re=")
set(failures 0)
foreach(case IN LISTS cases)
  string(REGEX MATCH "^([a-z]+)\\|([^|]*)\\|(.*)$" fields "${case}")
  set(expected "${CMAKE_MATCH_1}")
  set(catalogue "${CMAKE_MATCH_2}")
  set(score "${CMAKE_MATCH_3}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DONE_CASE=1 -DRULES=${rules} -DCATALOGUE=${catalogue}
                          -DSCORE=${score} -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(result EQUAL 0)
    set(actual accepted)
  else()
    set(actual refused)
  endif()
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "\"${catalogue}\" and \"${score}\" were ${actual}, not ${expected}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} web page settings judged wrongly")
endif()
