// The pause look of a dialog window: the whole window dimmed, and "PAUSE" and "P - CONTINUE" on
// a dark plate in the middle of what the player sees of it, hidden while a dialog covers it.

#include <cstring>

#include "controls/Astringb.h"
#include "engine/DialogProgram.h"
#include "engine/Okillwindowbutton.h"
#include "graphics/Obitmap.h"

namespace {

constexpr double FrontOfEverything = -100;
constexpr double PlateDepth = -101;  // in front of the dimming, so that it is not dimmed
constexpr double LinesDepth = -102;
constexpr uint32_t DimColour = 0x090909;  // red, green and blue 9
constexpr int DimTransparency = 150;
constexpr uint32_t PlateColour = 0x1A1030;
constexpr int PlateTransparency = 50;
constexpr int PlateMargin = 10;
constexpr uint32_t White = 0xFFFFFF;
constexpr const char* PauseText = "PAUSE";
constexpr const char* ContinueText = "P - CONTINUE";
constexpr int LineSpacing = 50;  // from the top of one line to the top of the next
constexpr int FallbackLetterHeight = 24;

int LineWidth(const char* text) {
  return BallLetterLine::CellWidth * static_cast<int>(std::strlen(text));
}

}  // namespace

void OKillWindowButton::AddDimOverlay() {
  // The pixels come with the first pause (FillDimOverlay): a whole window of one colour is as
  // large as the window's own frame buffer, and most windows are never paused.
  DimOverlay = new OBitmap;
  DimOverlay->SetSize(LogicalWidth, LogicalHeight, 0);
  DimOverlay->MoveTo(0, 0, FrontOfEverything);
  DimOverlay->SetTransparency(DimTransparency);
  DimOverlay->SetVisible(false);
  DimOverlay->KeyColour = White;
  DimOverlay->KeyTolerance = 0;
  AddObject(DimOverlay);
}

void OKillWindowButton::FillDimOverlay() {
  if (!OGraph::IsLive(DimOverlay) || DimOverlay->HasPixels()) return;
  DimOverlay->CreateBlank(LogicalWidth, LogicalHeight, 24, DimColour);
  DimOverlay->KeyColour = White;
  DimOverlay->KeyTolerance = 0;
}

plat::Rect OKillWindowButton::PauseArea() {
  return VisibleArea();
}

void OKillWindowButton::ShowPauseChange() {
  if (PauseMode && !PauseShown) LandDroppingSprites();
  if (PauseMode) FillDimOverlay();
  if (OGraph::IsLive(DimOverlay)) DimOverlay->SetVisible(PauseMode);
  ShowPauseLines(PauseMode && !Disabled);
  Redraw();
  PauseShown = PauseMode;
}

void OKillWindowButton::ShowPauseLines(bool shown) {
  PauseLinesShown = shown;
  if (!shown) {
    if (PauseLine) PauseLine->ClearLine();
    if (ContinueLine) ContinueLine->ClearLine();
    if (OGraph::IsLive(PausePlate)) PausePlate->SetVisible(false);
    return;
  }
  const plat::Rect area = PauseArea();
  const DialogProgram& program = TheDialogProgram();
  const int height = program.letterHeight ? program.letterHeight() : -1;
  const int letterHeight = height >= 0 ? height : FallbackLetterHeight;
  const int top = area.top + (area.Height() - LineSpacing - letterHeight) / 2;
  const int pauseLeft = area.left + (area.Width() - LineWidth(PauseText)) / 2;
  const int continueLeft = area.left + (area.Width() - LineWidth(ContinueText)) / 2;
  if (PauseLine) PauseLine->SetLine(this, pauseLeft, top, PauseText, LinesDepth);
  if (ContinueLine) {
    ContinueLine->SetLine(this, continueLeft, top + LineSpacing, ContinueText, LinesDepth);
  }
  ShowPausePlate({continueLeft - PlateMargin, top - PlateMargin,
                  continueLeft + LineWidth(ContinueText) + PlateMargin,
                  top + LineSpacing + letterHeight + PlateMargin});
}

void OKillWindowButton::ShowPausePlate(const plat::Rect& where) {
  if (!OGraph::IsLive(PausePlate)) {
    PausePlate = new OBitmap;
    PausePlate->CreateBlank(where.Width(), where.Height(), 24, PlateColour);
    PausePlate->KeyColour = White;
    PausePlate->KeyTolerance = 0;
    PausePlate->SetTransparency(PlateTransparency);
    PausePlate->SetVisible(false);
    AddObject(PausePlate);
  }
  PausePlate->MoveTo(where.left, where.top, PlateDepth);
  PausePlate->SetVisible(true);
}

void OKillWindowButton::LandDroppingSprites() {
  const DialogProgram& program = TheDialogProgram();
  if (!program.land) return;
  for (OGraph* object : Objects) {
    if (OGraph::IsLive(object)) program.land(*object);
  }
}
