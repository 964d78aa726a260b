/*
 * Tests the clip container, which holds one child per frame and shows only the current one. It
 * steps to NextFrame once enough tick time has passed for its FrameRate, and on entering a frame
 * it runs the integer command list stored in that frame's Params. The fixture opens a headless
 * window and builds clips of coloured 10 x 10 boxes. Play then replays ticks at fixed steps and
 * records CurrentFrame after each one. Detached clips must be destroyed by their test, because
 * TearDown compares the live object count with the one SetUp took.
 */
#include "graphics/Oclip.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/WindowFixture.h"
#include "engine/platform/headless/Headless.h"

namespace {

class ClipTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Taken before OpenWindow, so every graph object created after this point must be gone when
    // TearDown compares.
    liveBefore = OGraph::LiveCount();
    window = OpenWindow();
    // Clearing the records here lets each test count only the hide and show records its own calls
    // produce.
    window->Pending.clear();
  }
  void TearDown() override {
    WindowTest::TearDown();
    // Compared only after the base teardown has run, so clips left attached to the window are
    // expected to be freed there, while a detached clip a test forgot to destroy makes this fail.
    EXPECT_EQ(OGraph::LiveCount(), liveBefore);
  }

  // A clip of 10 x 10 boxes side by side, one per command list, with the given rate.
  OClip* MakeClip(const std::vector<std::vector<int32_t>>& frames, int rate = 10) {
    auto* clip = new OClip;
    for (size_t i = 0; i < frames.size(); ++i) {
      // Each frame gets its own colour, 0x100000 times its index plus one, so frame 1 draws
      // 0x200000, which the draw tests read back.
      auto* box = new TestBox(0, 0, 10, 10, 0x100000u * static_cast<uint32_t>(i + 1));
      box->Params = frames[i];
      clip->AddChild(box);
    }
    // Set after the boxes are added, so the clip plays at exactly this rate, and 0 gives a clip
    // that never steps.
    clip->FrameRate = rate;
    return clip;
  }

  OClip* Attach(OClip* clip) {
    // Attaching runs frame 0's commands and aims NextFrame at 1, so a clip whose first frame says
    // Destroy is already gone when this returns.
    window->AddObject(clip);
    return clip;
  }

  // The frames shown after each tick, ticking every `step` ms from the attachment time.
  std::vector<int> Play(OClip* clip, int ticks, uint32_t step) {
    std::vector<int> shown;
    // Counting from the clip's own TickTime makes the first tick land exactly step ms after
    // attachment.
    uint32_t now = clip->TickTime;
    // Ends early once a Destroy command has freed the clip, so the result can hold fewer than
    // ticks entries.
    for (int i = 0; i < ticks && OGraph::IsLive(clip); ++i) {
      now += step;
      clip->Tick(now);
      shown.push_back(clip->CurrentFrame);
    }
    return shown;
  }

  static int VisibleChildren(const OClip* clip) {
    int n = 0;
    for (const OGraph* child : clip->Children) n += child->Visible ? 1 : 0;
    return n;
  }

  OWindow* window = nullptr;
  size_t liveBefore = 0;
};

TEST_F(ClipTest, NewClipIsEmptyAndWaiting) {
  auto* clip = new OClip;
  EXPECT_EQ(clip->CurrentFrame, 0);
  EXPECT_EQ(clip->NextFrame, -1);
  EXPECT_EQ(clip->ChildCount, 0);
  EXPECT_FALSE(clip->Stopped);
  EXPECT_EQ(clip->FrameRate, 0);
  EXPECT_TRUE(clip->PendingCommands.empty());
  clip->Destroy();
}

TEST_F(ClipTest, StepsByTimeAndLoops) {
  OClip* clip = Attach(MakeClip({{}, {}, {}}, 10));
  EXPECT_EQ(clip->NextFrame, 1);
  // Rate 10 gives 100 ms per frame, timed from the tick at which the last step happened. With 40
  // ms ticks the steps come at 120, 240 and 360 ms, and the one at 360 wraps frame 2 back to 0.
  EXPECT_EQ(Play(clip, 12, 40), (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 0, 0, 0, 1}));
  EXPECT_EQ(VisibleChildren(clip), 1);
  EXPECT_TRUE(clip->Children[1]->Visible);
}

TEST_F(ClipTest, StepsAtMostOneFramePerTick) {
  OClip* clip = Attach(MakeClip({{}, {}, {}}, 10));
  // A 1000 ms gap covers ten frames at rate 10, yet each tick advances by one frame only.
  EXPECT_EQ(Play(clip, 2, 1000), (std::vector<int>{1, 2}));
}

TEST_F(ClipTest, ElapsedTimeWrapsAtThirtyTwoBits) {
  headless::SetTime(0xFFFFFFC0u);
  OClip* clip = Attach(MakeClip({{}, {}}, 10));
  ASSERT_EQ(clip->FrameTime, 0xFFFFFFC0u);
  clip->Tick(0x20);  // 96 ms later
  EXPECT_EQ(clip->CurrentFrame, 0);
  // The subtraction wraps across 32 bits, so 0x30 minus 0xFFFFFFC0 is 0x70, past the 100 ms a
  // frame lasts at rate 10.
  clip->Tick(0x30);  // 112 ms later
  EXPECT_EQ(clip->CurrentFrame, 1);
}

TEST_F(ClipTest, RateZeroAndDetachedClipsStandStill) {
  OClip* still = Attach(MakeClip({{}, {}}, 0));
  // Rate 0 never steps, whatever the gap.
  EXPECT_EQ(Play(still, 3, 500), (std::vector<int>{0, 0, 0}));
  OClip* loose = MakeClip({{}, {}}, 10);
  // A clip that was never attached to a window stays on frame 0 even after 5000 ms.
  loose->Tick(5000);
  EXPECT_EQ(loose->CurrentFrame, 0);
  loose->Destroy();
}

TEST_F(ClipTest, StopCommandHoldsTheFrameUntilSetFrame) {
  OClip* clip = Attach(MakeClip({{}, {}, {OClip::CmdStop}}, 10));
  // Entering frame 2 runs its Stop, so every later tick holds frame 2.
  EXPECT_EQ(Play(clip, 5, 100), (std::vector<int>{1, 2, 2, 2, 2}));
  EXPECT_TRUE(clip->Stopped);
  // Showing a frame again clears Stopped, and play resumes with frame 1.
  clip->SetFrame(0, true);
  EXPECT_FALSE(clip->Stopped);
  EXPECT_EQ(Play(clip, 2, 100), (std::vector<int>{1, 2}));
}

TEST_F(ClipTest, GotoCommandLoopsOverTheFirstTwoFrames) {
  OClip* clip = Attach(MakeClip({{}, {OClip::CmdGoto, 0}, {}}, 10));
  // Entering frame 1 runs Goto 0, which aims NextFrame at 0 instead of 2, so frame 2 is never
  // reached.
  EXPECT_EQ(Play(clip, 6, 100), (std::vector<int>{1, 0, 1, 0, 1, 0}));
}

TEST_F(ClipTest, GotoAndStopCommandSkipsToItsFrameAndStops) {
  OClip* clip = Attach(MakeClip({{OClip::CmdGotoAndStop, 2}, {}, {}}, 10));
  EXPECT_EQ(clip->CurrentFrame, 0);
  EXPECT_EQ(clip->NextFrame, 2);
  // The jump lands on frame 2 at the first step and the stop holds it there; nothing is left
  // queued afterwards.
  EXPECT_EQ(Play(clip, 3, 100), (std::vector<int>{2, 2, 2}));
  EXPECT_TRUE(clip->Stopped);
  EXPECT_TRUE(clip->PendingCommands.empty());
}

TEST_F(ClipTest, PendingCommandsReplaceTheFramesOwn) {
  OClip* clip = Attach(MakeClip({{}, {OClip::CmdGoto, 0}, {}}, 10));
  // The queued commands run in place of frame 1's own list when the step enters that frame.
  clip->GotoAndStop(1, false);
  EXPECT_EQ(Play(clip, 2, 100), (std::vector<int>{1, 1}));
  EXPECT_TRUE(clip->Stopped);  // the frame's own Goto 0 did not run
}

TEST_F(ClipTest, DestroyCommandEndsTheClip) {
  OClip* clip = Attach(MakeClip({{}, {OClip::CmdDestroy, OClip::CmdStop}}, 10));
  // Entering frame 1 runs Destroy, which also takes the clip out of the window's object list.
  clip->Tick(clip->TickTime + 100);
  EXPECT_FALSE(OGraph::IsLive(clip));
  EXPECT_TRUE(window->Objects.empty());
}

TEST_F(ClipTest, DestroyCommandOnTheFirstFrameEndsTheClipWhenAttached) {
  OClip* clip = MakeClip({{OClip::CmdDestroy}, {}}, 10);
  window->AddObject(clip);
  EXPECT_FALSE(OGraph::IsLive(clip));
  EXPECT_TRUE(window->Objects.empty());
}

TEST_F(ClipTest, PersistentClipSurvivesItsDestroyCommandButSkipsTheRest) {
  OClip* clip = MakeClip({{}, {OClip::CmdDestroy, OClip::CmdStop}}, 10);
  clip->SetPersistent(true);
  // Destroy leaves a persistent clip alive, but the rest of that frame's list is dropped, so the
  // Stop after it never runs.
  clip->SetFrame(1, true);
  ASSERT_TRUE(OGraph::IsLive(clip));
  EXPECT_FALSE(clip->Stopped);
  // Persistence has to be cleared before Destroy can free the clip.
  clip->SetPersistent(false);
  clip->Destroy();
}

TEST_F(ClipTest, ArgumentlessGotoWordsAreIgnored) {
  OClip* clip = MakeClip({{}, {OClip::CmdStop, OClip::CmdGoto}, {OClip::CmdGotoAndStop}});
  clip->SetFrame(1, true);
  EXPECT_TRUE(clip->Stopped);
  // The Goto with no target after it is skipped, so NextFrame keeps its ordinary value, the frame
  // after 1.
  EXPECT_EQ(clip->NextFrame, 2);
  clip->SetFrame(2, true);
  // From the last frame the ordinary next frame wraps to 0, and the lone GotoAndStop neither aims
  // elsewhere nor queues anything.
  EXPECT_EQ(clip->NextFrame, 0);
  EXPECT_TRUE(clip->PendingCommands.empty());
  clip->Destroy();
}

TEST_F(ClipTest, SetFrameOutsideTheFramesOnlyClearsStopped) {
  OClip* clip = MakeClip({{}, {}, {}});
  clip->Stopped = true;
  clip->NextFrame = 2;
  // Indexes 5 and -1 fall outside the three frames, so neither shows a frame nor moves NextFrame,
  // yet both clear Stopped.
  clip->SetFrame(5, true);
  clip->SetFrame(-1, false);
  EXPECT_FALSE(clip->Stopped);
  EXPECT_EQ(clip->CurrentFrame, 0);
  EXPECT_EQ(clip->NextFrame, 2);
  EXPECT_EQ(VisibleChildren(clip), 1);
  clip->Destroy();
}

TEST_F(ClipTest, SetFrameWithoutShowOnlyAimsTheNextStep) {
  OClip* clip = MakeClip({{}, {}, {}});
  // Without show, only NextFrame is aimed, and the visible child stays frame 0.
  clip->SetFrame(2, false);
  EXPECT_EQ(clip->CurrentFrame, 0);
  EXPECT_EQ(clip->NextFrame, 2);
  clip->SetFrame(1, true);
  EXPECT_EQ(clip->CurrentFrame, 1);
  EXPECT_EQ(clip->NextFrame, 2);
  EXPECT_FALSE(clip->Children[0]->Visible);
  EXPECT_TRUE(clip->Children[1]->Visible);
  clip->Destroy();
}

TEST_F(ClipTest, GotoAndStopNowShowsAndStops) {
  OClip* clip = Attach(MakeClip({{}, {}, {}}, 10));
  // Index 7 is out of range, so nothing is shown and nothing is queued.
  clip->GotoAndStop(7, true);
  EXPECT_EQ(clip->CurrentFrame, 0);
  EXPECT_TRUE(clip->PendingCommands.empty());
  // With show true the jump happens at once, and Stopped is set without waiting for a tick.
  clip->GotoAndStop(2, true);
  EXPECT_EQ(clip->CurrentFrame, 2);
  EXPECT_TRUE(clip->Stopped);
  EXPECT_EQ(Play(clip, 2, 200), (std::vector<int>{2, 2}));
}

TEST_F(ClipTest, StoppedClipDoesNotMove) {
  OClip* clip = Attach(MakeClip({{OClip::CmdStop}}, 10));
  clip->SetVelocity(0, 5, 0);
  // A stopped clip ignores its velocity on Tick.
  clip->Tick(clip->TickTime + 20);
  EXPECT_EQ(clip->Offset.Y, 0);
  clip->SetFrame(0, true);  // runs Stop again
  // Once Stopped is cleared directly, a 20 ms tick moves the clip, and its child follows the
  // offset.
  clip->Stopped = false;
  clip->Tick(clip->TickTime + 20);
  EXPECT_EQ(clip->Offset.Y, 5);
  EXPECT_EQ(clip->Children[0]->Position.Y, 5);
}

TEST_F(ClipTest, AddChildWidensTakesTheFastestRateAndAttaches) {
  auto* clip = new OClip;
  window->AddObject(clip);
  auto* first = new TestBox(5, 0, 10, 20, 0);
  auto* second = new TestBox(0, 30, 10, 10, 0);
  OClip* inner = MakeClip({{}}, 25);
  clip->AddChild(first);
  clip->AddChild(second);
  clip->AddChild(inner);
  // Size covers every child from the clip's origin: 5 + 10 = 15 wide and 30 + 10 = 40 high.
  EXPECT_EQ(clip->Size.W, 15);
  EXPECT_EQ(clip->Size.H, 40);
  EXPECT_EQ(clip->ChildCount, 3);
  EXPECT_TRUE(first->Visible);
  EXPECT_FALSE(second->Visible);
  // The rate is raised to the inner clip's 25.
  EXPECT_EQ(clip->FrameRate, 25);
  EXPECT_EQ(second->Parent, clip);
  EXPECT_EQ(second->Window, window);
  // Attaching reaches grandchildren, so the inner clip's own box gets the window too.
  EXPECT_EQ(inner->Children[0]->Window, window);
  clip->AddChild(nullptr);
  EXPECT_EQ(clip->ChildCount, 3);
}

TEST_F(ClipTest, RemoveChildDetachesOrOnlyRecounts) {
  OClip* clip = Attach(MakeClip({{}, {}}));
  OGraph* first = clip->Children[0];
  clip->RemoveChild(first);
  EXPECT_EQ(clip->ChildCount, 1);
  EXPECT_EQ(first->Parent, nullptr);
  EXPECT_EQ(first->Window, nullptr);
  EXPECT_FALSE(first->Visible);
  ASSERT_TRUE(OGraph::IsLive(first));

  // Removing a child that is no longer present still recounts ChildCount from Children, which
  // brings it back to 1.
  clip->ChildCount = 7;
  clip->RemoveChild(first);
  EXPECT_EQ(clip->ChildCount, 1);
  first->Destroy();
}

TEST_F(ClipTest, TheFrameAStepEntersIsTickedInTheSameTick) {
  OClip* clip = Attach(MakeClip({{}, {}}, 10));
  const uint32_t entered = clip->FrameTime + 100;
  clip->Tick(entered);
  ASSERT_EQ(clip->CurrentFrame, 1);
  // Frame 1 is ticked with the very time of the step that entered it.
  EXPECT_EQ(clip->Children[1]->LastTick, entered);
  EXPECT_EQ(clip->Children[0]->LastTick, 0u) << "the frame it left is not ticked";
}

TEST_F(ClipTest, AChildTakenByAnotherClipLeavesTheFirst) {
  OClip* first = Attach(MakeClip({{}, {}}));
  OClip* second = Attach(MakeClip({{}}));
  OGraph* child = first->Children[1];
  // Adding a child that already has a parent first takes it out of that parent's list.
  second->AddChild(child);
  EXPECT_EQ(child->Parent, second);
  EXPECT_EQ(first->ChildCount, 1);
  EXPECT_EQ(first->Children, (std::vector<OGraph*>{first->Children[0]}));
  EXPECT_EQ(second->ChildCount, 2);
}

TEST_F(ClipTest, DestroyingAChildTakesItOutOfTheClip) {
  OClip* clip = MakeClip({{}, {}, {}});
  clip->Children[1]->Destroy();
  EXPECT_EQ(clip->ChildCount, 2);
  clip->Destroy();
}

TEST_F(ClipTest, PersistenceAndTransparencyReachEveryChild) {
  OClip* clip = MakeClip({{}, {}});
  // Both setters pass their value on to each child.
  clip->SetTransparency(128);
  clip->SetPersistent(true);
  for (OGraph* child : clip->Children) {
    EXPECT_EQ(child->Transparency, 128);
    EXPECT_TRUE(child->Persistent);
  }
  clip->SetPersistent(false);
  clip->Destroy();
}

TEST_F(ClipTest, PersistentFramesOfADestroyedClipStayAndLoseTheirParent) {
  OClip* clip = MakeClip({{}, {}});
  OGraph* kept = clip->Children[0];
  kept->SetPersistent(true);
  // Only this frame is persistent, so Destroy frees the clip but leaves this child alive, detached
  // and hidden.
  clip->Destroy();
  ASSERT_TRUE(OGraph::IsLive(kept));
  EXPECT_EQ(kept->Parent, nullptr);
  EXPECT_FALSE(kept->Visible);
  kept->SetPersistent(false);
  kept->Destroy();
}

TEST_F(ClipTest, CloneSharesFramesRateAndCurrentFrame) {
  OClip* model = MakeClip({{}, {OClip::CmdStop}, {}}, 12);
  model->SetFrame(1, true);
  // The clone names the model as Source and raises its ShareCount, which keeps the model alive
  // through its own Destroy until the clone goes.
  OClip* clone = model->Clone();
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->Source, model);
  EXPECT_EQ(model->ShareCount, 1);
  EXPECT_EQ(clone->FrameRate, 12);
  EXPECT_EQ(clone->ChildCount, 0);  // test boxes cannot be cloned
  model->Destroy();
  EXPECT_TRUE(OGraph::IsLive(model));
  clone->Destroy();
  EXPECT_FALSE(OGraph::IsLive(model));
}

TEST_F(ClipTest, SmallMovesMakeNoRecordsAndWholePixelMovesHideAndShow) {
  OClip* clip = Attach(MakeClip({{}, {}}));
  window->Pending.clear();
  // A move of less than one whole pixel records nothing, though the children still take the
  // fractional position.
  clip->MoveTo(0.4, 0.3, 0);
  EXPECT_TRUE(window->Pending.empty());
  EXPECT_EQ(clip->Children[0]->Position.X, 0.4);

  // Moving to x 20 records the hiding of frame 0's old area and the showing of the clip's new area
  // at 20 to 30.
  clip->MoveTo(20, 0.3, 0);
  ASSERT_EQ(window->Pending.size(), 2u);
  EXPECT_TRUE(window->Pending[0].Hiding);
  EXPECT_EQ(window->Pending[0].Object, clip->Children[0]);
  EXPECT_EQ(window->Pending[0].Area, (Area{0, 0, 10, 10}));
  EXPECT_FALSE(window->Pending[1].Hiding);
  EXPECT_EQ(window->Pending[1].Area, (Area{20, 0, 30, 10}));
  EXPECT_EQ(window->Pending[1].Root, clip);
  EXPECT_EQ(clip->Children[1]->Position.X, 20);
}

TEST_F(ClipTest, AHiddenClipSwallowsItsChildrensReports) {
  OClip* clip = Attach(MakeClip({{}, {}}));
  window->Pending.clear();
  clip->SetVisible(false);
  ASSERT_EQ(window->Pending.size(), 1u);
  EXPECT_TRUE(window->Pending[0].Hiding);
  window->Pending.clear();
  // While the clip is hidden, changing frames records nothing, and showing it again reports only
  // the current child.
  clip->SetFrame(1, true);
  EXPECT_TRUE(window->Pending.empty());
  clip->SetVisible(true);
  ASSERT_EQ(window->Pending.size(), 1u);
  EXPECT_EQ(window->Pending[0].Object, clip->Children[1]);
  EXPECT_FALSE(window->Pending[0].Hiding);
}

TEST_F(ClipTest, ReportsOutsideTheParentReachNoWindow) {
  OClip* clip = Attach(MakeClip({{}}));
  auto* outside = new TestBox(50, 50, 10, 10, 0);
  outside->SetVisible(false);
  clip->AddChild(outside);  // widens the clip to 60 x 60
  // Shrinking the clip back to 10 x 10 puts frame 1, at 50,50, outside its parent.
  clip->Size = {10, 10, 0};
  window->Pending.clear();
  clip->SetFrame(1, true);
  ASSERT_EQ(window->Pending.size(), 1u);  // only the hiding of frame 0 is inside
  EXPECT_EQ(window->Pending[0].Object, clip->Children[0]);
}

TEST_F(ClipTest, ClipsInsideGroupsStartAgainFromTheirFirstFrame) {
  OClip* parent = MakeClip({});
  OClip* child = MakeClip({{}, {}, {}});
  child->SetFrame(2, true);
  // Adding a clip to another restarts it at frame 0 with NextFrame 1, whatever frame it was on.
  parent->AddChild(child);
  EXPECT_EQ(child->CurrentFrame, 0);
  EXPECT_EQ(child->NextFrame, 1);
  EXPECT_TRUE(child->Children[0]->Visible);
  EXPECT_FALSE(child->Children[2]->Visible);
  parent->Destroy();
}

TEST_F(ClipTest, DrawDrawsOnlyTheCurrentFrame) {
  OClip* clip = Attach(MakeClip({{}, {}}));
  clip->SetFrame(1, true);
  window->Redraw(true);
  ASSERT_FALSE(TestBox::Log().empty());
  for (const auto& call : TestBox::Log()) EXPECT_EQ(call.box, clip->Children[1]);
  EXPECT_EQ(PixelAt(window->FrameBuffer, 5, 5), 0x200000u);
  TestBox::Log().clear();
  clip->SetVisible(false);
  // A hidden clip draws nothing, even when asked directly.
  clip->Draw({0, 0, 100, 100});
  EXPECT_TRUE(TestBox::Log().empty());
}

TEST_F(ClipTest, PlaysInAnOpenWindowOnVirtualTime) {
  OClip* clip = Attach(MakeClip({{}, {}, {}}, 10));
  clip->MoveTo(40, 0, 0);
  clip->SetVelocity(0, 0.5, 0);
  window->Redraw(false);
  headless::ClearPresentations();
  StartFrameThread();
  // Two seconds of virtual time on the frame thread move the clip over 30 down at a vertical
  // velocity of 0.5 while it keeps stepping frames.
  headless::Advance(2000);
  ASSERT_TRUE(OGraph::IsLive(clip));
  EXPECT_GT(clip->Offset.Y, 30);

  // Only the clip's column changed, so only rectangles inside it were presented.
  const auto presented = headless::Presentations();
  ASSERT_FALSE(presented.empty());
  for (const auto& p : presented) {
    EXPECT_GE(p.rect.left, 40);
    EXPECT_LE(p.rect.right, 50);
    EXPECT_FALSE(p.stretched);
  }
  const int top = EngineRound(clip->Position.Y);
  const uint32_t colours[] = {0x100000u, 0x200000u, 0x300000u};
  // The frame shown at the end is identified by its colour, and the rows it left above are back to
  // the window's background.
  EXPECT_EQ(PixelAt(window->FrameBuffer, 45, top + 5), colours[clip->CurrentFrame]);
  EXPECT_EQ(PixelAt(window->FrameBuffer, 45, top - 1), 0x00FFCCCCu);  // the trail is cleared
  EXPECT_EQ(PixelAt(window->FrameBuffer, 45, 0), 0x00FFCCCCu);
}

}  // namespace
