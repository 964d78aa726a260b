# The manual page formats without a warning, as Debian's checks format it (man --warnings), or
# with groff -ww where man-db is missing, and its heading carries the build's version.
#   cmake -DPAGE=... -DVERSION=... -DMAN=path/to/man -DGROFF=path/to/groff -P CheckManpage.cmake
if(MAN)
  set(command ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
              ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z ${PAGE})
elseif(GROFF)
  set(command ${GROFF} -ww -z -man -Tutf8 ${PAGE})
else()
  message("SKIPPED: neither man nor groff is installed (man-db, groff-base; scripts/install-deps)")
  return()
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE formatted OUTPUT_QUIET ERROR_VARIABLE warnings)
if(NOT formatted EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "the manual page ${PAGE} does not format cleanly (${formatted}):\n${warnings}")
endif()
file(STRINGS ${PAGE} heading REGEX "^\\.TH ")
if(NOT heading MATCHES "\"Morvane ${VERSION}\"")
  message(FATAL_ERROR "the manual page's heading is not of version ${VERSION}: ${heading}")
endif()
