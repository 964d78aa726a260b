/*
 * Checks OGraph, the base scene object: its live registry, destruction with persistent objects and
 * shared clones, parent links and alignment, area clipping, and movement on Tick. It also checks
 * the EngineRound and RoundArea helpers. Probe counts Release calls and deletions. OGraphTest
 * keeps every probe it makes; TearDown ends any still live and checks that the live count is back
 * where it started. The window tests attach TestBox objects to a 200 by 100 window and inspect its
 * Pending records, Objects and Display.
 */
#include "engine/Ograph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "engine/Rounding.h"
#include "engine/WindowFixture.h"

namespace {

// A plain scene object that counts what happens to it.
class Probe : public OGraph {
 public:
  // Counts destructor calls across all probes; it is static, so SetUp resets it for each test.
  static inline int deleted = 0;
  int releases = 0;

  // Counts calls instead of freeing anything, so tests can see when content was released.
  void Release() override { ++releases; }

 protected:
  // Protected, so probes end through Destroy rather than delete.
  ~Probe() override { ++deleted; }
};

class OGraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Probe::deleted = 0;
    liveBefore = OGraph::LiveCount();
  }
  void TearDown() override {
    for (OGraph* object : made) {
      if (OGraph::IsLive(object)) {
        // Clearing Persistent and ShareCount lets Destroy actually delete objects a test kept
        // alive or left shared.
        object->Persistent = false;
        object->ShareCount = 0;
        object->Destroy();
      }
    }
    // The live count must return to its value before the test, so no object the test made is left
    // behind.
    EXPECT_EQ(OGraph::LiveCount(), liveBefore);
  }
  Probe* Make() {
    auto* probe = new Probe;
    made.push_back(probe);
    return probe;
  }
  // Places and sizes a probe in one step, with Z always 0.
  Probe* MakeAt(double x, double y, double w, double h) {
    Probe* probe = Make();
    probe->MoveTo(x, y, 0);
    probe->SetSize(w, h, 0);
    return probe;
  }

  std::vector<OGraph*> made;
  size_t liveBefore = 0;
};

// Rounds to the nearest integer but sends exact halves toward zero: 2.5 gives 2 and -2.5 gives -2,
// while 2.6 gives 3.
TEST(EngineRound, NearestWithHalvesTowardZero) {
  const struct {
    double in;
    int out;
  } cases[] = {{2.5, 2},  {2.6, 3},   {-2.5, -2}, {-2.6, -3}, {0.5, 0},   {-0.5, 0},
               {1.5, 1},  {-1.5, -1}, {2.4, 2},   {-2.4, -2}, {3.0, 3},   {-3.0, -3},
               {0.49, 0}, {10.5, 10}, {20.5, 20}, {10.6, 11}, {20.6, 21}, {0.0, 0}};
  for (const auto& c : cases) EXPECT_EQ(EngineRound(c.in), c.out) << c.in;
}

// NaN gives 0, and values beyond int range, infinity included, clamp at the int limits.
TEST(EngineRound, OutOfRangeValuesStayDefined) {
  EXPECT_EQ(EngineRound(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(EngineRound(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(EngineRound(-1e300), std::numeric_limits<int>::min());
  EXPECT_EQ(EngineRound(std::numeric_limits<double>::infinity()), std::numeric_limits<int>::max());
}

// RoundArea rounds the left and top edges and the width and height, then rebuilds right and bottom
// from them: 10.5..20.5 becomes 10 plus width 10, so 10..20.
TEST(RoundArea, KeepsTheRoundedSizeWherever) {
  EXPECT_EQ(RoundArea({10.5, 10.5, 20.5, 20.5}), (Area{10, 10, 20, 20}));
  EXPECT_EQ(RoundArea({10.6, 10.6, 20.6, 20.6}), (Area{11, 11, 21, 21}));
  // Width 10.4 rounds to 10 from a left edge of 0.6 -> 1: right is 11, not round(11.0).
  EXPECT_EQ(RoundArea({0.6, 0, 11.0, 1}), (Area{1, 0, 11, 1}));
}

// A new probe is live and visible, with every other field zero or null; the base Clone returns
// null and LoadFile fails.
TEST_F(OGraphTest, NewObjectIsRegisteredVisibleAndZero) {
  Probe* p = Make();
  EXPECT_TRUE(OGraph::IsLive(p));
  EXPECT_EQ(OGraph::LiveCount(), liveBefore + 1);
  EXPECT_TRUE(p->Visible);
  EXPECT_FALSE(p->Persistent);
  EXPECT_EQ(p->Window, nullptr);
  EXPECT_EQ(p->Parent, nullptr);
  EXPECT_EQ(p->Source, nullptr);
  EXPECT_EQ(p->LastTick, 0u);
  EXPECT_EQ(p->ShareCount, 0);
  EXPECT_EQ(p->State, 0u);
  EXPECT_EQ(p->AlignFlags, 0);
  EXPECT_TRUE(p->Params.empty());
  EXPECT_EQ(p->Position.X, 0);
  EXPECT_EQ(p->Size.W, 0);
  EXPECT_EQ(p->Transparency, 0);
  EXPECT_EQ(p->Clone(), nullptr);
  EXPECT_FALSE(p->LoadFile("anything.clp"));
}

TEST_F(OGraphTest, IsLiveRejectsNullAndStrangers) {
  EXPECT_FALSE(OGraph::IsLive(nullptr));
  int stranger = 0;
  // IsLive answers false for an address that was never registered as an object.
  EXPECT_FALSE(OGraph::IsLive(reinterpret_cast<OGraph*>(&stranger)));
}

TEST_F(OGraphTest, AnObjectAskedAboutBeforeItEndsIsNotLiveAfterOnAnyThread) {
  std::vector<Probe*> probes;
  // Six hundred objects, checked from this thread and from a second one.
  for (int i = 0; i < 600; ++i) probes.push_back(Make());
  const auto allLive = [&] {
    return std::ranges::all_of(probes, [](Probe* p) { return OGraph::IsLive(p); });
  };
  ASSERT_TRUE(allLive());
  bool seenLiveElsewhere = false;
  std::thread([&] { seenLiveElsewhere = allLive(); }).join();
  ASSERT_TRUE(seenLiveElsewhere);

  Probe* ended = probes[300];
  probes.erase(probes.begin() + 300);
  ended->Destroy();
  // After Destroy the ended object is not live on this thread or on a new one, while the rest stay
  // live.
  EXPECT_FALSE(OGraph::IsLive(ended));
  bool endedSeenElsewhere = true;
  std::thread([&] { endedSeenElsewhere = OGraph::IsLive(ended); }).join();
  EXPECT_FALSE(endedSeenElsewhere);
  EXPECT_TRUE(allLive());

  // A new object may take the ended one's place in memory; it is live, the old one was not.
  Probe* next = Make();
  EXPECT_TRUE(OGraph::IsLive(next));
  for (Probe* p : probes) p->Destroy();
  next->Destroy();
  EXPECT_FALSE(OGraph::IsLive(next));
}

TEST_F(OGraphTest, DestroyReleasesAndDeletes) {
  Probe* p = Make();
  // An ordinary object is deleted by Destroy, so the destructor count reaches 1.
  p->Destroy();
  EXPECT_FALSE(OGraph::IsLive(p));
  EXPECT_EQ(Probe::deleted, 1);
}

TEST_F(OGraphTest, PersistentObjectSurvivesDestroy) {
  Probe* p = Make();
  // A persistent object ignores Destroy: it stays live and visible, Release is not called, and no
  // Dying flag is left set.
  p->SetPersistent(true);
  p->Destroy();
  ASSERT_TRUE(OGraph::IsLive(p));
  EXPECT_TRUE(p->Visible);
  EXPECT_EQ(p->releases, 0);
  EXPECT_EQ(p->State & OGraph::Dying, 0u);
}

TEST_F(OGraphTest, PersistentChildOfADyingParentIsHiddenAndLosesItsParent) {
  Probe* parent = Make();
  Probe* child = Make();
  child->SetParent(parent);
  child->SetPersistent(true);
  // Marking the parent Dying by hand makes the persistent child's Destroy hide it and drop the
  // link. The flag is cleared afterwards so TearDown can end the parent.
  parent->State |= OGraph::Dying;
  child->Destroy();
  ASSERT_TRUE(OGraph::IsLive(child));
  EXPECT_FALSE(child->Visible);
  EXPECT_EQ(child->Parent, nullptr);
  parent->State &= ~OGraph::Dying;
}

TEST_F(OGraphTest, PersistentChildOfALivingParentStaysAttached) {
  Probe* parent = Make();
  Probe* child = Make();
  child->SetParent(parent);
  child->SetPersistent(true);
  // With a parent that is not dying, Destroy on a persistent child changes nothing.
  child->Destroy();
  EXPECT_TRUE(child->Visible);
  EXPECT_EQ(child->Parent, parent);
}

TEST_F(OGraphTest, CloneSharesContentUntilTheLastCloneGoes) {
  Probe* first = Make();
  Probe* clone = Make();
  // The clone names first as its Source, and first's ShareCount goes up to 1.
  ASSERT_TRUE(clone->CopyFrom(first));
  EXPECT_EQ(clone->Source, first);
  EXPECT_EQ(first->ShareCount, 1);

  first->Destroy();  // shared: stays
  ASSERT_TRUE(OGraph::IsLive(first));

  clone->Destroy();  // the last clone takes its source with it
  EXPECT_FALSE(OGraph::IsLive(clone));
  EXPECT_FALSE(OGraph::IsLive(first));
}

TEST_F(OGraphTest, ClonesOfClonesShareTheFirstObject) {
  Probe* first = Make();
  Probe* second = Make();
  Probe* third = Make();
  ASSERT_TRUE(second->CopyFrom(first));
  // Copying from a clone links to that clone's Source, so both clones count against first and
  // second keeps ShareCount 0.
  ASSERT_TRUE(third->CopyFrom(second));
  EXPECT_EQ(third->Source, first);
  EXPECT_EQ(first->ShareCount, 2);
  EXPECT_EQ(second->ShareCount, 0);

  // Each clone's Destroy lowers first's count; first goes only after the last clone.
  second->Destroy();
  EXPECT_TRUE(OGraph::IsLive(first));
  EXPECT_EQ(first->ShareCount, 1);
  third->Destroy();
  EXPECT_FALSE(OGraph::IsLive(first));
}

TEST_F(OGraphTest, PersistentSourceOutlivesItsClones) {
  Probe* first = Make();
  first->SetPersistent(true);
  Probe* clone = Make();
  ASSERT_TRUE(clone->CopyFrom(first));
  // The clone's Destroy takes the count to 0, but the persistent source stays live.
  clone->Destroy();
  ASSERT_TRUE(OGraph::IsLive(first));
  EXPECT_EQ(first->ShareCount, 0);
}

// third copies from second, whose Source is first. Position, size, visibility and transparency
// come from first, while Params come from second. third's content is released once during the
// copy.
TEST_F(OGraphTest, CopyFromTakesPlacementFromTheSourceAndCommandsFromTheModel) {
  Probe* first = MakeAt(7, 8, 30, 40);
  first->SetVisible(false);
  first->Transparency = 100;
  first->Params = {1};
  Probe* second = Make();
  ASSERT_TRUE(second->CopyFrom(first));
  second->Params = {3, 0};
  second->AlignFlags = 0;
  Probe* third = Make();
  ASSERT_TRUE(third->CopyFrom(second));
  EXPECT_EQ(third->Offset.X, 7);
  EXPECT_EQ(third->Offset.Y, 8);
  EXPECT_EQ(third->Size.W, 30);
  EXPECT_EQ(third->Size.H, 40);
  EXPECT_FALSE(third->Visible);
  EXPECT_EQ(third->Transparency, 100);
  EXPECT_EQ(third->Params, (std::vector<int32_t>{3, 0}));
  EXPECT_EQ(third->releases, 1);
}

TEST_F(OGraphTest, CopyFromRefusesNullAndSharedObjects) {
  Probe* shared = Make();
  Probe* clone = Make();
  ASSERT_TRUE(clone->CopyFrom(shared));
  Probe* other = Make();
  // An object that is already a source cannot become a clone, and the refused call leaves the
  // other object's ShareCount at 0; a null source is refused too.
  EXPECT_FALSE(shared->CopyFrom(other));
  EXPECT_EQ(other->ShareCount, 0);
  EXPECT_FALSE(other->CopyFrom(nullptr));
}

TEST_F(OGraphTest, SetParentPlacesRelativeToTheParent) {
  Probe* parent = Make();
  parent->MoveTo(10, 20, 5);
  Probe* child = Make();
  child->MoveTo(1, 2, 3);
  // The child's coordinates become its offset, and the parent's position is added on all three
  // axes: 1 + 10, 2 + 20 and 3 + 5.
  child->SetParent(parent);
  EXPECT_EQ(child->Position.X, 11);
  EXPECT_EQ(child->Position.Y, 22);
  EXPECT_EQ(child->Position.Z, 8);

  // Unlinking returns the position to the bare offset.
  child->SetParent(nullptr);
  EXPECT_EQ(child->Parent, nullptr);
  EXPECT_EQ(child->Position.X, 1);
  EXPECT_EQ(child->Position.Z, 3);
}

TEST_F(OGraphTest, DeadParentLinksCountAsNone) {
  Probe* parent = Make();
  parent->MoveTo(50, 50, 0);
  Probe* child = Make();
  child->SetParent(parent);
  parent->Destroy();
  // The link outlived its target: it must not be followed.
  EXPECT_EQ(child->LiveParent(), nullptr);
  child->SetSize(10, 10, 0);
  Area area{0, 0, 100, 100};
  child->ClipArea(area);
  // With no live parent, only the child's own span counts: 50..60, the position it kept from when
  // the parent was alive.
  EXPECT_EQ(area, (Area{50, 50, 60, 60}));
  child->FollowParent(0, 0, 0);
  // The dead link is not followed, so the position stays at 50.
  EXPECT_EQ(child->Position.X, 50);
}

TEST_F(OGraphTest, MoveToShiftsThePositionByTheChangeOfOffset) {
  Probe* parent = Make();
  parent->MoveTo(100, 100, 0);
  Probe* child = Make();
  child->SetParent(parent);
  // MoveTo sets the offset and shifts the position by the same change, onto the parent's 100, 100,
  // 0.
  child->MoveTo(5, 6, 7);
  EXPECT_EQ(child->Position.X, 105);
  EXPECT_EQ(child->Position.Y, 106);
  EXPECT_EQ(child->Position.Z, 7);
  // MoveBy steps the offset: X goes from 5 to 6 and Y from 106 to 105.
  child->MoveBy(1, -1, 0);
  EXPECT_EQ(child->Offset.X, 6);
  EXPECT_EQ(child->Position.Y, 105);
}

TEST_F(OGraphTest, FollowParentTakesTheParentsPositionPlusTheOwnOffset) {
  Probe* parent = Make();
  Probe* child = Make();
  child->MoveTo(2, 3, 4);
  child->SetParent(parent);
  parent->Position = {40, 50, 6};
  // The child lands at the parent's 40, 50, 6 plus its own offset 2, 3, 4, whatever the arguments.
  EXPECT_TRUE(child->FollowParent(99, 99, 99));
  EXPECT_EQ(child->Position.X, 42);
  EXPECT_EQ(child->Position.Y, 53);
  EXPECT_EQ(child->Position.Z, 10);
}

struct AlignCase {
  uint8_t flags;
  double x, y;
};

TEST_F(OGraphTest, AlignPlacesInsideTheParent) {
  // A 100 by 50 child sits in a 300 by 200 parent. Left gives 0, right gives 300 - 100 = 200 and
  // both give 100. Top gives 0, bottom 150 and both 75. The value 15 centres both axes. An axis
  // with no flag keeps the child's own 7 or 9.
  const AlignCase cases[] = {
      {OGraph::AlignLeft, 0, 9},
      {OGraph::AlignRight, 200, 9},
      {OGraph::AlignLeft | OGraph::AlignRight, 100, 9},
      {OGraph::AlignTop, 7, 0},
      {OGraph::AlignBottom, 7, 150},
      {OGraph::AlignTop | OGraph::AlignBottom, 7, 75},
      {15, 100, 75},
  };
  for (const AlignCase& c : cases) {
    Probe* parent = MakeAt(0, 0, 300, 200);
    Probe* child = MakeAt(7, 9, 100, 50);
    child->AlignFlags = c.flags;
    child->SetParent(parent);
    EXPECT_EQ(child->Offset.X, c.x) << int{c.flags};
    EXPECT_EQ(child->Offset.Y, c.y) << int{c.flags};
    // The Aligning state bit is cleared once alignment is done.
    EXPECT_EQ(child->State & OGraph::Aligning, 0u);
  }
}

TEST_F(OGraphTest, AnAlignedAxisSnapsBackAfterAMove) {
  Probe* parent = MakeAt(0, 0, 300, 200);
  Probe* child = MakeAt(0, 0, 100, 50);
  child->AlignFlags = 3;
  child->SetParent(parent);
  ASSERT_EQ(child->Offset.X, 100);
  // Alignment undoes the move on the aligned axis, so X returns to 100 while the free Y takes 33.
  child->MoveTo(5, 33, 0);
  EXPECT_EQ(child->Offset.X, 100);
  EXPECT_EQ(child->Position.X, 100);
  EXPECT_EQ(child->Offset.Y, 33);  // the free axis moves
}

// With no parent or window there is no size to align against. Right and bottom leave the offset as
// it was, while left still sets X to 0.
TEST_F(OGraphTest, AlignWithoutAReferenceKeepsTheFarEdgeFlagsUnapplied) {
  Probe* right = MakeAt(42, 17, 100, 50);
  right->AlignFlags = OGraph::AlignRight | OGraph::AlignBottom;
  right->Align();
  EXPECT_EQ(right->Offset.X, 42);
  EXPECT_EQ(right->Offset.Y, 17);

  Probe* left = MakeAt(42, 17, 100, 50);
  left->AlignFlags = OGraph::AlignLeft;
  left->Align();
  EXPECT_EQ(left->Offset.X, 0);
}

TEST_F(OGraphTest, AlignFollowsTheParentsSize) {
  Probe* parent = MakeAt(0, 0, 300, 200);
  Probe* child = MakeAt(0, 0, 100, 50);
  child->AlignFlags = OGraph::AlignRight;
  child->SetParent(parent);
  parent->SetSize(500, 200, 0);
  // Alignment is worked out again on request: with the parent widened to 500, right gives 500 -
  // 100 = 400.
  child->Align();
  EXPECT_EQ(child->Offset.X, 400);
}

TEST_F(OGraphTest, ClipAreaIntersectsWithTheObjectAndItsAncestors) {
  Probe* parent = MakeAt(10, 10, 50, 50);
  Probe* child = MakeAt(30, 30, 100, 100);
  child->SetParent(parent);  // child spans 40..140, parent 10..60
  Area area{0, 0, 1000, 1000};
  child->ClipArea(area);
  // The area is cut to the child's 40..140 and then to the parent's 10..60, leaving 40..60.
  EXPECT_EQ(area, (Area{40, 40, 60, 60}));
}

TEST_F(OGraphTest, ClipAreaRoundsTheAreaAndTheObject) {
  Probe* object = MakeAt(0, 0, 100, 100);
  // The passed area's edges round with EngineRound as well: 10.5 to 10 and 20.5 to 20, but 10.6 to
  // 11 and 20.6 to 21.
  Area a{10.5, 0, 20.5, 5};
  object->ClipArea(a);
  EXPECT_EQ(a.left, 10);
  EXPECT_EQ(a.right, 20);
  Area b{10.6, 0, 20.6, 5};
  object->ClipArea(b);
  EXPECT_EQ(b.left, 11);
  EXPECT_EQ(b.right, 21);

  Probe* halfway = MakeAt(2.5, 2.6, 10.5, 10.4);  // rounds to 2, 3, 10, 10
  Area c{0, 0, 100, 100};
  halfway->ClipArea(c);
  // Rounded position 2, 3 plus rounded size 10, 10 gives 2..12 and 3..13.
  EXPECT_EQ(c, (Area{2, 3, 12, 13}));
}

TEST_F(OGraphTest, ClipAreaOutsideTheParentIsEmpty) {
  Probe* parent = MakeAt(0, 0, 50, 50);
  Probe* child = MakeAt(60, 0, 10, 10);
  child->SetParent(parent);
  Area area{0, 0, 1000, 1000};
  child->ClipArea(area);
  // A child wholly to the right of its parent's span leaves an empty area.
  EXPECT_TRUE(area.IsEmpty());
}

TEST_F(OGraphTest, FirstTickWithOnlyAHorizontalVelocityDoesNotMove) {
  Probe* p = Make();
  p->SetVelocity(2, 0, 0);
  // With no vertical velocity the first Tick only records the time; the next moves X by 2.
  p->Tick(100);
  EXPECT_EQ(p->Offset.X, 0);
  EXPECT_EQ(p->LastTick, 100u);
  p->Tick(120);
  EXPECT_EQ(p->Offset.X, 2);
  EXPECT_EQ(p->LastTick, 120u);
}

TEST_F(OGraphTest, FirstTickWithAVerticalVelocityMovesOnAllAxes) {
  Probe* p = Make();
  p->SetVelocity(2, 3, 0.5);
  // A nonzero vertical velocity makes even the first Tick move, on every axis.
  p->Tick(100);
  EXPECT_EQ(p->Offset.X, 2);
  EXPECT_EQ(p->Offset.Y, 3);
  EXPECT_EQ(p->Offset.Z, 0.5);
}

TEST_F(OGraphTest, TinyVelocitiesAreNoMovement) {
  Probe* p = Make();
  // Components this small count as no velocity, so two ticks leave the offset at 0.
  p->SetVelocity(0.0000005, 0.0000005, -0.0000005);
  p->Tick(1);
  p->Tick(2);
  EXPECT_EQ(p->Offset.X, 0);
  EXPECT_EQ(p->Offset.Y, 0);
}

TEST_F(OGraphTest, NotifyRecordsCompareByObjectAlone) {
  Probe* a = Make();
  Probe* b = Make();
  OGraphNotify first{nullptr, 0, a, {0, 0, 1, 1}, 0, false};
  OGraphNotify second{a, 5, a, {9, 9, 10, 10}, 3, true};
  // Ordering looks only at Object. Two records sharing one object are equivalent however they
  // differ, and records for different objects order one way.
  EXPECT_FALSE(first < second);
  EXPECT_FALSE(second < first);
  OGraphNotify other{nullptr, 0, b, {}, 0, false};
  EXPECT_NE(first < other, other < first);
}

// ---- Objects in a window (200 x 100 logical pixels) ----

using OGraphWindowTest = WindowTest;

TEST_F(OGraphWindowTest, AttachingReportsTheOwnAreaOnce) {
  OWindow* window = OpenWindow();
  // Clears what opening the window recorded, so only the box's record is counted.
  window->Pending.clear();
  auto* box = new TestBox(10.5, 20.6, 30, 40, 0);
  window->AddObject(box);
  ASSERT_EQ(window->Pending.size(), 1u);
  const OGraphNotify& record = window->Pending[0];
  EXPECT_EQ(record.Root, box);
  EXPECT_EQ(record.Object, box);
  EXPECT_EQ(record.RootOrder, box->Order);
  EXPECT_FALSE(record.Hiding);
  // Rounded as RoundArea does: 10.5 with width 30 gives 10..40, and 20.6 with height 40 gives
  // 21..61.
  EXPECT_EQ(record.Area, (Area{10, 21, 40, 61}));

  auto* hidden = new TestBox(0, 0, 5, 5, 0);
  hidden->SetVisible(false);
  window->AddObject(hidden);
  // An invisible box adds no record.
  EXPECT_EQ(window->Pending.size(), 1u);
}

TEST_F(OGraphWindowTest, AlignUsesTheWindowsLogicalSize) {
  OWindow* window = OpenWindow();
  auto* box = new TestBox(3, 4, 50, 20, 0);
  box->AlignFlags = OGraph::AlignRight | OGraph::AlignTop | OGraph::AlignBottom;
  window->AddObject(box);
  // In the 200-pixel-wide window, a 50-wide right-aligned box goes to 150; top and bottom together
  // centre it at (100 - 20) / 2 = 40.
  EXPECT_EQ(box->Offset.X, 150);
  EXPECT_EQ(box->Offset.Y, 40);
}

TEST_F(OGraphWindowTest, ClipAreaStopsAtTheClientArea) {
  OWindow* window = OpenWindow();
  auto* box = new TestBox(-10, 90, 400, 50, 0);
  window->AddObject(box);
  Area area{-100, -100, 1000, 1000};
  box->ClipArea(area);
  // The box spans -10..390 by 90..140, and the window's 200 by 100 cuts it to 0..200 by 90..100.
  EXPECT_EQ(area, (Area{0, 90, 200, 100}));
}

TEST_F(OGraphWindowTest, ReportsOutsideTheWindowAreDropped) {
  OWindow* window = OpenWindow();
  auto* box = new TestBox(250, 10, 20, 20, 0);
  window->AddObject(box);
  // A box wholly beyond the window's 200-pixel width adds no record.
  EXPECT_TRUE(window->Pending.empty());
}

TEST_F(OGraphWindowTest, MovingToAnotherWindowLeavesTheFirst) {
  OWindow* first = OpenWindow();
  OWindow* second = OpenWindow();
  auto* box = new TestBox(0, 0, 10, 10, 0);
  first->AddObject(box);
  // Adding the box to a second window takes it out of the first.
  second->AddObject(box);
  EXPECT_TRUE(first->Objects.empty());
  EXPECT_EQ(box->Window, second);
  ASSERT_EQ(second->Objects.size(), 1u);
}

TEST_F(OGraphWindowTest, DestroyDetachesFromTheWindowAndForgetsTheRecords) {
  OWindow* window = OpenWindow();
  auto* box = new TestBox(0, 0, 10, 10, 0);
  window->AddObject(box);
  window->Redraw(false);
  // The redraw gives the box one Display entry; after Destroy the next redraw has none.
  ASSERT_EQ(window->Display.size(), 1u);
  box->Destroy();
  EXPECT_TRUE(window->Objects.empty());
  window->Redraw(false);
  EXPECT_TRUE(window->Display.empty());
}

TEST_F(OGraphWindowTest, ObjectsThatOutliveTheirWindowForgetIt) {
  OWindow* window = OpenWindow();
  auto* kept = new TestBox(0, 0, 10, 10, 0);
  kept->SetPersistent(true);
  auto* shared = new TestBox(20, 0, 10, 10, 0);
  auto* clone = new TestBox(0, 0, 0, 0, 0);
  ASSERT_TRUE(clone->CopyFrom(shared));
  window->AddObject(kept);
  window->AddObject(shared);
  window->Redraw();
  window->Close();
  // Closing leaves the persistent box and the shared source live, with their Window cleared.
  ASSERT_TRUE(OGraph::IsLive(kept));
  ASSERT_TRUE(OGraph::IsLive(shared));
  EXPECT_EQ(kept->Window, nullptr);
  EXPECT_EQ(shared->Window, nullptr);
  // The last clone lets go: the shared object is destroyed without its closed window.
  clone->Destroy();
  EXPECT_FALSE(OGraph::IsLive(shared));
  // Clearing Persistent lets this Destroy delete the kept box.
  kept->SetPersistent(false);
  kept->Destroy();
}

TEST_F(OGraphWindowTest, VelocityMovesAnAttachedBoxByWholePixelsOnly) {
  OWindow* window = OpenWindow();
  auto* box = new TestBox(0, 0, 10, 10, 0);
  window->AddObject(box);
  window->Pending.clear();
  // Records follow the rounded position, so motion below a pixel adds none until the rounded value
  // changes.
  box->SetVelocity(0, 0.4, 0);
  box->Tick(1);  // 0.4: rounds to 0, no record
  EXPECT_TRUE(window->Pending.empty());
  box->Tick(2);  // 0.8: rounds to 1, hidden and shown
  EXPECT_EQ(window->Pending.size(), 2u);
}

}  // namespace
