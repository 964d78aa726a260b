#pragma once
// OGraph: the base of every scene object (clips, bitmaps, text, groups, controls, balls).
//
// Every live object is in one global registry so that any holder of a pointer can ask IsLive
// before using it. Objects are created with new and disposed of only through Destroy, which
// detaches them, releases shared content and honours the keep flag; the destructor is protected
// so that a plain delete from outside does not compile.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "engine/Area.h"

class OWindow;

struct Vec3 {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

struct Extent3 {
  double W = 0;
  double H = 0;
  double D = 0;
};

struct Velocity3 {
  double VX = 0;
  double VY = 0;
  double VZ = 0;
};

class OGraph {
 public:
  // State bits.
  static constexpr uint32_t Dying = 2;     // set at the start of Destroy
  static constexpr uint32_t Aligning = 4;  // set while Align runs

  // AlignFlags bits; both bits of an axis centre the object on it.
  static constexpr uint8_t AlignLeft = 1;
  static constexpr uint8_t AlignRight = 2;
  static constexpr uint8_t AlignTop = 4;
  static constexpr uint8_t AlignBottom = 8;

  OGraph();
  OGraph(const OGraph&) = delete;
  OGraph& operator=(const OGraph&) = delete;

  // ---- Virtual operations, in slot order -------------------------------------------------
 protected:
  virtual ~OGraph();

 public:
  // Frees the object's content (frames, pixels, text); the base holds none.
  virtual void Release();
  virtual void SetPersistent(bool keep);
  virtual void SetParent(OGraph* parent);
  virtual void SetWindow(OWindow* window);
  // A new object sharing this one's content, or null when the class cannot be cloned.
  virtual OGraph* Clone();
  virtual void MoveBy(double dx, double dy, double dz);
  // Moves to an offset from the parent (from the window for a top-level object).
  virtual bool MoveTo(double x, double y, double z);
  virtual bool SetSize(double w, double h, double d);
  // Called after the parent moved by (dx, dy, dz).
  virtual bool FollowParent(double dx, double dy, double dz);
  virtual bool LoadFile(const std::string& path);
  // Reads the object from the stream's current position; byteCount may be -1 (unknown).
  virtual bool Load(std::istream& stream, int byteCount);
  virtual void Tick(uint32_t time);
  virtual void Draw(const Area& area);
  virtual void SetVisible(bool visible);
  virtual void SetTransparency(int level);
  // Reports that `object` (this or a descendant) leaves (hiding) or now shows in `area`.
  virtual void InvalidateArea(OGraph* object, bool hiding, const Area& area);

  // ---- Non-virtual operations ------------------------------------------------------------
  static bool IsLive(const OGraph* object);
  // Number of live objects; lets tests and tools check that nothing was leaked.
  static std::size_t LiveCount();
  // How many objects have ended so far. While it stands still, every pointer found live earlier
  // is live still, so a holder that checked a whole list may skip the registry until it moves.
  static uint64_t EndedCount();

  // The only way to dispose of an object: a persistent or shared object survives.
  void Destroy();
  OGraph* GetParent() const { return Parent; }
  void SetVelocity(double vx, double vy, double vz);
  // Turns this object into a clone of `model`; false when the model is null or this object's
  // own content is shared.
  bool CopyFrom(OGraph* model);
  void Align();
  // Narrows `area` to this object, its ancestors and the window's client area, in whole pixels.
  void ClipArea(Area& area) const;

  // ---- Fields, in declared order ---------------------------------------------------------
  bool Persistent = false;
  OWindow* Window = nullptr;
  OGraph* Parent = nullptr;
  uint32_t LastTick = 0;
  int32_t Order = 0;
  int32_t ShareCount = 0;
  std::vector<int32_t> Params;
  uint32_t State = 0;
  uint8_t AlignFlags = 0;
  // When the object joined its window's lists, counted per window, controls after every plain
  // object. Unlike Order it never changes while the object stays: the roots' drawing order at
  // equal depth.
  uint64_t Registration = 0;
  Vec3 Position;
  Vec3 Offset;
  Extent3 Size;
  Velocity3 Velocity;
  bool Visible = true;
  int32_t Transparency = 0;
  int32_t Tag = 0;
  OGraph* Source = nullptr;

  // The object's own area: Position to Position + Size.
  Area OwnArea() const;
  // A live parent, or null when the link is dead.
  OGraph* LiveParent() const;

 protected:
  // The OGraph placement step of FollowParent, without any redraw records.
  void FollowParentPosition();
};

// The record by which a change reaches a window. Records compare by the identity of Object
// alone, so a window's display set holds at most one record per object.
struct OGraphNotify {
  OGraph* Root = nullptr;
  int32_t RootOrder = 0;
  OGraph* Object = nullptr;
  ::Area Area;
  double Depth = 0;
  bool Hiding = false;
  uint64_t RootRegistration = 0;  // the root's Registration: what equal depths are drawn by

  bool operator<(const OGraphNotify& other) const;
};
