/*
 * Turns the arguments after the program name into either nothing (the game runs) or an exit code
 * with text written out. A lone help or version word answers on `out`. Every other shape reports
 * one wrong argument and the usage on `err`.
 */
#include "app/CommandLine.h"

#include <ostream>
#include <string_view>

#include "app/Version.h"

namespace {

constexpr std::string_view Usage =
    "usage: morvane [--help | --version]\n"
    "Morvane, a ball puzzle game. Without arguments it opens the game; without a display it\n"
    "starts morvane-demo, which plays by itself. See morvane(6).\n"
    "  -h, --help   show this help and exit\n"
    "  --version    show the version and exit\n";

bool IsHelp(std::string_view arg) {
  return arg == "--help" || arg == "-h";
}

}  // namespace

std::optional<int> AnswerCommandLine(std::span<const char* const> args, std::ostream& out,
                                     std::ostream& err) {
  if (args.empty()) return std::nullopt;
  const std::string_view first = args.front();
  if (args.size() == 1 && IsHelp(first)) {
    out << Usage;
    return 0;
  }
  if (args.size() == 1 && first == "--version") {
    out << "morvane " << kProgramVersion << "\n";
    return 0;
  }
  // One question at a time: after a known option, the next argument is the one not understood.
  const bool known = IsHelp(first) || first == "--version";
  // With {"--help", "x"} the first word is known, so "x" is reported; a lone unknown word, or an
  // unknown first word, is reported itself.
  const std::string_view wrong = known ? args[1] : first;
  // A leading dash picks the wording: "-v" gives "unknown option '-v'", "x" gives "unexpected
  // argument 'x'".
  err << "morvane: " << (wrong.starts_with('-') ? "unknown option" : "unexpected argument") << " '"
      << wrong << "'\n"
      << Usage;
  return ExitBadCommandLine;
}
