#pragma once
// OWndResult: the result of a finished game with points. It shows the points of the play, the
// bonus and the total as dropping ball letters, offers a name (the last player's, or the skill
// level's), and OK enters the result in the Top10 table. Either answer starts a new game behind.

#include <cstdint>
#include <string>

#include "controls/Astringb.h"
#include "engine/DeferredAction.h"
#include "engine/Okillwindowbutton.h"

class OEdit;

class OWndResult : public OKillWindowButton {
 public:
  static constexpr int Width = 336;
  static constexpr int Height = 510;
  static constexpr const char* NameFieldFile = "Clp\\Controls\\edit.clp";

  // The game window's total score, the part of it that came from bonuses and its skill level.
  OWndResult(OKillWindowButton* owner, int32_t score, int32_t bonus, int skillLevel);

 protected:
  ~OWndResult() override = default;

 public:
  bool Open() override;
  bool DestroyScene() override;
  // Closed from outside: as Cancel.
  void OnClose(bool& allow) override;
  // The program ends at once: no name was given, so nothing is stored and no new game starts.
  void OnEndSession() override;
  void OnKeyDown(int key, int32_t x, int32_t y) override;
  void OnCommand(OControl* sender, uint16_t code) override;

  // The name offered for a category: the last player's name, taken from the category's best
  // record while it is still empty; a skill level's name (or none) gives way to `levelName`.
  static std::string OfferedName(int category, const std::string& levelName);

  // The name last entered, for the whole run.
  static std::string LastPlayerName;

  AStringB PointsLine;
  AStringB BonusLine;
  AStringB TotalLine;
  OEdit* NameField = nullptr;
  DeferredAction Deferred;

 private:
  void AddNameField(const std::string& name);
  void StoreResult();
  // Starts the new game behind, lifts its pause and closes; once.
  void Finish();

  int32_t score_;
  int32_t bonus_;
  int skillLevel_;
  bool finished_ = false;
};
