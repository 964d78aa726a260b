#include "engine/Ograph.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/Owindow.h"
#include "graphics/Oclip.h"

namespace {

// Never destroyed: objects that outlive static destruction (persistent templates) may still
// ask about liveness while the program ends.
std::set<const OGraph*>& Registry() {
  static auto* registry = new std::set<const OGraph*>;
  return *registry;
}

// Counts ended objects; relaxed is enough, as every use of the registry is synchronised.
std::atomic<uint64_t> ended = 0;

// Pointers found live, each in the one slot its address picks; an object leaving the registry
// clears its slot. A game asks about the same few hundred objects every tick, and a walk down the
// registry's tree for each was the largest cost of a playing game. The table is several times
// larger than a game's live objects and spreads neighbouring addresses (Fibonacci hashing), so
// that two objects asked about every tick seldom share a slot and push each other out. The slots
// need the same synchronisation as the registry itself; atomics keep two readers from racing on
// a slot.
constexpr unsigned kKnownLiveBits = 13;
std::array<std::atomic<const OGraph*>, std::size_t{1} << kKnownLiveBits> knownLive{};

std::atomic<const OGraph*>& SlotOf(const OGraph* object) {
  const auto bits = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(object) >> 4);
  return knownLive[(bits * 0x9E3779B97F4A7C15ULL) >> (64 - kKnownLiveBits)];
}

constexpr double kMinVelocity = 0.000001;

// Children of clips and groups are the only children there are; other parents have no list.
void RemoveFromParent(OGraph* parent, OGraph* child) {
  if (auto* clip = dynamic_cast<OClip*>(parent)) clip->RemoveChild(child);
}

}  // namespace

OGraph::OGraph() {
  Registry().insert(this);
}

OGraph::~OGraph() {
  Registry().erase(this);
  const OGraph* self = this;
  SlotOf(this).compare_exchange_strong(self, nullptr, std::memory_order_relaxed);
  ended.fetch_add(1, std::memory_order_relaxed);
}

void OGraph::Release() {}

void OGraph::SetPersistent(bool keep) {
  Persistent = keep;
}

void OGraph::SetParent(OGraph* parent) {
  if (parent == Parent) return;
  OGraph* old = LiveParent();
  if (old != nullptr && (old->State & Dying) == 0) {
    // Cleared first, so that the old parent's own detaching of this child finds nothing to do.
    Parent = nullptr;
    RemoveFromParent(old, this);
  }
  Parent = IsLive(parent) ? parent : nullptr;
  Position = Offset;
  if (Parent != nullptr) {
    Position.X += Parent->Position.X;
    Position.Y += Parent->Position.Y;
    Position.Z += Parent->Position.Z;
  }
  Align();
}

void OGraph::SetWindow(OWindow* window) {
  OWindow* old = Window;
  if (old != nullptr && old != window && !old->Closing) {
    // Forgotten before the window is told, so that the window's detaching call back into
    // SetWindow finds nothing left to do.
    Window = nullptr;
    old->RemoveObject(this);
  }
  Window = window;
  Position = Offset;
  for (OGraph* p = LiveParent(); p != nullptr; p = p->LiveParent()) {
    Position.X += p->Offset.X;
    Position.Y += p->Offset.Y;
    Position.Z += p->Offset.Z;
  }
  if (Window == nullptr) return;
  Align();
  if (Window != nullptr && Visible) InvalidateArea(this, false, OwnArea());
}

OGraph* OGraph::Clone() {
  return nullptr;
}

void OGraph::MoveBy(double dx, double dy, double dz) {
  MoveTo(Offset.X + dx, Offset.Y + dy, Offset.Z + dz);
}

bool OGraph::MoveTo(double x, double y, double z) {
  Position.X += x - Offset.X;
  Position.Y += y - Offset.Y;
  Position.Z += z - Offset.Z;
  Offset = {x, y, z};
  Align();
  return true;
}

bool OGraph::SetSize(double w, double h, double d) {
  Size = {w, h, d};
  Align();
  return true;
}

bool OGraph::FollowParent(double, double, double) {
  FollowParentPosition();
  return true;
}

bool OGraph::LoadFile(const std::string&) {
  return false;
}

bool OGraph::Load(std::istream&, int) {
  return false;
}

void OGraph::Tick(uint32_t time) {
  const bool moves = std::fabs(Velocity.VY) > kMinVelocity ||
                     std::fabs(Velocity.VZ) > kMinVelocity ||
                     (std::fabs(Velocity.VX) > kMinVelocity && LastTick != 0);
  if (moves) MoveBy(Velocity.VX, Velocity.VY, Velocity.VZ);
  LastTick = time;
}

void OGraph::Draw(const Area& area) {
  Area clipped = area;
  ClipArea(clipped);
}

void OGraph::SetVisible(bool visible) {
  Visible = visible;
}

void OGraph::SetTransparency(int level) {
  Transparency = level;
}

void OGraph::InvalidateArea(OGraph* object, bool hiding, const Area& area) {
  if (object == nullptr) return;
  Area clipped = area;
  ClipArea(clipped);
  if (clipped.IsEmpty()) return;
  if (OGraph* parent = LiveParent()) {
    parent->InvalidateArea(object, hiding, clipped);
  } else if (Window != nullptr) {
    Window->InvalidateArea(this, object, hiding, clipped);
  }
}

bool OGraph::IsLive(const OGraph* object) {
  if (object == nullptr) return false;
  std::atomic<const OGraph*>& slot = SlotOf(object);
  if (slot.load(std::memory_order_relaxed) == object) return true;
  if (!Registry().contains(object)) return false;
  slot.store(object, std::memory_order_relaxed);
  return true;
}

std::size_t OGraph::LiveCount() {
  return Registry().size();
}

uint64_t OGraph::EndedCount() {
  return ended.load(std::memory_order_relaxed);
}

void OGraph::Destroy() {
  // A second Destroy while the first runs (a frame command reached during teardown) must not
  // delete the object under the first.
  if ((State & Dying) != 0) return;
  if (Persistent || ShareCount > 0) {
    OGraph* parent = LiveParent();
    const bool orphaned = parent != nullptr && (parent->State & Dying) != 0;
    if (orphaned) {
      SetVisible(false);
      Parent = nullptr;
    }
    // The object outlives what it was shown in: a window that is closing (its scene is being
    // destroyed) or a parent that is going away. Keeping the window link would leave the object
    // pointing at a freed window once the window is deleted.
    if (Window != nullptr && (orphaned || Window->Closing)) SetWindow(nullptr);
    return;
  }
  State |= Dying;
  SetVisible(false);
  if (OGraph* parent = LiveParent(); parent != nullptr && (parent->State & Dying) == 0) {
    RemoveFromParent(parent, this);
  }
  Release();
  if (Window != nullptr) SetWindow(nullptr);
  if (IsLive(Source)) {
    OGraph* source = Source;
    Source = nullptr;
    --source->ShareCount;
    source->Destroy();
  }
  Source = nullptr;
  delete this;
}

void OGraph::SetVelocity(double vx, double vy, double vz) {
  Velocity = {vx, vy, vz};
}

bool OGraph::CopyFrom(OGraph* model) {
  Release();
  if (model == nullptr || ShareCount > 0) return false;
  // Clones of clones share the first object's content.
  OGraph* source = IsLive(model->Source) ? model->Source : model;
  Source = source;
  ++source->ShareCount;
  MoveTo(source->Offset.X, source->Offset.Y, source->Offset.Z);
  SetSize(source->Size.W, source->Size.H, source->Size.D);
  SetVisible(source->Visible);
  Transparency = source->Transparency;
  Params = model->Params;
  AlignFlags = model->AlignFlags;
  return true;
}

void OGraph::Align() {
  if (AlignFlags == 0 || (State & (Aligning | Dying)) != 0) return;
  State |= Aligning;
  const OGraph* parent = LiveParent();
  const bool hasReference = parent != nullptr || Window != nullptr;
  const double referenceW = parent ? parent->Size.W : Window ? Window->LogicalWidth : 0;
  const double referenceH = parent ? parent->Size.H : Window ? Window->LogicalHeight : 0;
  double x = Offset.X;
  double y = Offset.Y;
  if (AlignFlags & AlignLeft) x = 0;
  if ((AlignFlags & AlignRight) && hasReference) {
    x = (AlignFlags & AlignLeft) ? (referenceW - Size.W) / 2 : referenceW - Size.W;
  }
  if (AlignFlags & AlignTop) y = 0;
  if ((AlignFlags & AlignBottom) && hasReference) {
    y = (AlignFlags & AlignTop) ? (referenceH - Size.H) / 2 : referenceH - Size.H;
  }
  if (x != Offset.X || y != Offset.Y) MoveTo(x, y, Offset.Z);
  State &= ~Aligning;
}

void OGraph::ClipArea(Area& area) const {
  for (const OGraph* object = this; object != nullptr; object = object->LiveParent()) {
    const double x = EngineRound(object->Position.X);
    const double y = EngineRound(object->Position.Y);
    const double w = EngineRound(object->Size.W);
    const double h = EngineRound(object->Size.H);
    const Area rounded = RoundArea(area);
    area.left = std::max(rounded.left, x);
    area.top = std::max(rounded.top, y);
    area.right = std::min(x + w, rounded.right);
    area.bottom = std::min(y + h, rounded.bottom);
    if (object->LiveParent() == nullptr && object->Window != nullptr) {
      const OWindow* window = object->Window;
      area.left = std::max(area.left, 0.0);
      area.top = std::max(area.top, 0.0);
      area.right = std::min(area.right, window->LogicalWidth);
      area.bottom = std::min(area.bottom, window->LogicalHeight);
    }
  }
}

Area OGraph::OwnArea() const {
  return {Position.X, Position.Y, Position.X + Size.W, Position.Y + Size.H};
}

OGraph* OGraph::LiveParent() const {
  return IsLive(Parent) ? Parent : nullptr;
}

void OGraph::FollowParentPosition() {
  const OGraph* parent = LiveParent();
  if (parent == nullptr) return;
  Position.X = parent->Position.X + Offset.X;
  Position.Y = parent->Position.Y + Offset.Y;
  // Depth follows the same rule as SetParent: the parent's depth plus the own offset.
  Position.Z = parent->Position.Z + Offset.Z;
}

bool OGraphNotify::operator<(const OGraphNotify& other) const {
  return std::less<OGraph*>{}(Object, other.Object);
}
