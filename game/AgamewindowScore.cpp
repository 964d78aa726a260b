/*
 * Shows the score in bouncing ball digits and the skill level in ball letters. ShowScore fills
 * scoreDigits units first and hides the rest; ShowDigit drops each newly shown digit from above
 * the window onto its floor.
 */
#include <array>

#include "controls/Astringb.h"
#include "game/Aballstr.h"
#include "game/Agamewindow.h"
#include "game/Atetrisball.h"

namespace {

// Slot i sits at 579 + 22 * (8 - i): the units at 755, the ninth digit at 579.
constexpr double DigitLeft = 579;
constexpr double DigitStep = 22;
constexpr double DigitDropY = -114;
constexpr int DigitFloorY = 286;
constexpr double DigitFallSpeed = 10;

constexpr std::array<const char*, 3> kLevelNames = {"Novice", "Expert", "Master"};
constexpr int32_t LevelX = 620;
constexpr int32_t LevelY = 327;
constexpr int LevelDropHeight = 500;
constexpr double LevelDepth = -20;

}  // namespace

void AGameWindow::ShowScore() {
  // A negative score shows 0. Example: 407 sets slots 0, 1 and 2 to 7, 0 and 4 and hides slots 3
  // to 8; beyond nine digits only the lowest nine show.
  int rest = score < 0 ? 0 : score;
  int i = 0;
  // Units first; a score of 0 still shows one digit.
  do {
    ShowDigit(i, rest % 10);
    rest /= 10;
    ++i;
  } while (rest > 0 && i < ScoreDigitCount);
  for (; i < ScoreDigitCount; ++i) {
    if (OGraph::IsLive(scoreDigits[i])) scoreDigits[i]->SetVisible(false);
  }
}

void AGameWindow::ShowDigit(int i, int value) {
  ABallStr* digit = scoreDigits[i];
  if (!OGraph::IsLive(digit)) return;
  if (!digit->Visible) {
    // A digit that appears drops in from above the window and bounces into place.
    digit->MoveTo(DigitLeft + DigitStep * (ScoreDigitCount - 1 - i), DigitDropY, -(i + 1));
    digit->fallSpeed = DigitFallSpeed;
    digit->floorY = DigitFloorY;
    digit->bounceState = ABallStr::AboutToFall;
    digit->SetVisible(true);
  }
  digit->SetFrame(value, true);
}

void AGameWindow::ShowLevel() {
  ShowScore();
  if (!levelLine) return;
  // A level out of range shows Novice.
  const int level = skillLevel >= 0 && skillLevel < 3 ? skillLevel : 0;
  levelLine->SetLine(this, LevelX, LevelY, kLevelNames[level], LevelDropHeight, LevelDepth);
}

void AGameWindow::ShowCountdown(bool shown) {
  if (OGraph::IsLive(countdownBall)) countdownBall->SetVisible(shown);
}
