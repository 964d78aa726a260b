#pragma once
// OCheckbox: a control with one look per state that moves to its next state on every click and
// wraps round after the last. Each state is a child control (in practice a cloned push button);
// only the current one is shown, and every input goes to it. The clip part's current frame
// number is the current state.

#include <cstdint>
#include <optional>
#include <string>

#include "controls/Ocontrol.h"

class OCheckbox : public OControl {
 public:
  // The fallback look when none is given: six frames, normal, hover and pressed of the first
  // state, then of the second.
  static constexpr const char* DefaultClipFile = "CLP\\def_cbox.clp";

  // Two state controls, shown in this order. When either is not a live object, the two states
  // are cut from `clipFile` (or the default file when that one is empty or unreadable); when
  // neither file can be read the checkbox has no state and takes no input.
  OCheckbox(OControl* first, OControl* second, bool focusable, const std::string& clipFile);

 protected:
  ~OCheckbox() override = default;

 public:
  OCheckbox* Clone() override;
  void InvalidateArea(OGraph* object, bool hiding, const Area& area) override;
  bool HitTest(int x, int y) override;
  void SetText(const std::string& text) override;
  std::optional<std::string> GetText() override;
  void OnHotChanged(OControl* hot) override;
  void OnMouseMove(int x, int y) override;
  void OnFocusChanged(OControl* focused) override;
  void OnKeyDown(int key, int x, int y) override;
  void OnKeyUp(int key, int x, int y) override;
  void OnChar(char ch) override;
  void Notify(OControl* sender, uint16_t code) override;

  // The current state, or 0 when it names no child.
  int GetState() const;
  // Shows state n; a state below 0 or past the last is state 0. The new state's control takes
  // over the focus and the capture the old one had.
  void SetState(int n);

 private:
  OCheckbox() = default;  // no state yet: the start of a clone
  void AddStates(OControl* first, OControl* second);
  void CutStates(const std::string& clipFile);
  // The shown child, or null when there is none.
  OGraph* Current() const;
  // The shown child when it is a control, else null.
  OControl* CurrentControl() const;
  void HandOver(uint32_t formerState);
};
