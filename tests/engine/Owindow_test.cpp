/*
 * Exercises OWindow on the headless platform: how objects and controls are numbered and removed,
 * how clips raise the frame rate, how Tick accepts or drops calls against FrameRate (including
 * across the clock wrapping), and how one tick pass copes with objects that die or join during it.
 * The later tests cover where new windows and dialogs are placed, the first show, icons, the frame
 * thread, modal owners, closing and DestroyScene. The probe classes are OGraph subclasses whose
 * Tick overrides record a pass or disturb it. Some tests set LastTick and call Tick directly;
 * others let headless::Advance drive the frame thread.
 */
#include "engine/Owindow.h"

#include <gtest/gtest.h>

#include <utility>

#include "WindowFixture.h"
#include "controls/Ocontrol.h"
#include "engine/platform/common/ProgramIcon.h"
#include "graphics/Oclip.h"

namespace {

// Remembers the times at which its window ticked it.
class TickProbe : public OGraph {
 public:
  // The time is recorded before the base Tick runs, so Times lists exactly the passes that reached
  // this object.
  void Tick(uint32_t time) override {
    Times.push_back(time);
    OGraph::Tick(time);
  }
  std::vector<uint32_t> Times;
};

// The rate is set before the clip is handed to AddObject, because the window reads a clip's
// FrameRate when the clip joins, as the test below shows.
OClip* ClipAtRate(int rate) {
  auto* clip = new OClip();
  clip->FrameRate = rate;
  return clip;
}

using WindowLifecycle = WindowTest;

// Ordinary objects and controls are numbered in separate counts, from 1 and from 10001, however
// they are interleaved. Removing a closes the gap, so b and c drop to 1 and 2, and a's Window is
// cleared.
TEST_F(WindowLifecycle, OrderNumbersCountObjectsAndControlsApartAndCloseUpOnRemoval) {
  OWindow* window = OpenWindow();
  auto* a = new TestBox(0, 0, 10, 10, 1);
  auto* b = new TestBox(0, 0, 10, 10, 2);
  auto* c = new TestBox(0, 0, 10, 10, 3);
  auto* k1 = new OControl();
  auto* k2 = new OControl();
  for (OGraph* o : std::initializer_list<OGraph*>{a, k1, b, k2, c}) window->AddObject(o);

  EXPECT_EQ(a->Order, 1);
  EXPECT_EQ(b->Order, 2);
  EXPECT_EQ(c->Order, 3);
  EXPECT_EQ(k1->Order, 10001);
  EXPECT_EQ(k2->Order, 10002);
  EXPECT_EQ(window->Controls.size(), 2u);

  window->RemoveObject(a);
  EXPECT_EQ(b->Order, 1);
  EXPECT_EQ(c->Order, 2);
  EXPECT_EQ(a->Window, nullptr);
  EXPECT_EQ(window->Objects, (std::vector<OGraph*>{b, c}));
  // a is no longer in the window's list, so the test ends it itself.
  a->Destroy();
}

// The window keeps the highest rate it has seen: 50 by default, 60 after the 60 clip, and still 60
// after the 20 clip.
TEST_F(WindowLifecycle, AddingAFasterClipRaisesTheFrameRateOnly) {
  OWindow* window = OpenWindow();
  ASSERT_EQ(window->FrameRate, 50);
  window->AddObject(ClipAtRate(60));
  EXPECT_EQ(window->FrameRate, 60);
  window->AddObject(ClipAtRate(20));
  EXPECT_EQ(window->FrameRate, 60);
}

TEST_F(WindowLifecycle, TickRunsAtMostFrameRateTimesPerSecond) {
  OWindow* window = OpenWindow();
  auto* probe = new TickProbe();
  window->AddObject(probe);
  window->LastTick = 1000;
  // FrameRate 50: a tick is accepted once 20 ms have passed since the last accepted one.
  for (uint32_t t : {1010u, 1019u, 1020u, 1030u, 1039u, 1040u, 1100u}) window->Tick(t);
  // Traced against LastTick: 1010 and 1019 are 10 and 19 ms on and are dropped, 1020 is accepted,
  // 1030 and 1039 are under 20 ms after it, and 1040 and 1100 are accepted. A 60 ms gap still
  // yields a single tick.
  EXPECT_EQ(probe->Times, (std::vector<uint32_t>{1020, 1040, 1100}));
}

// Destroys itself on its first tick, as a shard at the end of its life does.
class DiesOnTick : public OGraph {
 public:
  // Ends itself while the window is still iterating its list, so the pass must carry on past it.
  void Tick(uint32_t) override { Destroy(); }
};

// Adds a new probe to its window on every tick, as a burst adds shards.
class AddsOnTick : public OGraph {
 public:
  // Grows the window's list in the middle of a pass.
  void Tick(uint32_t time) override {
    Added.push_back(new TickProbe());
    Window->AddObject(Added.back());
    OGraph::Tick(time);
  }
  std::vector<TickProbe*> Added;
};

// The order of adding matters. first dies ahead of behindIt, adder adds a probe before the
// controls, and dyingControl stands ahead of control, so each disturbance hits a neighbour that
// must still be ticked exactly once.
TEST_F(WindowLifecycle, ATickReachesEveryListedObjectOnceWhateverLeavesOrJoins) {
  OWindow* window = OpenWindow();
  auto* first = new DiesOnTick();
  auto* behindIt = new TickProbe();
  auto* adder = new AddsOnTick();
  auto* control = new OControl();
  auto* dyingControl = new OControl();
  window->AddObject(first);
  window->AddObject(behindIt);
  window->AddObject(adder);
  window->AddObject(dyingControl);
  window->AddObject(control);
  window->LastTick = 1000;
  window->Tick(1020);
  EXPECT_FALSE(OGraph::IsLive(first));
  EXPECT_EQ(behindIt->Times, (std::vector<uint32_t>{1020})) << "the object behind a dying one";
  ASSERT_EQ(adder->Added.size(), 1u);
  EXPECT_TRUE(adder->Added[0]->Times.empty()) << "an object added during the tick waits";
  EXPECT_EQ(control->TickTime, 1020u);

  // An object destroyed by an earlier one in the same tick is not ticked.
  dyingControl->Destroy();
  window->Tick(1040);
  EXPECT_EQ(behindIt->Times, (std::vector<uint32_t>{1020, 1040}));
  // The probe added during the first pass gets its first tick now, and adder has added a second
  // one.
  EXPECT_EQ(adder->Added[0]->Times, (std::vector<uint32_t>{1040}));
  EXPECT_EQ(adder->Added.size(), 2u);
}

// Counts the ticks of every instance, so that the count can be read after it has ended.
class CountedProbe : public OGraph {
 public:
  // Kept static so that the count can still be read after an instance has deleted itself.
  static inline int Ticks = 0;
  void Tick(uint32_t time) override {
    ++Ticks;
    OGraph::Tick(time);
  }
  // Deletes the object without destroying it, so the window still lists it; the window must skip
  // it on later ticks.
  void EndUnannounced() { delete this; }
};

// Destroys its victim when its own tick comes.
class DestroysOnTick : public OGraph {
 public:
  OGraph* Victim = nullptr;
  void Tick(uint32_t time) override {
    // std::exchange clears Victim first, so the victim is destroyed on one tick only.
    if (Victim != nullptr) std::exchange(Victim, nullptr)->Destroy();
    OGraph::Tick(time);
  }
};

// The two calm ticks at 1020 and 1040 show the victim is normally ticked, giving a count of 2.
TEST_F(WindowLifecycle, AfterCalmTicksAnObjectThatEndedIsStillNotTicked) {
  OWindow* window = OpenWindow();
  auto* killer = new DestroysOnTick();
  auto* victim = new CountedProbe();
  window->AddObject(killer);
  window->AddObject(victim);
  CountedProbe::Ticks = 0;
  window->LastTick = 1000;
  window->Tick(1020);
  window->Tick(1040);
  ASSERT_EQ(CountedProbe::Ticks, 2);

  // Destroyed by an object before it in the same tick.
  killer->Victim = victim;
  // killer runs before victim in this pass and destroys it, so the count stays at 2.
  window->Tick(1060);
  EXPECT_FALSE(OGraph::IsLive(victim));
  EXPECT_EQ(CountedProbe::Ticks, 2);

  // Ended between ticks without leaving the window's list.
  auto* silent = new CountedProbe();
  window->AddObject(silent);
  window->Tick(1080);
  ASSERT_EQ(CountedProbe::Ticks, 3);
  silent->EndUnannounced();
  window->Tick(1100);
  // silent is counted at 1080, making 3, but not at 1100 after it has ended.
  EXPECT_EQ(CountedProbe::Ticks, 3);
}

// In unsigned arithmetic 0x2 - 0xFFFFFFF0 is 18 and 0x4 - 0xFFFFFFF0 is 20. Only the second call
// reaches the 20 ms interval at FrameRate 50.
TEST_F(WindowLifecycle, TickAcceptanceSurvivesTheClockWrapping) {
  OWindow* window = OpenWindow();
  auto* probe = new TickProbe();
  window->AddObject(probe);
  window->LastTick = 0xFFFFFFF0u;
  window->Tick(0x00000002u);  // 18 ms later: too early
  window->Tick(0x00000004u);  // 20 ms later
  EXPECT_EQ(probe->Times, (std::vector<uint32_t>{4}));
}

// fast runs at 100 (every 10 ms) and slow at the default 50 (every 20 ms). In 200 ms the gaps stay
// exact for each window, so the thread wakes at the fast pace while slow skips every other wake.
TEST_F(WindowLifecycle, FrameThreadPacesByTheFastestWindowAndEachWindowKeepsItsRate) {
  OWindow* slow = OpenWindow();
  OWindow* fast = OpenWindow();
  fast->FrameRate = 100;
  auto* slowProbe = new TickProbe();
  auto* fastProbe = new TickProbe();
  slow->AddObject(slowProbe);
  fast->AddObject(fastProbe);
  headless::Advance(200);

  ASSERT_GE(fastProbe->Times.size(), 10u);
  for (size_t i = 1; i < fastProbe->Times.size(); ++i) {
    EXPECT_EQ(fastProbe->Times[i] - fastProbe->Times[i - 1], 10u);
  }
  ASSERT_GE(slowProbe->Times.size(), 5u);
  for (size_t i = 1; i < slowProbe->Times.size(); ++i) {
    EXPECT_EQ(slowProbe->Times[i] - slowProbe->Times[i - 1], 20u);
  }
}

// The window is built but never opened. Its Tick still moves LastTick to 2000, yet its objects are
// not ticked.
TEST_F(WindowLifecycle, PausedWindowAcceptsTicksButTicksNoObject) {
  auto* window = new OWindow(nullptr);
  auto* probe = new TickProbe();
  window->AddObject(probe);
  window->Tick(2000);
  EXPECT_EQ(window->LastTick, 2000u);
  EXPECT_TRUE(probe->Times.empty());
}

// The headless screen is 1280 by 1024. A 200 by 100 window therefore sits at left 540 and top 462,
// and a 100 by 50 dialog sits 50 and 25 inside its owner.
TEST_F(WindowLifecycle, ConstructionCentresOnTheScreenOrOnTheOwner) {
  OWindow* main = OpenWindow();
  EXPECT_EQ(plat::GetWindowTitle(main->Handle), "Main window");
  const plat::Rect outer = plat::GetWindowRect(main->Handle);
  EXPECT_EQ(outer.left, (1280 - 200) / 2);
  EXPECT_EQ(outer.top, (1024 - 100) / 2);
  EXPECT_EQ(main->LogicalWidth, 200);
  EXPECT_EQ(main->ClientHeight, 100);

  NextWidth = 100;
  NextHeight = 50;
  OWindow* dialog = OpenWindow(main);
  EXPECT_EQ(plat::GetWindowTitle(dialog->Handle), "Dialog window");
  const plat::Rect inner = plat::GetWindowRect(dialog->Handle);
  EXPECT_EQ(inner.left, outer.left + 50);
  EXPECT_EQ(inner.top, outer.top + 25);
}

// The visible strip of the owner is 560 wide, starting at x 240. The dialog's left is therefore
// 240 + (560 - 336) / 2 = 352 past the owner's left, and its top is 35 below the owner's top.
TEST_F(WindowLifecycle, ADialogIsCentredOnTheVisiblePartOfItsOwner) {
  NextWidth = 800;
  NextHeight = 600;
  OWindow* main = OpenWindow();
  // Only x 240 to 800 of the owner is seen.
  main->SetRoundRegion({240, 0, 800, 600}, 30);
  NextWidth = 336;
  NextHeight = 530;
  OWindow* dialog = OpenWindow(main);
  const plat::Rect outer = plat::GetWindowRect(main->Handle);
  const plat::Rect inner = plat::GetWindowRect(dialog->Handle);
  EXPECT_EQ(inner.left, outer.left + 240 + (560 - 336) / 2);
  EXPECT_EQ(inner.top, outer.top + (600 - 530) / 2);
  EXPECT_EQ(main->VisibleArea(), (plat::Rect{240, 0, 800, 600}));
  EXPECT_EQ(dialog->VisibleArea(), (plat::Rect{0, 0, 336, 530}));
}

// The default constructor leaves the window hidden until Open. At its first show the region must
// already be set and no pixel may be unpresented. The point (100, 80) lies outside the box at
// 10..30, so it must show NextBackground.
TEST_F(WindowLifecycle, AWindowIsShownOnlyWithItsWholeFirstFrameAndItsRegion) {
  NextBackground = 0x00FFCCCC;
  auto* window = new OWindow();
  ASSERT_FALSE(window->Failed);
  window->SetRoundRegion({0, 0, 200, 100}, 30);
  window->AddObject(new TestBox(10, 10, 20, 20, 0x0000FF));
  headless::FirstShowRecord shown;
  EXPECT_FALSE(headless::FirstShowOf(window->Handle, shown)) << "shown before it was opened";
  window->Open();
  ASSERT_TRUE(headless::FirstShowOf(window->Handle, shown));
  EXPECT_TRUE(shown.regionSet);
  EXPECT_EQ(shown.unpresentedPixels, 0);
  // The screen shows the background where no object stands, not the buffer's first black.
  const plat::FrameBuffer* screen = headless::ScreenOf(window->Handle);
  ASSERT_NE(screen, nullptr);
  const uint8_t* corner = screen->Pixel(100, 80);
  EXPECT_EQ(corner[0], 0xFF);
  EXPECT_EQ(corner[1], 0xCC);
  EXPECT_EQ(corner[2], 0xCC);
}

// Icons are read from the executable's folder, large icon first and then small. Both the main
// window and the dialog must carry that same list.
TEST_F(WindowLifecycle, EveryWindowCarriesTheProgramsIcon) {
  // The test program lies in the build's bin/, beside the icons the build draws.
  const std::vector<plat::common::IconImage> icons =
      plat::common::ReadProgramIcons(plat::ExecutableFolder());
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0].size, plat::common::kLargeIcon);
  EXPECT_EQ(icons[1].size, plat::common::kSmallIcon);
  OWindow* main = OpenWindow();
  NextWidth = 100;
  NextHeight = 50;
  OWindow* dialog = OpenWindow(main);
  EXPECT_EQ(headless::IconOf(main->Handle), icons);
  EXPECT_EQ(headless::IconOf(dialog->Handle), icons);
}

// A width of 0 is taken as the screen's 1280, and the frame buffer gets that width too.
TEST_F(WindowLifecycle, ZeroWidthGivesAWindowAsWideAsTheScreen) {
  NextWidth = 0;
  auto* window = new OWindow(nullptr);
  EXPECT_FALSE(window->Failed);
  EXPECT_EQ(window->LogicalWidth, 1280);
  EXPECT_EQ(window->FrameBuffer.width, 1280);
}

// The fixture starts with no frame thread running. Constructing the first window starts it and
// records UiThreadId. Once the thread is stopped, Open does not add the window to ActiveWindows.
TEST_F(WindowLifecycle, FirstWindowStartsTheFrameThreadAndOpenJoinsOnlyWhileItRuns) {
  ASSERT_FALSE(FrameThreadRunning());
  auto* first = new OWindow(nullptr);
  EXPECT_TRUE(FrameThreadRunning());
  EXPECT_NE(UiThreadId, std::thread::id{});
  StopFrameThread(1000);
  first->Open();
  EXPECT_FALSE(ActiveWindows.contains(first));
}

// While the dialog is open its owner is disabled and gets no tick in 200 ms. After Close the owner
// is enabled and active again, and ticks resume within 100 ms.
TEST_F(WindowLifecycle, ModalDialogDisablesItsOwnerAndStopsItsTicksUntilItCloses) {
  OWindow* owner = OpenWindow();
  auto* ownerProbe = new TickProbe();
  owner->AddObject(ownerProbe);
  OWindow* dialog = OpenWindow(owner);

  EXPECT_TRUE(owner->Disabled);
  EXPECT_FALSE(plat::IsWindowEnabled(owner->Handle));
  headless::Advance(200);
  EXPECT_TRUE(ownerProbe->Times.empty());

  dialog->Close();
  EXPECT_FALSE(owner->Disabled);
  EXPECT_TRUE(plat::IsWindowEnabled(owner->Handle));
  EXPECT_EQ(plat::GetActiveWindow(), owner->Handle);
  headless::Advance(100);
  EXPECT_FALSE(ownerProbe->Times.empty());
}

// A close requested by the system is only carried out once the messages are drained. The dialog's
// handle then disappears, AllWindows holds only the owner, and the owner is re-enabled.
TEST_F(WindowLifecycle, DialogClosedByTheSystemReEnablesItsOwner) {
  OWindow* owner = OpenWindow();
  OWindow* dialog = OpenWindow(owner);
  const plat::HWND handle = dialog->Handle;
  headless::RequestClose(handle);
  headless::DrainMessages();
  EXPECT_FALSE(plat::IsWindow(handle));
  EXPECT_EQ(AllWindows, (std::vector<OWindow*>{owner}));
  EXPECT_FALSE(owner->Disabled);
  EXPECT_TRUE(plat::IsWindowEnabled(owner->Handle));
}

// The live count returns to its value before the two objects were added, so closing ends the whole
// scene. Both window lists end up empty and the handle is gone.
TEST_F(WindowLifecycle, ClosingDestroysTheSceneAndDeletesTheWindow) {
  OWindow* window = OpenWindow();
  const size_t before = OGraph::LiveCount();
  window->AddObject(new TestBox(0, 0, 5, 5, 1));
  window->AddObject(new OControl());
  const plat::HWND handle = window->Handle;
  window->Close();
  EXPECT_EQ(OGraph::LiveCount(), before);
  EXPECT_TRUE(AllWindows.empty());
  EXPECT_TRUE(ActiveWindows.empty());
  EXPECT_FALSE(plat::IsWindow(handle));
}

TEST_F(WindowLifecycle, ClosingAnOrdinaryWindowLeavesTheFrameThreadAndOthersRunning) {
  OWindow* stays = OpenWindow();
  OWindow* goes = OpenWindow();
  goes->Close();
  EXPECT_TRUE(FrameThreadRunning());
  EXPECT_TRUE(ActiveWindows.contains(stays));
  // Closing an ordinary window must not post WM_QUIT.
  for (const plat::Msg& msg : headless::PendingMessages()) EXPECT_NE(msg.message, plat::WM_QUIT);
}

// With QuitOnClose set, GetMessage returns false on a WM_QUIT whose wparam is 0.
TEST_F(WindowLifecycle, ClosingTheQuitWindowStopsTheFrameThreadAndEndsTheMessageLoop) {
  OWindow* window = OpenWindow();
  window->QuitOnClose = true;
  window->Close();
  EXPECT_FALSE(FrameThreadRunning());
  plat::Msg msg;
  EXPECT_FALSE(plat::GetMessage(msg));
  EXPECT_EQ(msg.message, plat::WM_QUIT);
  EXPECT_EQ(msg.wparam, 0u);
}

// After DestroyScene the window is paused and empty, so neither a later Tick nor a forced Redraw
// presents anything.
TEST_F(WindowLifecycle, DestroySceneLeavesAnEmptyPausedWindow) {
  OWindow* window = OpenWindow();
  const size_t before = OGraph::LiveCount();
  window->AddObject(new TestBox(0, 0, 5, 5, 1));
  window->DestroyScene();
  EXPECT_EQ(OGraph::LiveCount(), before);
  EXPECT_TRUE(window->Objects.empty());
  EXPECT_TRUE(window->Paused);
  window->Tick(5000);
  window->Redraw(true);
  EXPECT_TRUE(headless::Presentations().empty());
}

}  // namespace
