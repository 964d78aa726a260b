// morvane-demo: the game linked with the headless backend, playing itself. The game starts it
// when there is no display. It prints one line per screen and per game and writes a PNG of each
// screen into the folder it names; it ends with 0 when it went all the way through.
//   morvane-demo [--pictures DIR] [--short]
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/Program.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/Headless.h"
#include "tools/demo/Ademodirector.h"
#include "tools/demo/Demoplace.h"
#include "tools/demo/Demoscript.h"

namespace {

// Figures of careful play in a game of the short demo.
constexpr int ShortDemoFigures = 30;
// A safety net: a demo that stops making progress ends after this much of the program's time.
constexpr uint32_t IdleLimitMs = 60 * 60 * 1000;

int Usage() {
  std::cerr << "usage: morvane-demo [--pictures DIR] [--short]\n";
  return 2;
}

bool ReadOptions(int argc, char** argv, demo::DemoOptions& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--short") == 0) {
      options.carefulFigures = ShortDemoFigures;
    } else if (std::strcmp(argv[i], "--pictures") == 0 && i + 1 < argc) {
      options.pictures = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  demo::DemoOptions options;
  if (!ReadOptions(argc, argv, options)) return Usage();
  headless::Reset();
  const std::string assets = demo::AssetFolder(plat::ExecutableFolder());
  if (assets.empty()) {
    std::cerr << "morvane-demo: no clp/ and wav/ beside " << plat::ExecutablePath() << "\n";
    return 1;
  }
  if (options.pictures.empty()) options.pictures = demo::NewTemporaryFolder("morvane-demo");
  std::string error;
  if (options.pictures.empty() ||
      !demo::PrepareProgramFolder(options.pictures + "/program", assets, error)) {
    std::cerr << "morvane-demo: " << (error.empty() ? "cannot make a folder" : error) << "\n";
    return 1;
  }
  std::cout << "morvane-demo: no display; the game plays itself, pictures in "
            << std::filesystem::absolute(options.pictures).string() << std::endl;
  // Room for the design size and no larger zoom step: a first start plays at scale 1.
  headless::SetScreenSize(1024, 768);
  headless::SetIdleQuitAfter(IdleLimitMs);
  demo::DemoScript script(options, std::cout);
  if (ADemoDirector::OpenWith(script.Steps()) == nullptr) {
    std::cerr << "morvane-demo: cannot open its director window\n";
    return 2;
  }
  const int code = RunProgram();
  if (code != 0) return code;
  if (!script.Completed()) {
    std::cout << "demo failed: it stopped before the quit question" << std::endl;
    return 1;
  }
  std::cout << "morvane-demo: " << script.GamesPlayed() << " games, " << script.PicturesWritten()
            << " pictures, done" << std::endl;
  return 0;
}
