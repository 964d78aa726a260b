/*
 * Checks OGroup as a container of OGraph members. Adding children makes them visible, makes the
 * group their parent and grows the group to cover them. Drawing reaches only the visible members,
 * in order, each shifted by the group's position. Hiding and showing put one record per visible
 * member on the window's pending list, and members tick together at the group's rate. Cloning
 * copies the members and points back at the source. Counter keeps the times it was ticked, so the
 * rate test can compare members.
 */
#include "engine/Ogroup.h"

#include <gtest/gtest.h>

#include "WindowFixture.h"

namespace {

// Records each time it is ticked before running the base Tick, so tests see exactly which calls
// got through the group.
class Counter : public OGraph {
 public:
  void Tick(uint32_t time) override {
    Times.push_back(time);
    OGraph::Tick(time);
  }
  std::vector<uint32_t> Times;
};

using Groups = WindowTest;

TEST_F(Groups, MembersAreAllShownAndTheGroupGrowsToCoverThem) {
  auto* group = new OGroup();
  auto* a = new TestBox(0, 0, 10, 10, 1);
  auto* b = new TestBox(30, 5, 20, 40, 2);
  group->AddChild(a);
  group->AddChild(b);
  EXPECT_TRUE(a->Visible);
  EXPECT_TRUE(b->Visible);
  // The group's size covers both boxes from the origin: b spans x 30 to 50 and y 5 to 45, giving
  // 50 by 45.
  EXPECT_EQ(group->Size.W, 50);
  EXPECT_EQ(group->Size.H, 45);
  EXPECT_EQ(group->ChildCount, 2);
  EXPECT_EQ(b->Parent, group);
  group->Destroy();
}

TEST_F(Groups, DrawGivesEveryVisibleMemberTheClippedArea) {
  OWindow* window = OpenWindow();
  auto* group = new OGroup();
  auto* a = new TestBox(0, 0, 10, 10, 0x0000FF);
  auto* b = new TestBox(30, 0, 10, 10, 0x00FF00);
  auto* hidden = new TestBox(60, 0, 10, 10, 0xFF0000);
  group->AddChild(a);
  group->AddChild(b);
  group->AddChild(hidden);
  hidden->SetVisible(false);
  group->MoveTo(100, 50, 0);
  window->AddObject(group);
  TestBox::Log().clear();
  group->Draw({0, 0, 200, 100});
  ASSERT_EQ(TestBox::Log().size(), 2u);
  EXPECT_EQ(TestBox::Log()[0].box, a);
  EXPECT_EQ(TestBox::Log()[1].box, b);
  // b sits at (30, 0) and the group moved to (100, 50), so its logged area is (130, 50) to (140,
  // 60).
  EXPECT_EQ(TestBox::Log()[1].area, (Area{130, 50, 140, 60}));
}

TEST_F(Groups, HidingReportsEveryVisibleMemberBeforeTheGroupTurnsHidden) {
  OWindow* window = OpenWindow();
  auto* group = new OGroup();
  for (int i = 0; i < 3; ++i) group->AddChild(new TestBox(i * 20, 0, 10, 10, 1));
  window->AddObject(group);
  window->Redraw();
  group->SetVisible(false);
  ASSERT_EQ(window->Pending.size(), 3u);
  for (const OGraphNotify& record : window->Pending) EXPECT_TRUE(record.Hiding);
  // The third box is made with i = 2, so it lies at x 40 to 50.
  EXPECT_EQ(window->Pending[2].Area, (Area{40, 0, 50, 10}));

  window->Redraw();
  EXPECT_TRUE(window->Display.empty());
  group->SetVisible(true);
  EXPECT_EQ(window->Pending.size(), 3u);
  for (const OGraphNotify& record : window->Pending) EXPECT_FALSE(record.Hiding);
}

TEST_F(Groups, MembersStepTogetherAtTheGroupRate) {
  OWindow* window = OpenWindow();
  auto* group = new OGroup();
  auto* a = new Counter();
  auto* b = new Counter();
  group->AddChild(a);
  group->AddChild(b);
  group->FrameRate = 10;
  window->AddObject(group);
  group->FrameTime = 1000;
  // At rate 10 a step is 100 ms from FrameTime 1000. So 1050 and 1099 pass nothing, 1100 ticks,
  // 1150 passes nothing and 1200 ticks, leaving TickTime at 1200.
  for (uint32_t t : {1050u, 1099u, 1100u, 1150u, 1200u}) group->Tick(t);
  EXPECT_EQ(a->Times, (std::vector<uint32_t>{1100, 1200}));
  EXPECT_EQ(b->Times, a->Times);
  EXPECT_EQ(group->TickTime, 1200u);
}

TEST_F(Groups, CloneCopiesMembersAndSharesTheOriginal) {
  auto* group = new OGroup();
  auto* inner = new OGroup();
  inner->AddChild(new OGroup());
  group->AddChild(inner);
  group->FrameRate = 7;
  OGroup* copy = group->Clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Source, group);
  EXPECT_EQ(copy->FrameRate, 7);
  ASSERT_EQ(copy->ChildCount, 1);
  // The member is a new object of the same type, not the original child.
  EXPECT_NE(copy->Children[0], inner);
  EXPECT_NE(dynamic_cast<OGroup*>(copy->Children[0]), nullptr);
  copy->Destroy();
  EXPECT_FALSE(OGraph::IsLive(group));  // the last clone took its unshared source with it
}

}  // namespace
