#pragma once
// OWndScores: the Top10 list of one category (game type and skill level). Ten rows of name and
// score, the best first; the submit button sends the best result to the maker's score page and
// the clear button asks before clearing the category. The table loaded at opening stays the
// window's own: a submission after a clearing still sends the best record it listed.

#include <array>
#include <cstdint>
#include <string>

#include "controls/Astringb.h"
#include "data/Tscorestable.h"
#include "engine/DeferredAction.h"
#include "engine/Okillwindowbutton.h"

class OButton;
class OText;

class OWndScores : public OKillWindowButton {
 public:
  static constexpr int Width = 336;
  static constexpr int Height = 540;
  static constexpr int Rows = 10;
  // Names are listed cut to this many characters; scores end at ScoreRight.
  static constexpr std::size_t ListedNameLength = 13;
  // Names start at NameX; scores end as far inside the row's right edge.
  static constexpr int32_t NameX = 22;
  static constexpr int32_t ScoreRight = 314;
  static constexpr int32_t TagClear = 12;

  // The category (game code * 10 + skill level + 1) and the skill level it belongs to.
  OWndScores(OKillWindowButton* owner, int category, int skillLevel);

 protected:
  ~OWndScores() override = default;

 public:
  bool Open() override;
  bool DestroyScene() override;
  // Closed from outside: as OK.
  void OnClose(bool& allow) override;
  void OnKeyDown(int key, int32_t x, int32_t y) override;
  void OnCommand(OControl* sender, uint16_t code) override;

  // Empties the twenty texts of the list (after a clearing); the buttons stay.
  void EmptyRows();
  // Opens the score page with the best record of the loaded table; nothing when there is none.
  void SubmitBest();
  int Category() const { return category_; }

  AStringB Title;
  std::array<OText*, Rows> NameTexts{};
  std::array<OText*, Rows> ScoreTexts{};
  OButton* SubmitButton = nullptr;
  OButton* ClearButton = nullptr;
  TScoresTable Table;
  DeferredAction Deferred;

 private:
  void AddRows();
  // Fills the rows from the loaded table; true when at least one row was filled.
  bool FillRows();
  void OpenClearQuestion();

  int category_;
  int skillLevel_;
};
