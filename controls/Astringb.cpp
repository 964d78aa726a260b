/*
 * Builds lines of ball letters by cloning the first alphabet template once per non-space character
 * and adding each clone to a window. StartLine clears the old line and resolves centred
 * coordinates, then MakeLetter puts character i in a 25-pixel cell at x + 25 * i. AStringB sets
 * its letters to wait and fall from dropHeight above their row when EffectsOn is set, while
 * AStringBStop places them at their row and passes one transparency level to them all.
 */
#include "controls/Astringb.h"

#include "app/Globals.h"
#include "app/Random.h"
#include "app/Templates.h"
#include "engine/Owindow.h"
#include "game/Aballstr.h"

namespace {

// Digits use frames 0 to 9 and 'A' to 'Z' use 10 to 35, so the dash and the question mark follow
// at 36 and 37.
constexpr int FirstLetterFrame = 10;
constexpr int DashFrame = 36;
constexpr int QuestionFrame = 37;
// Exclusive bound: rand15() % 500 gives each letter a wait of 0 to 499 ms.
constexpr int MaxStartDelayMs = 500;

}  // namespace

BallLetterLine::~BallLetterLine() {
  ClearLine();
}

void BallLetterLine::ClearLine() {
  for (ABallStr* letter : letters) {
    // Letters that are no longer live are skipped, so a pointer to an object already gone is not
    // destroyed again.
    if (OGraph::IsLive(letter)) letter->Destroy();
  }
  letters.clear();
  text.clear();
}

int BallLetterLine::LetterFrame(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'Z') return FirstLetterFrame + (ch - 'A');
  // Lower case shares the capitals' frames, so 'c' and 'C' both give 12.
  if (ch >= 'a' && ch <= 'z') return FirstLetterFrame + (ch - 'a');
  if (ch == '-') return DashFrame;
  if (ch == '?') return QuestionFrame;
  return -1;
}

void BallLetterLine::StartLine(OWindow* target, int32_t left, int32_t top,
                               const std::string& line) {
  ClearLine();
  window = target;
  x = left;
  y = top;
  text = line;
  if (window == nullptr) return;
  if (x == Centred) {
    // Example: ten characters in an 800-wide window give x = (800 - 250) / 2 = 275.
    x = static_cast<int32_t>((window->LogicalWidth - CellWidth * double(text.size())) / 2);
  }
  ABallStr* prototype = AlphabetClips[0];
  // Centring vertically needs the prototype's height; without a live prototype y stays at -1.
  if (y == Centred && OGraph::IsLive(prototype)) {
    y = static_cast<int32_t>((window->LogicalHeight - prototype->Size.H) / 3);
  }
}

ABallStr* BallLetterLine::MakeLetter(std::size_t i, double row, double depth) {
  const char ch = text[i];
  ABallStr* prototype = AlphabetClips[0];
  // A space makes no letter but still takes its cell, because the column comes from the index i.
  if (ch == ' ' || window == nullptr || !OGraph::IsLive(prototype)) return nullptr;
  ABallStr* letter = prototype->Clone();
  if (letter == nullptr) return nullptr;
  letters.push_back(letter);
  const int frame = LetterFrame(ch);
  if (frame >= 0) letter->SetFrame(frame, true);
  // A frame rate of 0 keeps the letter on its glyph frame instead of animating.
  letter->FrameRate = 0;
  letter->SetVisible(true);
  double column = x + CellWidth * static_cast<double>(i);
  // The '?' glyph is drawn 15 pixels further left than its cell.
  if (ch == '?') column -= QuestionMarkShift;
  letter->MoveTo(column, row, depth);
  window->AddObject(letter);
  return letter;
}

AStringB::AStringB(OWindow* target, int32_t left, int32_t top, const std::string& line,
                   int dropHeight, double depth) {
  if (target != nullptr) SetLine(target, left, top, line, dropHeight, depth);
}

void AStringB::SetLine(OWindow* target, int32_t left, int32_t top, const std::string& line,
                       int dropHeight, double depth) {
  StartLine(target, left, top, line);
  const bool drop = EffectsOn;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // When dropping, the letter starts dropHeight above y; floorY below records where it stops.
    ABallStr* letter = MakeLetter(i, drop ? y - dropHeight : y, depth);
    if (letter == nullptr || !drop) continue;
    letter->floorY = y;
    letter->waitMs = rand15() % MaxStartDelayMs;
    // Fall speed is 4, 5 or 6.
    letter->fallSpeed = rand15() % 3 + 4;
    letter->bounceState = ABallStr::Waiting;
  }
}

AStringBStop::AStringBStop(OWindow* target, int32_t left, int32_t top, const std::string& line,
                           double depth) {
  if (target != nullptr) SetLine(target, left, top, line, depth);
}

void AStringBStop::SetLine(OWindow* target, int32_t left, int32_t top, const std::string& line,
                           double depth) {
  StartLine(target, left, top, line);
  for (std::size_t i = 0; i < text.size(); ++i) MakeLetter(i, y, depth);
}

void AStringBStop::SetTransparency(int32_t level) {
  transparency = level;
  for (ABallStr* letter : letters) {
    if (OGraph::IsLive(letter)) letter->SetTransparency(level);
  }
}
