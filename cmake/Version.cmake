# The version set by project() in the top CMakeLists, given to the program as app/Version.h and
# to the Windows resources as numbers.
if(NOT PROJECT_VERSION MATCHES "^[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "The version must be MAJOR.MINOR (it is shown as V<version>), "
                      "not \"${PROJECT_VERSION}\"")
endif()
configure_file(${CMAKE_SOURCE_DIR}/app/Version.h.in ${CMAKE_BINARY_DIR}/generated/app/Version.h
               @ONLY)

# The release date as the package's changelog writes it (RFC 2822, at noon UTC); the weekday by
# Zeller's rule, which counts from Saturday.
if(NOT MORVANE_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "MORVANE_RELEASE_DATE must be YYYY-MM-DD, not \"${MORVANE_RELEASE_DATE}\"")
endif()
math(EXPR year "${CMAKE_MATCH_1}")
math(EXPR month "1${CMAKE_MATCH_2} - 100")
math(EXPR day "1${CMAKE_MATCH_3} - 100")
set(zeller_year ${year})
set(zeller_month ${month})
if(month LESS 3)
  math(EXPR zeller_year "${year} - 1")
  math(EXPR zeller_month "${month} + 12")
endif()
math(EXPR weekday "(${day} + (13 * (${zeller_month} + 1)) / 5 + ${zeller_year} + ${zeller_year} / 4 \
- ${zeller_year} / 100 + ${zeller_year} / 400) % 7")
set(weekday_names Sat Sun Mon Tue Wed Thu Fri)
list(GET weekday_names ${weekday} weekday_name)
math(EXPR month_index "${month} - 1")
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET month_names ${month_index} month_name)
set(MORVANE_RELEASE_DATE_RFC2822 "${weekday_name}, ${day} ${month_name} ${year} 12:00:00 +0000")
