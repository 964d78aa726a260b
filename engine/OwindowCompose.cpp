// Composition: change records become non-overlapping dirty rectangles, which are cleared to the
// background, redrawn back to front and presented, and nothing else.

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/EngineGlobals.h"
#include "engine/Owindow.h"

namespace {

plat::Rect ToRect(const Area& area) {
  const Area r = RoundArea(area);
  return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right),
          static_cast<int>(r.bottom)};
}

bool Overlap(const plat::Rect& d, const plat::Rect& e) {
  return d.top < e.bottom && d.right > e.left && d.bottom > e.top && d.left < e.right;
}

// Appends what remains of `piece` outside `existing`, in the order top band, right band, bottom
// band, left band.
void SplitAround(plat::Rect p, const plat::Rect& e, std::vector<plat::Rect>& out) {
  if (p.top >= e.bottom || e.left >= p.right || e.top >= p.bottom || p.left >= e.right) {
    out.push_back(p);
    return;
  }
  if (p.top < e.top) {
    out.push_back({p.left, p.top, p.right, e.top});
    p.top = e.top;
  }
  if (e.right < p.right) {
    out.push_back({e.right, p.top, p.right, p.bottom});
    p.right = e.right;
  }
  if (e.bottom < p.bottom) {
    out.push_back({p.left, e.bottom, p.right, p.bottom});
    p.bottom = e.bottom;
  }
  if (p.left < e.left) out.push_back({p.left, p.top, e.left, p.bottom});
}

std::vector<uint8_t> MakeBackgroundRow(const std::array<uint8_t, 3>& pixel, int stride) {
  std::vector<uint8_t> row(static_cast<size_t>(stride) + 3);
  for (size_t i = 0; i < row.size(); ++i) row[i] = pixel[i % 3];
  return row;
}

}  // namespace

void OWindow::InvalidateArea(OGraph* root, OGraph* object, bool hiding, const Area& area) {
  const Area rounded = RoundArea(area);
  if (rounded.IsEmpty()) return;
  OGraphNotify record;
  record.Root = root;
  record.RootOrder = root != nullptr ? root->Order : 0;
  record.RootRegistration = root != nullptr ? root->Registration : 0;
  record.Object = object;
  record.Area = rounded;
  record.Depth = object != nullptr ? object->Position.Z : 0;
  record.Hiding = hiding;
  Pending.push_back(record);
}

void OWindow::AddDirtyRect(const Area& area) {
  AddWithoutOverlap(DirtyRects, ToRect(area));
}

void OWindow::AddWithoutOverlap(std::vector<plat::Rect>& rects, const plat::Rect& added) {
  if (added.left >= added.right || added.top >= added.bottom) return;
  if (rects.empty()) {
    rects.push_back(added);
    return;
  }
  std::vector<plat::Rect> pieces{added};
  std::vector<plat::Rect> next;
  for (const plat::Rect& existing : rects) {
    next.clear();
    for (const plat::Rect& piece : pieces) SplitAround(piece, existing, next);
    pieces.swap(next);
    if (pieces.empty()) return;
  }
  rects.insert(rects.end(), pieces.begin(), pieces.end());
}

bool OWindow::ScaledMode() const {
  return ClientWidth != LogicalWidth || ClientHeight != LogicalHeight;
}

plat::FrameBuffer& OWindow::DrawBuffer() {
  return ScaledMode() && !ScaledBuffer.Empty() ? ScaledBuffer : FrameBuffer;
}

plat::Rect OWindow::ToBufferRect(const plat::Rect& logical) const {
  if (!ScaledMode()) return logical;
  return {EngineRound(logical.left * ScaleX), EngineRound(logical.top * ScaleY),
          EngineRound(logical.right * ScaleX), EngineRound(logical.bottom * ScaleY)};
}

void OWindow::ClearRect(const plat::Rect& rect) {
  const bool scaled = ScaledMode() && !ScaledBuffer.Empty();
  plat::FrameBuffer& buffer = scaled ? ScaledBuffer : FrameBuffer;
  const std::vector<uint8_t>& row = scaled ? ScaledBackgroundRow : BackgroundRow;
  if (buffer.Empty() || row.empty()) return;
  const plat::Rect r = ToBufferRect(rect);
  const int left = std::max(r.left, 0);
  const int top = std::max(r.top, 0);
  const int bottom = std::min(r.bottom, buffer.height);
  const int bytes = (std::min(buffer.width, r.right) - left) * 3;
  if (bytes <= 0) return;
  for (int y = top; y < bottom; ++y) {
    std::memcpy(buffer.Row(y) + left * 3, row.data() + left * 3, static_cast<size_t>(bytes));
  }
}

std::vector<OGraphNotify> OWindow::CondensePending() {
  // The first and the last record of each object, in the order the objects first appear.
  struct Span {
    size_t first, last;
  };
  std::vector<Span> spans;
  std::unordered_map<OGraph*, size_t> slotOf;
  slotOf.reserve(Pending.size());
  for (size_t i = 0; i < Pending.size(); ++i) {
    if (Pending[i].Object == nullptr) continue;
    auto [it, inserted] = slotOf.try_emplace(Pending[i].Object, spans.size());
    if (inserted) {
      spans.push_back({i, i});
    } else {
      spans[it->second].last = i;
    }
  }
  std::vector<OGraphNotify> condensed;
  for (const Span& span : spans) {
    const OGraphNotify& first = Pending[span.first];
    const OGraphNotify& last = Pending[span.last];
    if (first.Area == last.Area && first.Hiding == last.Hiding) {
      condensed.push_back(first);
    } else if (first.Hiding && !last.Hiding) {
      condensed.push_back(first);
      condensed.push_back(last);
    } else if (first.Hiding) {
      condensed.push_back(first);
    } else if (!last.Hiding) {
      condensed.push_back(last);
    }
    // Shown and hidden again within the frame: nothing to repaint.
  }
  return condensed;
}

void OWindow::ApplyToDisplay(const std::vector<OGraphNotify>& changes) {
  for (const OGraphNotify& change : changes) {
    if (change.Hiding) {
      Display.erase(change);
    } else {
      Display.insert(change);
    }
    AddDirtyRect(change.Area);
  }
}

std::vector<OGraphNotify> OWindow::DrawingOrder() const {
  // Sorting only what is drawn keeps the order of those records: the sort is stable.
  std::vector<OGraphNotify> order;
  for (const OGraphNotify& record : Display) {
    const plat::Rect shown = ToRect(record.Area);
    if (std::ranges::any_of(DirtyRects, [&](const plat::Rect& d) { return Overlap(d, shown); })) {
      order.push_back(record);
    }
  }
  // Equal depths go in the order the roots stand in the lists now, which is the order they
  // joined them. The Order a record took when it was made goes stale once an earlier object
  // leaves and the later ones move up; a new root could then share it with an older one, and
  // the tie would fall to memory addresses.
  std::stable_sort(order.begin(), order.end(), [](const OGraphNotify& a, const OGraphNotify& b) {
    if (a.Depth != b.Depth) return a.Depth > b.Depth;
    return a.RootRegistration < b.RootRegistration;
  });
  return order;
}

void OWindow::Redraw(bool full) {
  std::lock_guard lock(EngineLock);
  if (Closing) return;
  if (full) AddDirtyRect({0, 0, LogicalWidth, LogicalHeight});
  const std::vector<OGraphNotify> changes = CondensePending();
  Pending.clear();
  if (changes.empty() && DirtyRects.empty()) return;
  ApplyToDisplay(changes);
  // A record can outlive its object (a frame destroyed with its clip); such a record is dropped.
  // Records join only from live objects, so while nothing has ended none needs looking up.
  if (OGraph::EndedCount() != DisplayLiveAt) {
    std::erase_if(Display, [](const OGraphNotify& r) { return !OGraph::IsLive(r.Object); });
    DisplayLiveAt = OGraph::EndedCount();
  }
  const std::vector<OGraphNotify> order = DrawingOrder();
  std::vector<plat::Rect> shown(order.size());
  std::transform(order.begin(), order.end(), shown.begin(),
                 [](const OGraphNotify& r) { return ToRect(r.Area); });
  for (const plat::Rect& dirty : DirtyRects) {
    ClearRect(dirty);
    const Area area{static_cast<double>(dirty.left), static_cast<double>(dirty.top),
                    static_cast<double>(dirty.right), static_cast<double>(dirty.bottom)};
    for (size_t i = 0; i < order.size(); ++i) {
      if (Overlap(dirty, shown[i])) order[i].Object->Draw(area);
    }
  }
  PresentDirty();
  DirtyRects.clear();
}

void OWindow::ResizeBuffers() {
  const plat::Rect client = plat::GetClientRect(Handle);
  const plat::Rect outer = plat::GetWindowRect(Handle);
  ClientWidth = client.Width();
  ClientHeight = client.Height();
  OuterWidth = outer.Width();
  OuterHeight = outer.Height();
  ScaleX = ClientWidth / LogicalWidth;
  ScaleY = ClientHeight / LogicalHeight;
  // Until the first resize the scaled buffer's size is the logical size.
  const int width = ScaledBuffer.Empty() ? static_cast<int>(LogicalWidth) : ScaledBuffer.width;
  const int height = ScaledBuffer.Empty() ? static_cast<int>(LogicalHeight) : ScaledBuffer.height;
  if (ClientWidth != width || ClientHeight != height) {
    ScaledBuffer.Create(ClientWidth, ClientHeight);
    ScaledBackgroundRow = MakeBackgroundRow(BackgroundPixel, ScaledBuffer.stride);
  }
  Redraw(true);
}

void OWindow::Paint() {
  if (DrawingOpen) {
    Redraw(true);
  } else if (!FrameBuffer.Empty() && Handle != nullptr) {
    plat::PresentStretched(Handle, FrameBuffer);
  }
}
