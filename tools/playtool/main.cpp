// playtool: plays a game of Column, DEUCE or TRIAD in virtual time on the headless backend and
// prints one JSON line per event. "run" takes the player's keys from a key file, "bot" lets the
// simple player play. See the README's tools section.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "game/Agametetris.h"
#include "tools/playtool/Options.h"
#include "tools/playtool/PlaySession.h"

namespace {

constexpr const char* Usage =
    "usage: playtool run|bot --type column|deuce|triad --seed N --speed 0-4 --skill 0-2\n"
    "                [--ticks N] [--keys FILE] [--load FILE] [--png DIR --every N]\n";

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  std::optional<playtool::CommandLine> line =
      playtool::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!line) {
    std::cerr << "playtool: " << error << '\n' << Usage;
    return 2;
  }
  if (!line->keyFile.empty()) {
    std::ifstream in(line->keyFile);
    if (!in) {
      std::cerr << "playtool: cannot read " << line->keyFile << '\n';
      return 2;
    }
    // The file names the game's keys, which are the defaults here, or gives key codes.
    auto events = playtool::ParseKeyScript(in, AGameTetris::DefaultKeys, error);
    if (!events) {
      std::cerr << "playtool: " << line->keyFile << ": " << error << '\n';
      return 2;
    }
    line->options.keys = std::move(*events);
  }
  playtool::PlaySession session(line->options, &std::cout);
  if (!session.Start(error)) {
    std::cerr << "playtool: " << error << '\n';
    return 1;
  }
  session.Run();
  if (session.PictureFailed()) {
    std::cerr << "playtool: cannot write a picture into " << line->options.pngFolder << '\n';
    return 1;
  }
  return 0;
}
