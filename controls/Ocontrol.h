#pragma once
// OControl: the base of every interactive object. The events its window routes to it become a
// small state word; every change of that word is reported as a numbered notification, first to
// an enclosing control and otherwise to the window's OnControlNotify.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Ogroup.h"

struct FontDesc;

// State bits.
constexpr uint32_t StateHover = 1;
constexpr uint32_t StatePressed = 2;
constexpr uint32_t StateKeyDown = 4;
constexpr uint32_t StateFocus = 8;
constexpr uint32_t StateHot = 16;

// Notification codes.
constexpr uint16_t NotifyHoverIn = 1;
constexpr uint16_t NotifyHoverOut = 2;
constexpr uint16_t NotifyFocusIn = 4;
constexpr uint16_t NotifyFocusOut = 8;
constexpr uint16_t NotifyHotIn = 16;
constexpr uint16_t NotifyHotOut = 32;
constexpr uint16_t NotifyPress = 64;
constexpr uint16_t NotifyRelease = 128;
constexpr uint16_t NotifyKeyPress = 256;
constexpr uint16_t NotifyKeyRelease = 512;
constexpr uint16_t NotifyClick = 1024;

class OControl : public OGroup {
 public:
  OControl();

 protected:
  ~OControl() override = default;

 public:
  // ---- Overrides ---------------------------------------------------------------------------
  void Release() override;
  OControl* Clone() override;
  void SetVisible(bool visible) override;
  bool MoveTo(double x, double y, double z) override;

  // ---- Slots added by OControl, in order ---------------------------------------------------
  // x, y relative to the control.
  virtual bool HitTest(int x, int y);
  virtual void SetText(const std::string& text);
  virtual void SetFont(const FontDesc& font);
  // The control's text, or nothing for a control without one.
  virtual std::optional<std::string> GetText();
  // Reports every bit that changed since the last call as notifications.
  virtual void UpdateState();
  virtual void Copy();
  virtual void Cut();
  virtual void Paste();
  virtual void OnHotChanged(OControl* hot);
  virtual void OnMouseMove(int x, int y);
  virtual void OnFocusChanged(OControl* focused);
  // key: virtual-key code (1 = left mouse button); x, y relative to the control.
  virtual void OnKeyDown(int key, int x, int y);
  virtual void OnKeyUp(int key, int x, int y);
  virtual void OnChar(char ch);
  virtual void Notify(OControl* sender, uint16_t code);

  // A disabled control is drawn dimmed and takes no input: no hover, no press, no key, so it
  // neither bursts nor clicks; the pointer over it still keeps the window from being dragged.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return Enabled; }
  static constexpr int DisabledTransparency = 160;

  // ---- Fields, in declared order -----------------------------------------------------------
  uint32_t LastState = 0;
  std::optional<std::string> HoverSound;  // wave file played on NotifyHoverIn
  std::optional<std::string> ClickSound;  // wave file played on NotifyClick
  uint32_t ControlState = 0;
  bool Focusable = false;
  bool Enabled = true;

 protected:
  // Copies the clip part, the sounds and the focusable flag into `copy`.
  void CopyControlInto(OControl* copy);

 private:
  void NotifyChange(uint32_t changed, uint32_t now);

  // Set while a move hides and shows the control to repaint both places: that is no hiding,
  // and the control keeps the capture and the focus.
  bool Moving = false;
};
