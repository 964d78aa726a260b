// Making a game window the way the start-up loop does: the creation parameters, the window with
// its rounded region, and the game started with the two figures of its type.
#include <mutex>

#include "app/Globals.h"
#include "engine/EngineGlobals.h"
#include "engine/Ozoom.h"
#include "engine/platform/Platform.h"
#include "game/Agametetris.h"
#include "game/Agametetristriad.h"
#include "game/Atetrisfigurecolumn.h"
#include "game/Atetrisfiguredeuce.h"
#include "game/Atetrisfiguretriad.h"

namespace {

constexpr uint32_t GameBackground = 0x00FFCCCC;  // red 204, green 204, blue 255
constexpr int32_t FramelessStyle = 3;

}  // namespace

std::unique_ptr<ATetrisFigure> AGameTetris::MakeFigure(int type) {
  switch (type) {
    case Column:
      return std::make_unique<ATetrisFigureColumn>();
    case Deuce:
      return std::make_unique<ATetrisFigureDeuce>();
    case Triad:
      return std::make_unique<ATetrisFigureTriad>();
    default:
      return nullptr;
  }
}

void AGameTetris::SetCreationParameters() {
  std::lock_guard lock(EngineLock);
  NextBackground = GameBackground;
  NextStyle = FramelessStyle;
  NextWidth = Width;
  NextHeight = Height;
}

bool AGameTetris::BeginGame(int type) {
  std::lock_guard lock(EngineLock);
  // The window opened at the program's zoom step: its region and place are that step's (the
  // hexagonal board of Triad reaches a side margin further left).
  const int code = type + 4;
  const ZoomStep step = OZoom::At(ClientWidth, ClientHeight, code);
  const int corner = OZoom::Corner(step.width);
  SetRegionPixels({step.regionLeft, 0, step.width, step.height}, corner, corner);
  SetTitle("Morvane");
  QuitOnClose = false;
  CentreOnScreen(step.centreShift);
  GameCode = static_cast<int8_t>(code);
  return StartGame(MakeFigure(type), MakeFigure(type), type);
}

AGameTetris* AGameTetris::OpenGame(int type, OpenFailure& failure) {
  std::lock_guard lock(EngineLock);
  failure = OpenFailure::None;
  if (MakeFigure(type) == nullptr) {
    failure = OpenFailure::NotCreated;
    return nullptr;
  }
  SetCreationParameters();
  AGameTetris* game = type == Triad ? new AGameTetrisTriad : new AGameTetris;
  if (game->Failed) {
    game->Close();
    failure = OpenFailure::NotCreated;
    return nullptr;
  }
  if (!game->BeginGame(type)) {
    game->Close();
    failure = OpenFailure::ClipsMissing;
    return nullptr;
  }
  return game;
}
