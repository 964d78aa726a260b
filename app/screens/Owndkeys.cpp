/*
 * Edits the game window's four key codes in place, one row per action. A left click inside the row
 * band starts a capture on that row, and the row's caption fades in a loop while it waits. The
 * next accepted key or button is stored and named in the row. If another row already had that
 * code, that row is captured next. Yes keeps the edits, Cancel and a close from outside copy back
 * the codes taken when the window was constructed, and Default loads the default codes without
 * closing. Pad keys are offered to PadRowKey before any click handling.
 */
#include "app/screens/Owndkeys.h"

#include <algorithm>
#include <utility>

#include "app/screens/ListText.h"
#include "app/screens/ScreenParts.h"
#include "controls/Obutton.h"
#include "engine/platform/VirtualKeys.h"
#include "graphics/Oclip.h"
#include "graphics/Otext.h"

namespace {

// Key code of the left mouse button, as the names table also shows.
constexpr int LeftButton = 1;
constexpr int32_t CaptionY = 75;
constexpr int32_t KeyTextX = 50;
constexpr int32_t KeyTextY = 105;
constexpr int32_t KeyTextHeight = 32;
// A captured row's caption fades by this much per tick and snaps back past 255.
constexpr int32_t FadeStep = 5;
// Once a caption's transparency reaches this value it wraps to 0. For example, 255 + 5 = 260,
// which becomes 0.
constexpr int32_t Opaque = 256;

// Keys that never become a game key: Enter, Pause, P and F1 belong to the game window.
constexpr std::array<int, 4> kReservedKeys = {13, 19, 80, 112};

// Built once, on the first call, by the lambda below. Later calls return the same map.
const std::map<int, std::string>& KeyNames() {
  static const std::map<int, std::string> names = [] {
    std::map<int, std::string> n = {
        {37, "Left arrow"},   {39, "Right arrow"},  {32, "Space"},      {38, "Up arrow"},
        {40, "Down arrow"},   {9, "TAB"},           {27, "ESC"},        {16, "Shift"},
        {17, "Control"},      {8, "Backspace"},     {20, "Caps Lock"},  {42, "Print Screen"},
        {145, "Scroll Lock"}, {144, "Num Lock"},    {45, "Insert"},     {46, "Del"},
        {36, "Home"},         {35, "End"},          {33, "Page Up"},    {34, "Page Down"},
        {107, "Num Pad +"},   {108, "Num Pad *"},   {109, "Num Pad -"}, {110, "Num Pad ."},
        {111, "Num Pad /"},   {106, "Num Pad *"},   {12, "Num Pad 5"},  {192, "~"},
        {186, ";"},           {187, "+"},           {188, ","},         {189, "-"},
        {190, "."},           {191, "/"},           {219, "["},         {220, "\\"},
        {221, "]"},           {222, "'"},           {93, "Property"},   {1, "Left Button"},
        {2, "Right Button"},  {4, "Middle Button"},
    };
    // The pad's buttons and stick directions (0xC3 to 0xDA), named as the pad shows them.
    static constexpr const char* kPadNames[] = {
        "Pad A",       "Pad B",        "Pad X",         "Pad Y",       "Pad RB",
        "Pad LB",      "Pad LT",       "Pad RT",        "Pad Up",      "Pad Down",
        "Pad Left",    "Pad Right",    "Pad Start",     "Pad Back",    "Pad L Stick",
        "Pad R Stick", "Stick Up",     "Stick Down",    "Stick Right", "Stick Left",
        "R Stick Up",  "R Stick Down", "R Stick Right", "R Stick Left"};
    // Twenty-four consecutive codes starting at the first pad code, named in the array's order.
    for (int i = 0; i < 24; ++i) n[plat::VK_GAMEPAD_A + i] = kPadNames[i];
    // Codes 96 to 105 become "NumPad 0" to "NumPad 9".
    for (int i = 0; i <= 9; ++i) n[96 + i] = "NumPad " + std::to_string(i);
    // Codes 112 to 135 become "F1" to "F24".
    for (int i = 1; i <= 24; ++i) n[111 + i] = "F" + std::to_string(i);
    return n;
  }();
  return names;
}

}  // namespace

OWndKeys::OWndKeys(OKillWindowButton* owner, std::array<int, Actions>* keys)
    : OKillWindowButton(owner), keys_(keys) {
  // The snapshot that Restore copies back is taken here, at construction, not in Open.
  if (keys_ != nullptr) keysAtOpen_ = *keys_;
}

std::string OWndKeys::KeyName(int code) {
  const auto found = KeyNames().find(code);
  if (found != KeyNames().end()) return found->second;
  // Any code not in the table shows as one character. For example, 65 shows as "A".
  return std::string(1, static_cast<char>(code & 0xFF));
}

bool OWndKeys::Open() {
  // Unlike the help window, a missing heading does not fail Open.
  if (OClip* heading = screens::AddCommonClip(*this, 15, 0, 15, 0)) {
    heading->MoveTo(static_cast<int>((LogicalWidth - heading->Size.W) / 2), 15, 0);
  }
  screens::AddPrototypeButton(*this, 8, 25, 400, screens::TagYes);
  screens::AddPrototypeButton(*this, 9, 125, 400, screens::TagNo);
  if (OButton* byDefault = screens::AddPrototypeButton(*this, 19, 225, 395, TagDefault)) {
    // Re-placed at depth -1, above the other controls.
    byDefault->MoveTo(225, 395, -1);
  }
  for (int row = 0; row < Actions; ++row) {
    // Each row stacks its background clip at 70 + 75 * row, its caption at 75 + 75 * row and its
    // key text at 105 + 75 * row.
    screens::AddCommonClip(*this, 7, 10, FirstRowY + RowHeight * row, 1);
    Captions[row].SetLine(this, BallLetterLine::Centred, CaptionY + RowHeight * row,
                          ActionNames[row], 0);
    KeyTexts[row] =
        screens::AddListText(*this, KeyTextX, KeyTextY + RowHeight * row, 0, KeyTextHeight);
  }
  ShowKeyNames();
  screens::SetTopDragArea(*this);
  return OKillWindowButton::Open();
}

void OWndKeys::ShowKeyNames() {
  if (keys_ == nullptr) return;
  for (int row = 0; row < Actions; ++row) {
    if (OGraph::IsLive(KeyTexts[row])) KeyTexts[row]->SetText(KeyName((*keys_)[row]));
  }
}

bool OWndKeys::DestroyScene() {
  // Captions are plain members, so their lines are cleared here. KeyTexts are nulled so that later
  // IsLive checks skip them.
  for (AStringBStop& caption : Captions) caption.ClearLine();
  KeyTexts.fill(nullptr);
  return OKillWindowButton::DestroyScene();
}

void OWndKeys::OnClose(bool& /*allow*/) {
  if (!answered_) Restore();
  // Marks the window as answered, so a later close or click changes nothing.
  answered_ = true;
}

void OWndKeys::Tick(uint32_t now) {
  if (Capturing) {
    AStringBStop& caption = Captions[CapturedRow];
    const int32_t next = caption.GetTransparency() + FadeStep;
    // Only the captured row's caption fades. Capture resets it to 0 when a code arrives.
    caption.SetTransparency(next >= Opaque ? 0 : next);
  }
  OKillWindowButton::Tick(now);
}

void OWndKeys::OnKeyDown(int key, int32_t x, int32_t y) {
  if (Capturing) {
    if (TakesAsBinding(key)) Capture(key);
    // While capturing, every key is consumed here, whether or not it is taken as the binding.
    return;
  }
  if (PadRowKey(key)) return;
  // Only clicks within the row band (y from 70 up to 370) start a capture. For example, y = 150
  // gives (150 - 70) / 75 = 1, the second row.
  if (key == LeftButton && y >= FirstRowY && y < FirstRowY + RowHeight * Actions) {
    StartCapture((y - FirstRowY) / RowHeight);
    // Recorded after StartCapture, which clears it, so that this same click's double-click partner
    // is refused.
    CaptureClickTime = plat::TimeMs();
  }
  OKillWindowButton::OnKeyDown(key, x, y);
}

bool OWndKeys::TakesAsBinding(int key) const {
  // A wake-up (key 0) is no key, and a held key's auto-repeat is no new press: it would flip
  // the row between two actions sharing the key.
  if (key == 0 || KeyRepeat) return false;
  if (std::find(kReservedKeys.begin(), kReservedKeys.end(), key) != kReservedKeys.end()) {
    return false;
  }
  // The left button is refused only if it comes within the double-click time of the click that
  // started the capture.
  return key != LeftButton || !CaptureClickTime ||
         plat::TimeMs() - *CaptureClickTime > plat::DoubleClickTimeMs();
}

void OWndKeys::StartCapture(int row) {
  Capturing = true;
  CaptureClickTime.reset();
  CapturedRow = row;
  // The empty text shows the row is waiting for a key.
  if (OGraph::IsLive(KeyTexts[row])) KeyTexts[row]->SetText("");
  Redraw();
}

void OWndKeys::Capture(int key) {
  Capturing = false;
  if (keys_ != nullptr) (*keys_)[CapturedRow] = key;
  // Puts the faded caption back before CapturedRow can move to another row.
  Captions[CapturedRow].SetTransparency(0);
  if (OGraph::IsLive(KeyTexts[CapturedRow])) KeyTexts[CapturedRow]->SetText(KeyName(key));
  // The action that had this key before loses it and is asked for a new one.
  for (int row = 0; keys_ != nullptr && row < Actions; ++row) {
    if (row != CapturedRow && (*keys_)[row] == key) {
      // The other row keeps the same code until its own capture ends. StartCapture clears the
      // click time, so a left click is accepted at once there.
      StartCapture(row);
      return;
    }
  }
  Redraw();
}

void OWndKeys::OnCommand(OControl* sender, uint16_t code) {
  if (code != NotifyClick || !OGraph::IsLive(sender) || answered_) return;
  switch (sender->Tag) {
    case screens::TagYes:
      break;
    case screens::TagNo:
      Restore();
      break;
    case TagDefault:
      // Overwrites the codes in place and returns before answered_ is set, so the window stays
      // open and Cancel still restores the snapshot.
      if (keys_ != nullptr) std::copy(DefaultKeys.begin(), DefaultKeys.end(), keys_->begin());
      ShowKeyNames();
      return;
    default:
      return;
  }
  answered_ = true;
  IgnoreCommands = true;
  screens::PostClose(*this);
}

void OWndKeys::Restore() {
  // Without a codes array there is nothing to put back.
  if (keys_ != nullptr) *keys_ = keysAtOpen_;
}
