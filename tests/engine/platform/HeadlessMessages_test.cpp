// The message queue, the default procedure and the message loop's idle progress.
#include "HeadlessFixture.h"

namespace platformtest {
namespace {

using namespace plat;

class MessagesTest : public HeadlessTest {};

// The three posts land in one queue, so GetMessage returns them in posting order whether they
// target a window or the thread. DispatchMessage passes only the two window messages to the
// fixture's logging procedure, which is why log[1] is the WM_USER carrying wparam 1 and lparam 2.
TEST_F(MessagesTest, PostedMessagesArriveInOrderThroughGetAndDispatch) {
  HWND w = Make();
  PostMessage(w, WM_KEYDOWN, 0, 0);
  PostThreadMessage(WM_TIMER, 7, 0);
  PostMessage(w, WM_USER, 1, 2);
  Msg msg;
  std::vector<UINT> seen;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(GetMessage(msg));
    seen.push_back(msg.message);
    DispatchMessage(msg);
  }
  EXPECT_EQ(seen, (std::vector<UINT>{WM_KEYDOWN, WM_TIMER, WM_USER}));
  ASSERT_EQ(log.size(), 2u) << "the thread message reaches no procedure";
  EXPECT_EQ(log[1].wparam, 1u);
  EXPECT_EQ(log[1].lparam, 2);
}

// RequestClose only queues WM_CLOSE, so nothing happens until DrainMessages dispatches it and
// reports one message handled. The default procedure then answers WM_CLOSE by destroying the
// window, so WM_DESTROY follows it in the log.
TEST_F(MessagesTest, CloseThroughTheDefaultProcedureDestroysTheWindow) {
  HWND w = Make();
  headless::RequestClose(w);
  EXPECT_EQ(headless::DrainMessages(), 1);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].message, WM_CLOSE);
  EXPECT_EQ(log[1].message, WM_DESTROY);
  EXPECT_FALSE(IsWindow(w));
}

// A procedure that refuses to close, as a screen's OnClose may.
LRESULT Refuse(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  // Returning 0 here, without passing WM_CLOSE on to DefWindowProc, is what keeps the window
  // alive. Every other message still gets default handling.
  if (m == WM_CLOSE) return 0;
  return DefWindowProc(w, m, wp, lp);
}

TEST_F(MessagesTest, ARefusedCloseKeepsTheWindow) {
  WindowParams params;
  params.proc = &Refuse;
  HWND w = CreateWindow(params);
  headless::RequestClose(w);
  headless::DrainMessages();
  EXPECT_TRUE(IsWindow(w));
}

// WM_DESTROY handled by closing again, as the engine's teardown does: no second destruction.
LRESULT CloseAgainOnDestroy(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  // The nested WM_CLOSE runs the whole procedure again before this call logs, so the log reads
  // WM_CLOSE and then WM_DESTROY. The test expects the default close that arrives mid-destruction
  // to add no second WM_DESTROY.
  if (m == WM_DESTROY) SendMessage(w, WM_CLOSE, 0, 0);
  // log is used from a free function, so it has to be a static member of HeadlessTest.
  HeadlessTest::log.push_back({w, m, wp, lp});
  return DefWindowProc(w, m, wp, lp);
}

TEST_F(MessagesTest, DestroyingFromInsideDestroyIsHarmless) {
  WindowParams params;
  params.proc = &CloseAgainOnDestroy;
  HWND w = CreateWindow(params);
  DestroyWindow(w);
  EXPECT_EQ(Of(WM_DESTROY).size(), 1u);
  EXPECT_FALSE(IsWindow(w));
}

TEST_F(MessagesTest, SystemCommandsMinimiseRestoreAndClose) {
  HWND w = Make();
  SendMessage(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(IsMinimized(w));
  SendMessage(w, WM_SYSCOMMAND, SC_RESTORE | 2, 0);  // the low bits are the system's own
  EXPECT_FALSE(IsMinimized(w));
  SendMessage(w, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(w));
  // With no window at all, the default hit test still reports the client area.
  EXPECT_EQ(DefWindowProc(nullptr, WM_NCHITTEST, 0, 0), HTCLIENT);
}

// QuitCode is -1 until a quit is posted. Drain dispatches the first WM_USER, stops at the quit
// without counting it, records code 3, and leaves the WM_USER posted after the quit in the queue.
TEST_F(MessagesTest, DrainStopsAtQuitAndRecordsItsCode) {
  HWND w = Make();
  PostMessage(w, WM_USER, 0, 0);
  PostQuitMessage(3);
  PostMessage(w, WM_USER, 0, 0);
  EXPECT_EQ(headless::QuitCode(), -1);
  EXPECT_EQ(headless::DrainMessages(), 1);
  EXPECT_EQ(headless::QuitCode(), 3);
  EXPECT_EQ(headless::PendingMessages().size(), 1u);
}

// Each frame pass returns the milliseconds until the next one. With 20 ms steps and an idle limit
// of 100 ms, passes run at 0, 20, 40, 60, 80 and 100 ms before GetMessage gives WM_QUIT. The clock
// ends at 1100, so it starts at 1000.
TEST_F(MessagesTest, AnIdleLoopRunsFramePassesUntilTheIdleLimit) {
  int passes = 0;
  StartFrameThread({[&passes] {
                      ++passes;
                      return 20u;
                    },
                    nullptr, nullptr});
  headless::SetIdleQuitAfter(100);
  Msg msg;
  EXPECT_FALSE(GetMessage(msg));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(passes, 6) << "passes at 0, 20, 40, 60, 80 and 100 ms";
  EXPECT_EQ(TimeMs(), 1100u);
  // The pass lambda holds a reference to the local `passes`, so the thread is stopped before the
  // test returns.
  StopFrameThread(1000);
}

// The pass posts from the frame thread and then asks for 1000 ms. The blocked GetMessage must wake
// for the posted key instead of waiting out that interval.
TEST_F(MessagesTest, AMessagePostedByAPassWakesTheLoop) {
  HWND w = Make();
  StartFrameThread({[w] {
                      PostMessage(w, WM_KEYDOWN, 0, 0);  // the engine's wake-up
                      return 1000u;
                    },
                    nullptr, nullptr});
  Msg msg;
  ASSERT_TRUE(GetMessage(msg));
  EXPECT_EQ(msg.message, WM_KEYDOWN);
  EXPECT_EQ(msg.wparam, 0u);
  StopFrameThread(1000);
}

// With no window, no frame thread and no idle limit, GetMessage ends the loop with quit code 1
// instead of blocking forever.
TEST_F(MessagesTest, AnEmptyLoopWithNothingToWaitForQuitsInsteadOfHanging) {
  Msg msg;
  EXPECT_FALSE(GetMessage(msg));
  EXPECT_EQ(msg.wparam, 1u);
  EXPECT_EQ(headless::QuitCode(), 1);
}

}  // namespace
}  // namespace platformtest
