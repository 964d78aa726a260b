#pragma once
// OClip: the animated sprite. It owns an ordered list of children (for a loaded clip, one
// bitmap per frame), draws only the current one, steps frames by time at its FrameRate and runs
// the command words each frame carries when it is entered. Groups and controls reuse the child
// list for their members.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ograph.h"

class OClip : public OGraph {
 public:
  // Frame command words.
  static constexpr int32_t CmdStop = 1;
  static constexpr int32_t CmdDestroy = 2;
  static constexpr int32_t CmdGoto = 3;         // followed by a frame index
  static constexpr int32_t CmdGotoAndStop = 4;  // followed by a frame index

  OClip() = default;

  // ---- Overrides of the OGraph slots -----------------------------------------------------
 protected:
  ~OClip() override;

 public:
  void Release() override;
  void SetPersistent(bool keep) override;
  void SetParent(OGraph* parent) override;
  void SetWindow(OWindow* window) override;
  OClip* Clone() override;
  bool MoveTo(double x, double y, double z) override;
  bool FollowParent(double dx, double dy, double dz) override;
  // Reads a clip file; the name is placed beside the program unless it is absolute.
  bool LoadFile(const std::string& path) override;
  // Reads a clip from the stream's current position; the byte count is not used.
  bool Load(std::istream& stream, int byteCount) override;
  void Tick(uint32_t time) override;
  void Draw(const Area& area) override;
  void SetVisible(bool visible) override;
  void SetTransparency(int level) override;
  void InvalidateArea(OGraph* object, bool hiding, const Area& area) override;

  // ---- Slots added by OClip --------------------------------------------------------------
  virtual void AddChild(OGraph* child);
  virtual void RemoveChild(OGraph* child);

  // ---- Non-virtual operations ------------------------------------------------------------
  // Goes to a frame: with show false only the next step's target changes.
  void SetFrame(int index, bool show);
  void GotoAndStop(int index, bool now);
  void RunFrameCommands();
  // The child drawn now, or null when CurrentFrame names no child.
  OGraph* CurrentChild() const;

  // ---- Fields, in declared order ---------------------------------------------------------
  uint32_t TickTime = 0;
  uint32_t FrameTime = 0;
  std::vector<OGraph*> Children;
  int CurrentFrame = 0;
  int NextFrame = -1;
  std::vector<int32_t> PendingCommands;
  int ChildCount = 0;
  bool Stopped = false;
  int FrameRate = 0;

 protected:
  bool IsFrame(int index) const { return index >= 0 && index < ChildCount; }
  // Makes `copy` a clone of this clip, for Clone of this class and of the game's clip classes:
  // placement and settings, the frame rate and frames of the clip whose content it shares, and
  // the frame shown. False when the copy is shared by others and cannot become a clone.
  bool CopyClipInto(OClip* copy);

 private:
  void FollowChildren(double dx, double dy, double dz);
  // Makes `index` the current frame, shown, with the other frame hidden.
  void ShowOnly(int index);
  // Enters a frame as SetFrame (index, true) does; false when its commands destroyed the clip.
  bool EnterFrame(int index);
  // RunFrameCommands; false when a Destroy command deleted the clip.
  bool ExecuteFrameCommands();
  bool ExecuteCommands(const std::vector<int32_t>& words);
};
