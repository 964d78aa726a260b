/*
 * Shows and clears the two centred, dropped lines of ball letters, at their fixed rows in front of
 * the frame.
 */
#include "app/screens/QuestionLines.h"

void QuestionLines::Show(OWindow& window, const std::string& firstText,
                         const std::string& secondText) {
  // Each call replaces whatever letters the line held with the new text.
  first.SetLine(&window, BallLetterLine::Centred, FirstRow, firstText, DropHeight, Depth);
  second.SetLine(&window, BallLetterLine::Centred, SecondRow, secondText, DropHeight, Depth);
}

void QuestionLines::Clear() {
  first.ClearLine();
  second.ClearLine();
}
