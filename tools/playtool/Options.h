#pragma once
// The playing tool's command line:
//   playtool run|bot --type column|deuce|triad --seed N --speed 0-4 --skill 0-2 [--ticks N]
//            [--keys FILE] [--load FILE] [--png DIR --every N]

#include <optional>
#include <string>
#include <vector>

#include "tools/playtool/PlaySession.h"

namespace playtool {

struct CommandLine {
  PlayOptions options;
  std::string keyFile;
};

// Reads the arguments after the program name. On an error returns nothing and says why.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

}  // namespace playtool
