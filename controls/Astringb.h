#pragma once
// Lines of ball letters: titles, menu entries, questions and big numbers. Each character is a
// clone of the first alphabet template (an ABallStr) put into a window; a line is not a scene
// object itself but owns the letters it made. AStringB's letters drop into place and bounce
// when effects are on; AStringBStop's letters stand still and share one transparency.

#include <cstdint>
#include <string>
#include <vector>

class ABallStr;
class OWindow;

// The fields and the letter making that both kinds of line share.
class BallLetterLine {
 public:
  static constexpr int CellWidth = 25;
  static constexpr int QuestionMarkShift = 15;
  // x or y of -1: centre the line across the window, or put it a third of the way down.
  static constexpr int32_t Centred = -1;

  BallLetterLine() = default;
  BallLetterLine(const BallLetterLine&) = delete;
  BallLetterLine& operator=(const BallLetterLine&) = delete;
  ~BallLetterLine();

  // Destroys every letter (which also takes it out of its window) and empties the text.
  void ClearLine();

  // Frame of the alphabet clip that shows `ch`, or -1 when none does (the letter then keeps the
  // frame it was cloned with).
  static int LetterFrame(char ch);

  // ---- Fields, in declared order ---------------------------------------------------------
  std::string text;
  std::vector<ABallStr*> letters;
  OWindow* window = nullptr;
  int32_t x = 0;
  int32_t y = 0;

 protected:
  // ClearLine, then stores the line and resolves a centred x or y.
  void StartLine(OWindow* target, int32_t left, int32_t top, const std::string& line);
  // Makes the letter of character i, placed in its cell at row `row`; null for a space.
  ABallStr* MakeLetter(std::size_t i, double row, double depth);
};

class AStringB : public BallLetterLine {
 public:
  AStringB() = default;
  AStringB(OWindow* target, int32_t left, int32_t top, const std::string& line, int dropHeight,
           double depth);
  // Replaces the line. With effects on, each letter starts dropHeight above its row, waits a
  // random moment and falls into place.
  void SetLine(OWindow* target, int32_t left, int32_t top, const std::string& line, int dropHeight,
               double depth);
};

class AStringBStop : public BallLetterLine {
 public:
  AStringBStop() = default;
  AStringBStop(OWindow* target, int32_t left, int32_t top, const std::string& line, double depth);
  void SetLine(OWindow* target, int32_t left, int32_t top, const std::string& line, double depth);
  // Stores the level and gives it to every letter.
  void SetTransparency(int32_t level);
  int32_t GetTransparency() const { return transparency; }

  // ---- Fields, after the shared ones -----------------------------------------------------
  int32_t transparency = 0;
};
