// morvane-soak: plays many bot games of every type, level and speed through the real program on
// the headless backend, with saving on and off and games left in the middle and taken up
// again, checks what each game left behind and prints a summary line. Meant for the
// sanitizer build (make soak). Exit code 0 when no game failed.
//   morvane-soak [--games N] [--folder DIR]
//   morvane-soak --play N --folder DIR     (one game; the soak runs itself so for each)
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/platform/Platform.h"
#include "tools/demo/Demoplace.h"
#include "tools/demo/Soakrun.h"

namespace {

constexpr int DefaultGames = 200;

int Usage() {
  std::cerr << "usage: morvane-soak [--games N] [--folder DIR]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int games = DefaultGames;
  int play = -1;
  std::string folder;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--games") == 0) {
      games = std::atoi(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--play") == 0) {
      play = std::atoi(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--folder") == 0) {
      folder = argv[i + 1];
    } else {
      return Usage();
    }
  }
  if (argc % 2 == 0 || games < 1) return Usage();
  if (play >= 0) return folder.empty() ? Usage() : demo::PlaySoakGame(play, folder);
  if (folder.empty()) folder = demo::NewTemporaryFolder("morvane-soak");
  if (folder.empty() || !std::filesystem::is_directory(folder)) {
    std::cerr << "morvane-soak: no folder to play in\n";
    return 1;
  }
  std::cout << "morvane-soak: " << games << " games in " << folder << std::endl;
  demo::SoakRun soak(folder, plat::ExecutablePath(), plat::ExecutableFolder() + "sealtool",
                     std::cout);
  const demo::SoakTotals totals = soak.Run(games);
  std::cout << totals.Line() << std::endl;
  return totals.failures == 0 ? 0 : 1;
}
