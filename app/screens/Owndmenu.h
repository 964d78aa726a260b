#pragma once
// OWndMenu: the choice of game type, "Column", "DEUCE" and "TRIAD" in ball letters. Without an
// owner it is the start menu: a click asks the start-up loop to replace it with that game, and
// closing it ends the program. Opened by the game window over a game, a click on the type being
// played only closes it, and another type makes the game window leave its game first.

#include <array>
#include <cstdint>
#include <memory>

#include "controls/Astringb.h"
#include "engine/DeferredAction.h"
#include "engine/Okillwindowbutton.h"

class OWndMenu : public OKillWindowButton {
 public:
  static constexpr int Width = 400;
  static constexpr int Height = 271;
  static constexpr int EntryCount = 3;
  // The entry texts, indexed by game type, in slots of 20 bytes.
  static constexpr std::array<char[20], EntryCount> EntryTexts = {{"Column", "DEUCE", "TRIAD"}};
  static constexpr std::array<int32_t, EntryCount> EntryRows = {119, 159, 199};

  // Hit box of an entry, window coordinates, bounds included.
  struct HitBox {
    int32_t left, top, right, bottom;
    bool Holds(int32_t x, int32_t y) const {
      return left <= x && x <= right && top <= y && y <= bottom;
    }
  };
  // Neighbouring entries share a row: 159 belongs to entries 0 and 1, 199 to 1 and 2.
  static constexpr std::array<HitBox, EntryCount> EntryBoxes = {
      {{1, 119, 392, 159}, {1, 159, 392, 199}, {1, 199, 392, 237}}};

  explicit OWndMenu(OKillWindowButton* owner = nullptr);

 protected:
  ~OWndMenu() override = default;

 public:
  bool Open() override;
  bool DestroyScene() override;
  void OnClose(bool& allow) override;
  void OnKeyDown(int key, int32_t x, int32_t y) override;
  void OnCommand(OControl* sender, uint16_t code) override;

  std::array<std::unique_ptr<AStringBStop>, EntryCount> Entries;
  DeferredAction Deferred;
  // An entry was chosen (or the menu asked to quit): later clicks are ignored.
  bool Chosen = false;
  // The entry the pad highlights, or NoEntry; the others stand dimmed while it does.
  static constexpr int NoEntry = -1;
  static constexpr int32_t DimmedEntry = 150;
  int PadEntry = NoEntry;

 private:
  bool HasGame() const;
  // Start menu: ask the start-up loop to close this menu and open `next`.
  void RequestReplacement(int32_t next);
  void ChooseOverGame(int type);
  void Leave();
  // The pad (OwndmenuPad.cpp): the D-pad moves the highlight, A chooses the highlighted entry,
  // B goes back to the game. True when the key was the pad's and was used.
  bool PadMenuKey(int key);
  void HighlightEntry(int entry);
  void Choose(int entry);

  // The game window is to be woken once this menu has gone.
  bool wakeGame_ = false;
};
