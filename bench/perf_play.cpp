// A measured run of the real program on the SDL backend: the start-up, the menu, then a Column
// game at speed 4 played by the bot for a given time. It prints the process CPU time per wall
// second, the presents per second (calls that put rectangles on the screen) and the peak RSS,
// and, when given the X server's process id, the server's CPU time per wall second as well.
//
//   perf_play [--seed N] [SECONDS] [XSERVER_PID] [ZOOM_WIDTH]
//
// With --seed the random generator is seeded with N as the game window opens (under the engine
// lock, so nothing draws from it in between), so that runs deal the same balls and figures and
// compare game for game; without it the game is the program's own, seeded from the clock.
// ZOOM_WIDTH (default 800) is the zoom step the program opens at, written to its zoom file
// before it starts: 800 is the design size, 1200 x1.5, 1600 x2. The screen must have room for
// it, or the program opens at the largest step that fits.
//
// The player's keys go in as SDL key events, so they take the program's own input path from
// the SDL event queue on. The bot decides on the frame thread, from a script window's tick, as
// the whole-program tests do; its cost is part of the figures.

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/GameScreens.h"
#include "app/Program.h"
#include "app/Random.h"
#include "app/screens/Owndintro.h"
#include "app/screens/Owndmenu.h"
#include "data/Zoomfile.h"
#include "engine/EngineGlobals.h"
#include "engine/Oscriptwindow.h"
#include "engine/Owindow.h"
#include "engine/platform/sdl/SdlState.h"
#include "game/Abotplayer.h"
#include "game/Agametetris.h"

namespace {

std::atomic<long> presents{0};
// Presents of each window, by its title, for the breakdown at the end.
std::mutex titlesMutex;
std::map<std::string, long> presentsByTitle;

}  // namespace

// Every SDL_UpdateWindowSurfaceRects of the backend comes here (the link wraps the symbol).
extern "C" int __real_SDL_UpdateWindowSurfaceRects(SDL_Window*, const SDL_Rect*, int);
extern "C" int __wrap_SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects,
                                                   int count) {
  presents.fetch_add(1, std::memory_order_relaxed);
  {
    std::lock_guard lock(titlesMutex);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    ++presentsByTitle[std::string(SDL_GetWindowTitle(window)) + " " + std::to_string(w) + "x" +
                      std::to_string(h)];
  }
  return __real_SDL_UpdateWindowSurfaceRects(window, rects, count);
}

namespace {

using Clock = std::chrono::steady_clock;
using Step = OScriptWindow::Step;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// User plus system time of another process, from /proc; 0 when it cannot be read.
double ProcessCpuSeconds(long pid) {
  if (pid <= 0) return 0;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  // utime and stime are fields 14 and 15; the command name (field 2) has no spaces here.
  for (int i = 1; i <= 13 && stat >> field; ++i) {
  }
  long utime = 0, stime = 0;
  stat >> utime >> stime;
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

template <typename Screen>
Screen* Find() {
  return FirstOpen<Screen>();
}

uint32_t SdlId(plat::HWND window) {
  std::lock_guard lock(plat::sdl::S().mutex);
  plat::NativeWindow* w = plat::sdl::Live(window);
  return w != nullptr ? w->id : 0;
}

SDL_Keycode KeycodeOf(int vk) {
  switch (vk) {
    case plat::VK_LEFT:
      return SDLK_LEFT;
    case plat::VK_RIGHT:
      return SDLK_RIGHT;
    case plat::VK_UP:
      return SDLK_UP;
    case plat::VK_DOWN:
      return SDLK_DOWN;
    default:
      return vk >= 'A' && vk <= 'Z' ? SDLK_a + (vk - 'A') : SDLK_UNKNOWN;
  }
}

void PushKey(plat::HWND window, int vk, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.windowID = SdlId(window);
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = KeycodeOf(vk);
  SDL_PushEvent(&event);
}

void PushClick(plat::HWND window, int x, int y) {
  for (const bool down : {true, false}) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SdlId(window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }
}

// The bot at the game's keys: sideways keys held while it wants them, the others pressed.
class BotHands {
 public:
  void Play(AGameTetris& game) {
    if (game.gameOverStage != 0) {
      ended_ = true;
      return;
    }
    const ABotPlayer::Keys keys = bot_.Decide(game);
    Hold(game, AGameTetris::KeyLeft, keys.left, held_.left);
    Hold(game, AGameTetris::KeyRight, keys.right, held_.right);
    // A press of the last pass is released now, so the next one is a new press.
    Hold(game, AGameTetris::KeyRotate, keys.rotate && !held_.rotate, held_.rotate);
    Hold(game, AGameTetris::KeyFast, keys.fast && !held_.fast, held_.fast);
  }
  bool Ended() const { return ended_; }

 private:
  static void Hold(AGameTetris& game, int key, bool want, bool& held) {
    if (want == held) return;
    held = want;
    PushKey(game.Handle, game.keys[key], want);
  }

  ABotPlayer bot_;
  ABotPlayer::Keys held_;
  bool ended_ = false;
};

// Counts the game window's ticks, so that the figures show the game kept its pace: a thread that
// wakes late and drops ticks would cost less by running a slower game.
class TickCounter : public OGraph {
 public:
  void Tick(uint32_t now) override {
    ticks.fetch_add(1, std::memory_order_relaxed);
    OGraph::Tick(now);
  }
  static inline std::atomic<long> ticks{0};
};

struct Measure {
  double seconds = 30;
  long xserver = 0;
  Clock::time_point start;
  double cpu = 0, serverCpu = 0;
  long presents = 0;
  long ticks = 0;

  void Begin() {
    start = Clock::now();
    ticks = TickCounter::ticks.load();
    cpu = CpuSeconds();
    serverCpu = ProcessCpuSeconds(xserver);
    presents = ::presents.load();
    std::lock_guard lock(titlesMutex);
    presentsByTitle.clear();
  }
  bool Done() const { return Clock::now() - start >= std::chrono::duration<double>(seconds); }
  void Print(bool gameEnded) const {
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("wall %.2f s%s\n", wall, gameEnded ? " (the game ended early)" : "");
    std::printf("cpu %.3f %% of one core\n", 100.0 * (CpuSeconds() - cpu) / wall);
    std::printf("game ticks %.1f per second\n",
                static_cast<double>(TickCounter::ticks.load() - ticks) / wall);
    std::printf("presents %.1f per second\n",
                static_cast<double>(::presents.load() - presents) / wall);
    {
      std::lock_guard lock(titlesMutex);
      for (const auto& [title, count] : presentsByTitle) {
        std::printf("  window \"%s\": %.1f presents per second\n", title.c_str(),
                    static_cast<double>(count) / wall);
      }
    }
    std::printf("peak rss %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    if (xserver > 0) {
      std::printf("xserver cpu %.3f %% of one core\n",
                  100.0 * (ProcessCpuSeconds(xserver) - serverCpu) / wall);
    }
    std::fflush(stdout);
  }
};

std::vector<Step> Script(Measure& measure, BotHands& hands) {
  auto game = std::make_shared<AGameTetris*>(nullptr);
  return {
      [] {
        OWndIntro* intro = Find<OWndIntro>();
        if (intro != nullptr) PushKey(intro->Handle, 'A', true);
        return intro != nullptr;
      },
      [] {
        OWndMenu* menu = Find<OWndMenu>();
        // The first entry, at the menu's scale.
        if (menu != nullptr) {
          PushClick(menu->Handle, static_cast<int>(200 * menu->ScaleX),
                    static_cast<int>(130 * menu->ScaleY));
        }
        return menu != nullptr;
      },
      [game, &measure] {
        *game = Find<AGameTetris>();
        if (*game == nullptr) return false;
        (*game)->speedSetting = 4;
        (*game)->AddObject(new TickCounter);
        measure.Begin();
        return true;
      },
      [game, &measure, &hands] {
        if (IsLiveWindow(*game)) hands.Play(**game);
        if (!measure.Done() && !hands.Ended()) return false;
        measure.Print(hands.Ended());
        plat::PostQuitMessage(0);
        return true;
      },
  };
}

std::optional<uint32_t> gameSeed;

int OpenSeededGame(int32_t state) {
  if (gameSeed) SeedRandom(*gameSeed);
  return OpenGameScreen(state);
}

}  // namespace

int main(int argc, char** argv) {
  if (!plat::HasDisplay()) {
    std::puts("perf_play: no display");
    return 2;
  }
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 2 && args[0] == "--seed") {
    gameSeed = static_cast<uint32_t>(std::strtoul(args[1].c_str(), nullptr, 10));
    args.erase(args.begin(), args.begin() + 2);
  }
  Measure measure;
  if (!args.empty()) measure.seconds = std::atof(args[0].c_str());
  if (args.size() > 1) measure.xserver = std::atol(args[1].c_str());
  WriteZoomWidth(args.size() > 2 ? std::atoi(args[2].c_str()) : 800);
  BotHands hands;
  NextWidth = NextHeight = 1;
  NextStyle = plat::kStyleNoCaption | plat::kStyleNoSizing;
  static std::size_t stepsDone = 0;  // outlives the window, which the program's end destroys
  auto* script = new OScriptWindow(Script(measure, hands), stepsDone);
  script->FrameRate = 1;
  script->Open();
  return RunProgram(&OpenSeededGame);
}
