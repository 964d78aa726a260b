#pragma once
// OButton: the push button. Three state clips (normal, hover, pressed) are cut from the frames
// of one clip file, and a caption group holds its text. Every dialog button is a clone of a
// prototype built at start-up; screens only clone, place and tag them.

#include <cstdint>
#include <optional>
#include <string>

#include "controls/Ocontrol.h"

class OClip;
class OGroup;
class OText;

class OButton : public OControl {
 public:
  static constexpr int CaptionFontHeight = 20;
  static constexpr int CaptionFontWeight = 400;
  static constexpr double DefaultWidth = 60;
  static constexpr double DefaultHeight = 30;
  static constexpr double CaptionInset = 6;

  // The clip file's frames from `normalFrame` up to `hoverFrame` show the normal state, those
  // from `hoverFrame` to `pressedFrame` the hover state and the rest the pressed state. A file
  // that cannot be read gives a 60 x 30 button with one empty frame in every state.
  OButton(const std::string& caption, const std::string& clipFile, int normalFrame, int hoverFrame,
          int pressedFrame, bool focusable);

 protected:
  ~OButton() override = default;

 public:
  void Release() override;
  OButton* Clone() override;
  void InvalidateArea(OGraph* object, bool hiding, const Area& area) override;
  void SetText(const std::string& text) override;
  void SetFont(const FontDesc& font) override;
  std::optional<std::string> GetText() override;
  void UpdateState() override;

  // ---- Fields, in declared order (children 0 to 3, in this order) ------------------------
  OClip* NormalClip = nullptr;
  OClip* HoverClip = nullptr;
  OClip* PressedClip = nullptr;
  OGroup* Caption = nullptr;

 protected:
  // The caption's text object, or null.
  OText* CaptionText() const;
  // Takes the first four children as the members, as a clone's copied children stand.
  void TakeMembers();

 private:
  void BuildStateClips(const std::string& clipFile, int normalFrame, int hoverFrame,
                       int pressedFrame);
  void BuildCaption(const std::string& caption);
  OClip* PickStateClip() const;
};
