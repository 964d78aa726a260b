#pragma once
// OWndHelp: the game's rules as word-wrapped paragraphs, opened by the game window over itself.
// Its close button lifts the game's pause and closes it; the more-games button opens the
// maker's catalogue page. A close from outside lifts the pause too.

#include <cstdint>

#include "engine/DeferredAction.h"
#include "engine/Okillwindowbutton.h"

class OWndHelp : public OKillWindowButton {
 public:
  static constexpr int Width = 600;
  static constexpr int Height = 500;
  static constexpr int32_t TextLeft = 20;
  static constexpr int32_t TextRightInset = 30;
  static constexpr int32_t TextTop = 70;
  // Colour of the help text, 0x00BBGGRR.
  static constexpr uint32_t TextColour = 12202289;

  explicit OWndHelp(OKillWindowButton* owner);

 protected:
  ~OWndHelp() override = default;

 public:
  bool Open() override;
  void OnClose(bool& allow) override;
  void OnKeyDown(int key, int32_t x, int32_t y) override;
  void OnCommand(OControl* sender, uint16_t code) override;

  DeferredAction Deferred;

 private:
  void AddVersion();
  bool AddHeading();
  void AddText();
};
