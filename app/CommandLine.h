#pragma once
// The few words the game takes on its command line. It is configured only through its settings
// and key files; the command line merely says what the program is (usage and version), as
// package managers and desktops expect of a program in the path.

#include <iosfwd>
#include <optional>
#include <span>

// The exit code for a command line the program does not understand.
constexpr int ExitBadCommandLine = 2;

// Answers the arguments after the program name. No arguments: nullopt, the game runs.
// "--help" or "-h" writes the usage to `out`, "--version" the version; both give 0. Anything
// else writes what was not understood and the usage to `err` and gives ExitBadCommandLine.
std::optional<int> AnswerCommandLine(std::span<const char* const> args, std::ostream& out,
                                     std::ostream& err);
