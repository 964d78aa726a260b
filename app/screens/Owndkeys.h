#pragma once
// OWndKeys: the key configuration window over the options window. Each of the four game
// actions has a row with its caption and the name of its key; a click on a row captures the
// next key or mouse button for it, and a key already bound to another action hands the capture
// on to that action. The game window's four codes are edited in place; Cancel puts them back.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "controls/Astringb.h"
#include "data/Keybindings.h"
#include "engine/Okillwindowbutton.h"

class OText;

class OWndKeys : public OKillWindowButton {
 public:
  static constexpr int Width = 336;
  static constexpr int Height = 530;
  static constexpr int Actions = 4;
  static constexpr std::array<const char*, Actions> ActionNames = {"MOVE LEFT", "MOVE RIGHT",
                                                                   "ROTATE", "FAST MOVE"};
  static constexpr std::array<int, Actions> DefaultKeys = KeyBindings::kDefaults;
  // Rows start at y = 70 and are 75 pixels high.
  static constexpr int32_t FirstRowY = 70;
  static constexpr int32_t RowHeight = 75;
  static constexpr int32_t TagDefault = 10;

  // `keys`: the game window's codes, edited in place.
  OWndKeys(OKillWindowButton* owner, std::array<int, Actions>* keys);

 protected:
  ~OWndKeys() override = default;

 public:
  bool Open() override;
  bool DestroyScene() override;
  // Closed from outside: as Cancel.
  void OnClose(bool& allow) override;
  void Tick(uint32_t now) override;
  void OnKeyDown(int key, int32_t x, int32_t y) override;
  void OnCommand(OControl* sender, uint16_t code) override;

  // The name shown for a key code: the table's, else the character of its low byte.
  static std::string KeyName(int code);

  std::array<AStringBStop, Actions> Captions;
  std::array<OText*, Actions> KeyTexts{};
  bool Capturing = false;
  int CapturedRow = 0;
  // The row the pad highlights, or NoRow; the other captions stand dimmed while it does.
  static constexpr int NoRow = -1;
  static constexpr int32_t DimmedRow = 150;
  int PadRow = NoRow;
  // The time of the click that started the capture, if one did: the second press of a double
  // click is not a binding.
  std::optional<uint32_t> CaptureClickTime;

 private:
  void StartCapture(int row);
  void Capture(int key);
  bool TakesAsBinding(int key) const;
  void ShowKeyNames();
  void Restore();
  // The pad (OwndkeysPad.cpp): the D-pad walks the rows and then the buttons; A on a row
  // starts its capture. True when the key was used.
  bool PadRowKey(int key);
  void MovePadMark(int step);
  void HighlightRow(int row);

  std::array<int, Actions>* keys_;
  std::array<int, Actions> keysAtOpen_{};
  bool answered_ = false;
};
