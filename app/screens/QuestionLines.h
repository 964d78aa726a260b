#pragma once
// The two lines of ball letters a question window asks with: dropped into place, centred, at
// rows 70 and 140 in front of the frame.

#include <string>

#include "controls/Astringb.h"

class OWindow;

class QuestionLines {
 public:
  static constexpr int32_t FirstRow = 70;
  static constexpr int32_t SecondRow = 140;
  static constexpr int DropHeight = 165;
  static constexpr double Depth = 11;

  void Show(OWindow& window, const std::string& firstText, const std::string& secondText);
  // Destroys the letters of both lines.
  void Clear();

  AStringB first;
  AStringB second;
};
