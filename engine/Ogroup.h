#pragma once
// OGroup: a clip whose children are all shown at once (the members of a composite object, such
// as the parts of a control) instead of one at a time as frames.

#include <cstdint>

#include "graphics/Oclip.h"

class OGroup : public OClip {
 public:
  OGroup() = default;

 protected:
  ~OGroup() override = default;

 public:
  OGroup* Clone() override;
  void SetWindow(OWindow* window) override;
  void Tick(uint32_t time) override;
  void Draw(const Area& area) override;
  void SetVisible(bool visible) override;
  void AddChild(OGraph* child) override;

 protected:
  // Copies this group's placement, settings and clones of its members into `copy`.
  void CopyGroupInto(OGroup* copy);
};
