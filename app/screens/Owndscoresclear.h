#pragma once
// OWndScoresClear: the question "DELETE ALL" / " RECORDS ?" over the Top10 list. Yes clears the
// list's category in the table file and, once the file is written, empties the list; no (or a
// close from outside) leaves both as they are.

#include <cstdint>

#include "app/screens/QuestionLines.h"
#include "engine/DeferredAction.h"
#include "engine/Okillwindowbutton.h"

class OWndScores;

class OWndScoresClear : public OKillWindowButton {
 public:
  static constexpr int Width = 340;
  static constexpr int Height = 300;

  OWndScoresClear(OWndScores* owner, int category);

 protected:
  ~OWndScoresClear() override = default;

 public:
  bool Open() override;
  bool DestroyScene() override;
  void OnClose(bool& allow) override;
  void OnKeyDown(int key, int32_t x, int32_t y) override;
  void OnCommand(OControl* sender, uint16_t code) override;

  QuestionLines Lines;
  DeferredAction Deferred;

 private:
  void ClearCategoryAndList();
  void Answered();

  OWndScores* scores_;
  int category_;
  bool answered_ = false;
};
