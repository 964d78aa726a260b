# The key that seals the game's data files (settings, key bindings, saved games, Top10 table).
# It is an integrity seal for the game's own files, not a secret: anyone with the program can
# read it out. Changing it makes every file written under the old key read as damaged, so the
# game falls back to its defaults and an empty Top10 table.
# A test opens a file sealed with the shipped key (tests/data/sealed/), so that a changed default
# cannot slip through.
set(MORVANE_SHIPPED_SEAL_KEY "Mv4-sEa")
set(MORVANE_SEAL_KEY "${MORVANE_SHIPPED_SEAL_KEY}" CACHE STRING
    "Seven printable ASCII characters sealing the game's data files (an integrity seal, not a secret)")

string(LENGTH "${MORVANE_SEAL_KEY}" seal_key_length)
if(NOT seal_key_length EQUAL 7 OR NOT MORVANE_SEAL_KEY MATCHES "^[ -~]+$")
  message(FATAL_ERROR "MORVANE_SEAL_KEY must be exactly seven printable ASCII characters, "
                      "not \"${MORVANE_SEAL_KEY}\"")
endif()

# As byte values, so that quotes and backslashes in the key need no escaping in C++.
string(HEX "${MORVANE_SEAL_KEY}" seal_key_hex)
string(REGEX REPLACE "(..)" "0x\\1, " MORVANE_SEAL_KEY_BYTES "${seal_key_hex}")
configure_file(${CMAKE_SOURCE_DIR}/data/SealKey.h.in ${CMAKE_BINARY_DIR}/generated/data/SealKey.h
               @ONLY)
