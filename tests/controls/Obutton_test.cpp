/*
 * Checks OButton. The constructor reads a clip file and cuts its frames into normal, hover and
 * pressed clips from three given start frames; an unreadable file gives a plain 60 by 30 button
 * instead. Each test clip is written to a temporary folder with every frame a solid colour, so
 * FramesOf can tell which source frame a state child came from. The input tests drive mouse and
 * keys through InputWindowTest and compare the notification codes and senders the window logs.
 * They also check which state clip is shown and that a clone works apart from its prototype.
 */
#include "controls/Obutton.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "InputWindow.h"
#include "engine/EngineGlobals.h"
#include "engine/Owindow.h"
#include "engine/platform/headless/Headless.h"
#include "graphics/Obitmap.h"
#include "graphics/Oclip.h"
#include "support/ClipBuilder.h"
#include "support/EngineReset.h"

namespace {

// Frame i of the test clips is a 50 x 24 picture of colour FrameColour(i).
uint32_t FrameColour(int i) {
  // Each frame adds 1 to all three colour bytes. Frame 3, for example, is 0x00132333; minus frame
  // 0's colour that leaves 0x030303, and dividing by 0x10101 gives 3. The bytes stay below 0xFF
  // for the frame counts used here.
  return 0x00102030u + 0x00010101u * static_cast<uint32_t>(i);
}

std::string WriteClip(int frames) {
  testsupport::ClipBuilder clip;
  for (int i = 0; i < frames; ++i) {
    // Every frame is one 50 by 24 bitmap at offset 0, so the button takes that size.
    clip.AddFrame(static_cast<int16_t>(clip.AddBitmap(50, 24, FrameColour(i), 0x00FFFFFF)), 0, 0,
                  0);
  }
  // One folder per process. The frame count in the file name keeps clips of different lengths
  // apart; writing the same count again replaces the same file.
  const auto dir =
      std::filesystem::temp_directory_path() / ("morvane-button-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / ("frames" + std::to_string(frames) + ".clp")).string();
  EXPECT_TRUE(testsupport::WriteBytes(path, clip.Build()));
  return path;
}

// The source frame numbers a state clip shows, read back from its pictures' colours.
std::vector<int> FramesOf(const OClip* clip) {
  std::vector<int> frames;
  // A missing state clip reads as an empty list, which no expected case matches.
  if (clip == nullptr) return frames;
  for (OGraph* child : clip->Children) {
    auto* bitmap = dynamic_cast<OBitmap*>(child);
    // A child that is not a bitmap is recorded as -1.
    frames.push_back(bitmap ? static_cast<int>(bitmap->GetPixel(0, 0) - FrameColour(0)) / 0x10101
                            : -1);
  }
  return frames;
}

// Both ends are included.
std::vector<int> Range(int first, int last) {
  std::vector<int> r;
  for (int i = first; i <= last; ++i) r.push_back(i);
  return r;
}

// Frame count, the three start frames given to the button, and the frames each state is expected
// to show.
struct CutCase {
  const char* name;
  int frames;
  int normal, hover, pressed;
  std::vector<int> normalFrames, hoverFrames, pressedFrames;
};

class ButtonCutting : public ::testing::TestWithParam<CutCase> {};

TEST_P(ButtonCutting, ClipFramesAreCutIntoNormalHoverAndPressed) {
  const CutCase& c = GetParam();
  // The button has empty text and is not focusable; only the cutting matters here.
  auto* button = new OButton("", WriteClip(c.frames), c.normal, c.hover, c.pressed, false);
  EXPECT_EQ(FramesOf(button->NormalClip), c.normalFrames);
  EXPECT_EQ(FramesOf(button->HoverClip), c.hoverFrames);
  EXPECT_EQ(FramesOf(button->PressedClip), c.pressedFrames);
  // Children stand as normal, hover, pressed, caption; only the normal look shows.
  ASSERT_EQ(button->Children.size(), 4u);
  EXPECT_EQ(button->Children[0], button->NormalClip);
  EXPECT_EQ(button->Children[3], button->Caption);
  EXPECT_TRUE(button->NormalClip->Visible);
  EXPECT_FALSE(button->HoverClip->Visible);
  EXPECT_FALSE(button->PressedClip->Visible);
  EXPECT_EQ(button->Size.W, 50);
  EXPECT_EQ(button->Size.H, 24);
  // Buttons are released with Destroy, not delete.
  button->Destroy();
}

// With 20 frames and starts 0, 1 and 4, normal is frame 0, hover is 1 to 3, and pressed is 4 to
// 19. A start past the last frame, such as 4 with 2 frames or 1 with 1 frame, gets only the last
// frame. A normal start of 3 with hover at 1 still gives hover 1 to 3.
INSTANTIATE_TEST_SUITE_P(
    Files, ButtonCutting,
    ::testing::Values(CutCase{"TwoFramesAsAButton", 2, 0, 1, 4, {0}, {1}, {1}},
                      CutCase{"TwentyFramesAsAButton", 20, 0, 1, 4, {0}, Range(1, 3), Range(4, 19)},
                      CutCase{"TwoFramesAsAControl", 2, 0, 1, 1, {0}, {1}, {1}},
                      CutCase{"OneFrame", 1, 0, 1, 4, {0}, {0}, {0}},
                      CutCase{"NormalPastHover", 5, 3, 1, 4, {3}, Range(1, 3), {4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonFile, UnreadableFileGivesAWorkingSixtyByThirtyButton) {
  // Every state gets a single child. The caption is 54 by 24, 3 pixels in from each side of 60 by
  // 30, and the text is kept.
  auto* button = new OButton("Go", "/nonexistent/morvane/none.clp", 0, 1, 4, false);
  EXPECT_EQ(button->Size.W, 60);
  EXPECT_EQ(button->Size.H, 30);
  for (OClip* clip : {button->NormalClip, button->HoverClip, button->PressedClip}) {
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->ChildCount, 1);
  }
  EXPECT_EQ(button->Caption->Size.W, 54);
  EXPECT_EQ(button->Caption->Size.H, 24);
  EXPECT_EQ(button->GetText(), "Go");
  button->Destroy();
}

class ButtonInput : public InputWindowTest {
 protected:
  void SetUp() override {
    InputWindowTest::SetUp();
    path = WriteClip(6);
  }

  OButton* AddButton(double x, double y, bool focusable) {
    auto* button = new OButton("", path, 0, 1, 4, focusable);
    // The button is placed before it joins the window.
    button->MoveTo(x, y, 0);
    window->AddObject(button);
    return button;
  }

  void Enter() { Key(plat::VK_RETURN); }
  bool Clicked() const { return Count(NotifyClick) > 0; }

  std::string path;
};

// The colour at (x, y) of the window's buffer, as 0x00RRGGBB.
uint32_t ShownColour(OWindow* window, int x, int y) {
  // The buffer holds blue, green, red in that byte order; this puts them back together as
  // 0x00RRGGBB.
  const uint8_t* p = window->FrameBuffer.Pixel(x, y);
  return static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
}

TEST_F(ButtonInput, AChangeToAPartOfTheButtonKeepsTheWholeButtonOnTheDisplay) {
  // The button covers 100 to 150 by 100 to 124. The sampled point (140, 115) lies inside it but
  // outside the first small invalidated corner.
  OButton* button = AddButton(100, 100, false);
  window->Redraw(true);
  ASSERT_EQ(ShownColour(window, 140, 115), FrameColour(0));
  // A child changes in the button's top-left corner only.
  button->InvalidateArea(button->NormalClip, false, {100, 100, 110, 110});
  window->Redraw();
  // Later something else repaints another part of the button: the button is drawn there too.
  window->AddDirtyRect({130, 105, 150, 124});
  window->Redraw();
  EXPECT_EQ(ShownColour(window, 140, 115), FrameColour(0));
}

TEST_F(ButtonInput, EnteringAndClickingGiveTheTypicalSequence) {
  AddButton(100, 100, true);
  Move(110, 110);
  // Entering a focusable button gives hot-in, focus-in and hover-in in that order; pressing and
  // releasing inside then gives press, release and click.
  EXPECT_EQ(window->Codes, (std::vector<uint16_t>{NotifyHotIn, NotifyFocusIn, NotifyHoverIn}));
  window->Codes.clear();
  Down(110, 110);
  Up(110, 110);
  EXPECT_EQ(window->Codes, (std::vector<uint16_t>{NotifyPress, NotifyRelease, NotifyClick}));
}

TEST_F(ButtonInput, PressInsideAndReleaseOutsideIsNoClick) {
  OButton* button = AddButton(100, 100, false);
  Move(110, 110);
  Down(110, 110);
  // The pointer leaves while the button is held, so the release outside is no click.
  Move(10, 10);
  Up(10, 10);
  EXPECT_FALSE(Clicked());
  EXPECT_EQ(window->HotControl, button) << "the capture stays until the next move outside";
  window->Codes.clear();
  Move(12, 12);
  EXPECT_EQ(window->Codes, (std::vector<uint16_t>{NotifyHotOut}));
  EXPECT_EQ(window->HotControl, nullptr);
}

TEST_F(ButtonInput, MovingBackInBeforeReleasingClicks) {
  AddButton(100, 100, false);
  Move(110, 110);
  Down(110, 110);
  Move(10, 10);
  // Coming back inside before the release restores the click.
  Move(120, 110);
  Up(120, 110);
  EXPECT_TRUE(Clicked());
}

TEST_F(ButtonInput, EnterClicksTheFocusedButtonOnly) {
  OButton* hovered = AddButton(100, 100, false);
  Move(110, 110);
  // A non-focusable button under the pointer ignores Enter.
  Enter();
  EXPECT_FALSE(Clicked()) << "the pointer is over it, but it has no focus";

  OButton* focused = AddButton(200, 100, true);
  window->SetFocusControl(focused);
  window->Codes.clear();
  window->Senders.clear();
  Enter();
  // Enter on the focused button gives key press, key release and click, all from that button; the
  // hovered button stays hot.
  EXPECT_EQ(window->Codes, (std::vector<uint16_t>{NotifyKeyPress, NotifyKeyRelease, NotifyClick}));
  EXPECT_EQ(window->Senders, (std::vector<OControl*>{focused, focused, focused}))
      << "the button under the pointer takes no part";
  EXPECT_EQ(window->HotControl, hovered);
}

TEST_F(ButtonInput, HidingAControlClearsTheWindowsHotAndFocusedControls) {
  OButton* hot = AddButton(20, 20, false);
  OButton* focused = AddButton(100, 20, true);
  OButton* other = AddButton(200, 20, false);
  window->SetFocusControl(focused);
  Move(30, 30);
  ASSERT_EQ(window->HotControl, hot);
  ASSERT_EQ(window->FocusControl, focused);
  // Hiding any control, here one that is neither hot nor focused, clears both the window's hot and
  // focused controls.
  other->SetVisible(false);
  EXPECT_EQ(window->HotControl, nullptr);
  EXPECT_EQ(window->FocusControl, nullptr);
}

TEST_F(ButtonInput, StateClipFollowsHoverAndPress) {
  OButton* button = AddButton(100, 100, false);
  auto shown = [&] {
    return std::vector<bool>{button->NormalClip->Visible, button->HoverClip->Visible,
                             button->PressedClip->Visible};
  };
  // The three flags are normal, hover and pressed. Exactly one shows at a time: hover while over
  // the button, pressed while held over it, normal when outside.
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  Move(110, 110);
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  Down(110, 110);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  Move(10, 10);  // held outside: no hover, so the normal look
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  Up(10, 10);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(ButtonInput, CloneTakesItsOwnMembersAndWorksAsAButton) {
  auto* prototype = new OButton("", path, 0, 1, 4, false);
  // Made persistent like a template before it is cloned.
  prototype->SetPersistent(true);
  OButton* button = prototype->Clone();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->Focusable);
  for (OClip* clip : {button->NormalClip, button->HoverClip, button->PressedClip}) {
    ASSERT_NE(clip, nullptr);
  }
  // The clone has its own state clips, yet they show the same frames. Pressed is frames 4 and 5 of
  // the six-frame file.
  EXPECT_NE(button->NormalClip, prototype->NormalClip);
  EXPECT_EQ(FramesOf(button->HoverClip), FramesOf(prototype->HoverClip));
  EXPECT_EQ(FramesOf(button->PressedClip), (std::vector<int>{4, 5}));
  // Text set on the clone leaves the prototype's text empty.
  button->SetText("OK");
  EXPECT_EQ(button->GetText(), "OK");
  EXPECT_EQ(prototype->GetText(), "");

  button->MoveTo(100, 100, 0);
  window->AddObject(button);
  Move(110, 110);
  Down(110, 110);
  Up(110, 110);
  EXPECT_TRUE(Clicked());
  EXPECT_TRUE(button->HoverClip->Visible);
  prototype->SetPersistent(false);
  prototype->Destroy();
}

}  // namespace
