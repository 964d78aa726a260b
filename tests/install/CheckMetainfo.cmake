# The AppStream entry as software centres read it: `appstreamcli validate --no-net` passes with
# nothing to say above the pedantic level, and its release is the build's version.
#   cmake -DMETAINFO=... -DVERSION=... -DAPPSTREAMCLI=path/to/appstreamcli -P CheckMetainfo.cmake
if(NOT APPSTREAMCLI)
  message("SKIPPED: appstreamcli is missing (Debian package appstream; scripts/install-deps)")
  return()
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --no-color ${METAINFO}
                RESULT_VARIABLE valid OUTPUT_VARIABLE said ERROR_VARIABLE said)
message("${said}")
if(NOT valid EQUAL 0)
  message(FATAL_ERROR "appstreamcli rejects ${METAINFO}")
endif()
if(said MATCHES "(^|\n)[EWI]: ")
  message(FATAL_ERROR "appstreamcli has errors, warnings or remarks on ${METAINFO}")
endif()
file(READ ${METAINFO} text)
if(NOT text MATCHES "<release version=\"${VERSION}\"")
  message(FATAL_ERROR "the AppStream release is not version ${VERSION}")
endif()
