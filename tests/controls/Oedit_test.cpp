/*
 * Tests OEdit, the single-line text field, by replaying traces of user steps and checking the
 * text, caret, selection and clipboard they leave. Step and Trace hold the steps and the expected
 * results. EditTest places a focused field at (30, 30), and its Run turns each step into headless
 * key, character, mouse or clipboard actions, draining messages where the window must handle them.
 * The other fixtures measure horizontal scrolling of the caption and caret against text widths,
 * and compare the drawn field with golden pictures at two window scales.
 */
#include "controls/Oedit.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "InputWindow.h"
#include "graphics/Oclip.h"
#include "graphics/Otext.h"
#include "support/GoldenImage.h"

namespace {

using namespace plat;

// One step of a trace: what the user does.
struct Step {
  // Type sends characters, and Press sends a key down and up. Hold and Let send only the down or
  // only the up. Down, DragTo and Up are mouse steps over a character index. Chord is Ctrl plus a
  // letter, Clip fills the clipboard, Refuse makes it refuse, and Replace calls SetText.
  enum Op { Type, Press, Hold, Let, Down, DragTo, Up, Chord, Clip, Refuse, Replace } op;
  int value = 0;  // key, character index under the pointer, or chord letter
  std::string text;
};

// Short builders, one per step kind, so traces read as lists of calls.
Step T(std::string text) {
  return {Step::Type, 0, std::move(text)};
}
Step K(int vk) {
  return {Step::Press, vk, {}};
}
Step H(int vk) {
  return {Step::Hold, vk, {}};
}
Step L(int vk) {
  return {Step::Let, vk, {}};
}
Step MDown(int at) {
  return {Step::Down, at, {}};
}
Step MDrag(int at) {
  return {Step::DragTo, at, {}};
}
Step MUp(int at) {
  return {Step::Up, at, {}};
}
// Takes an upper-case letter, because Run derives the control character as letter - 'A' + 1.
Step Ctrl(char letter) {
  return {Step::Chord, letter, {}};
}
Step Clip(std::string text) {
  return {Step::Clip, 0, std::move(text)};
}
Step RefuseClipboard() {
  return {Step::Refuse, 0, {}};
}
Step SetTo(std::string text) {
  return {Step::Replace, 0, std::move(text)};
}
// Shift+Insert, the paste chord that comes through the keys as typed.
std::vector<Step> ShiftInsert() {
  return {H(VK_SHIFT), K(VK_INSERT), L(VK_SHIFT)};
}

// Concatenates the parts in the order given, so steps run in the order they are listed.
std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts) {
  std::vector<Step> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
// From the end of the text: the caret to `from`, then Shift+Right `count` times.
std::vector<Step> ShiftSelect(int from, int count) {
  // Home first makes the start independent of where the caret stood. ShiftSelect(2, 3) on
  // "abcdefgh" leaves caret 5 with "cde" selected.
  std::vector<Step> steps{K(VK_HOME)};
  for (int i = 0; i < from; ++i) steps.push_back(K(VK_RIGHT));
  steps.push_back(H(VK_SHIFT));
  for (int i = 0; i < count; ++i) steps.push_back(K(VK_RIGHT));
  steps.push_back(L(VK_SHIFT));
  return steps;
}

struct Trace {
  const char* name;
  std::string start;
  // The expected results follow: text, caret index, and selection bounds lo and hi, which are 0
  // and 0 when nothing is selected. The clipboard is checked only when one is given.
  std::vector<Step> steps;
  std::string text;
  int caret;
  int lo, hi;
  std::optional<std::string> clipboard = std::nullopt;
};

// Lets gtest print a trace by its name instead of dumping its bytes.
void PrintTo(const Trace& trace, std::ostream* out) {
  *out << trace.name;
}

class EditTest : public InputWindowTest {
 protected:
  void SetUp() override {
    InputWindowTest::SetUp();
    edit = new OEdit("", "clp\\controls\\edit.clp", 0, 1, 1, true);
    edit->MoveTo(30, 30, 0);
    window->AddObject(edit);
    // Focus is given at once so that keys reach the field without a click.
    window->SetFocusControl(edit);
  }

  // The caption group holds the text at index 0 and the caret clip at index 1. A different type at
  // either place gives nullptr.
  OText* Caption() const { return dynamic_cast<OText*>(edit->Caption->Children[0]); }
  OClip* Caret() const { return dynamic_cast<OClip*>(edit->Caption->Children[1]); }
  int Width(const std::string& text) const {
    return OText::TextWidthOf(window, text, Caption()->Font);
  }
  // The window point over the middle of character i, or just past the end of the text.
  int XOf(int i) {
    const std::string text = edit->Text();
    const double left = Caption()->Position.X;
    if (i >= static_cast<int>(text.size())) return static_cast<int>(left + Width(text) + 4);
    const int a = Width(text.substr(0, static_cast<size_t>(i)));
    const int b = Width(text.substr(0, static_cast<size_t>(i) + 1));
    return static_cast<int>(left + (a + b) / 2);
  }
  int Y() const { return static_cast<int>(edit->Position.Y + 18); }

  void Run(const Step& step) {
    switch (step.op) {
      case Step::Type:
        for (char ch : step.text) headless::TypeChar(ch);
        headless::DrainMessages();
        break;
      case Step::Press:
        Key(step.value);
        break;
      case Step::Hold:
        Hold(step.value);
        break;
      case Step::Let:
        Let(step.value);
        break;
      case Step::Down:
        // The pointer is moved first so the press lands where the pointer stands.
        Move(XOf(step.value), Y());
        Down(XOf(step.value), Y());
        break;
      case Step::DragTo:
        Move(XOf(step.value), Y());
        break;
      case Step::Up:
        // The release comes without a move, as a real button-up at the last dragged point would.
        Up(XOf(step.value), Y());
        break;
      case Step::Chord:
        // As the system sends Ctrl+letter: the key, and a control character no field types.
        Hold(VK_CONTROL);
        // For 'C' the character sent is 3, which the field must not insert as text.
        PostMessage(window->Handle, WM_KEYDOWN, static_cast<WPARAM>(step.value), 1);
        PostMessage(window->Handle, WM_CHAR, static_cast<WPARAM>(step.value - 'A' + 1), 1);
        PostMessage(window->Handle, WM_KEYUP, static_cast<WPARAM>(step.value), 1);
        headless::DrainMessages();
        Let(VK_CONTROL);
        break;
      case Step::Clip:
        ASSERT_TRUE(SetClipboardText(step.text));
        break;
      case Step::Refuse:
        headless::SetClipboardRefused(true);
        break;
      case Step::Replace:
        edit->SetText(step.text);
        break;
    }
  }

  void ExpectCaretInside() {
    const double x = Caret()->Offset.X;
    EXPECT_GE(x, 0);
    // The caret's whole width must fit between 0 and the caption group's width.
    EXPECT_LE(x + OEdit::CaretWidth, edit->Caption->Size.W);
  }

  OEdit* edit = nullptr;
};

class EditTrace : public EditTest, public ::testing::WithParamInterface<Trace> {};

TEST_P(EditTrace, EndsWithTheTextCaretAndSelection) {
  const Trace& t = GetParam();
  edit->SetText(t.start);
  for (const Step& step : t.steps) Run(step);
  // Both start at -1 so that a GetSelection that writes nothing fails the check.
  int lo = -1, hi = -1;
  edit->GetSelection(lo, hi);
  EXPECT_EQ(edit->Text(), t.text);
  EXPECT_EQ(edit->CaretPosition, t.caret);
  EXPECT_EQ(lo, t.lo);
  EXPECT_EQ(hi, t.hi);
  if (t.clipboard) {
    EXPECT_EQ(GetClipboardText(), *t.clipboard);
  }
}

// k254 is one below the 255 limit. k10000 far exceeds it.
const std::string k254(254, 'a');
const std::string k10000(10000, 'p');

// For example, TypingReplacesTheSelection selects "bcd" in "abcdef", and "Z" replaces it to give
// "aZef" with caret 2 and no selection. TypingStopsAt255 keeps only the "x" of "xyz".
INSTANTIATE_TEST_SUITE_P(
    Keys, EditTrace,
    ::testing::Values(
        Trace{"Typing", "", {T("Morvane")}, "Morvane", 7, 0, 0},
        Trace{"BackspaceAtTheStart", "abc", {K(VK_HOME), K(VK_BACK)}, "abc", 0, 0, 0},
        Trace{"BackspaceAtTheEnd", "abc", {K(VK_BACK)}, "ab", 2, 0, 0},
        Trace{"BackspaceInTheMiddle",
              "abcdef",
              {K(VK_LEFT), K(VK_LEFT), K(VK_BACK)},
              "abcef",
              3,
              0,
              0},
        Trace{"DeleteAtTheStart", "abc", {K(VK_HOME), K(VK_DELETE)}, "bc", 0, 0, 0},
        Trace{"DeleteAtTheEnd", "abc", {K(VK_DELETE)}, "abc", 3, 0, 0},
        Trace{"HomeAndEnd", "abcdef", {K(VK_HOME), T("x"), K(VK_END), T("y")}, "xabcdefy", 8, 0, 0},
        Trace{"ArrowsStopAtBothEnds",
              "ab",
              {K(VK_RIGHT), T("c"), K(VK_HOME), K(VK_LEFT), T("d")},
              "dabc",
              1,
              0,
              0},
        Trace{"ShiftRightThriceThenShiftLeft", "abcdefgh",
              Join({ShiftSelect(2, 3), {H(VK_SHIFT), K(VK_LEFT), L(VK_SHIFT)}}), "abcdefgh", 4, 4,
              5},
        Trace{"ArrowAloneClearsTheSelection", "abcdefgh", Join({ShiftSelect(2, 3), {K(VK_RIGHT)}}),
              "abcdefgh", 6, 0, 0},
        Trace{"BackspaceDeletesOnlyTheSelection", "abcdef", Join({ShiftSelect(1, 3), {K(VK_BACK)}}),
              "aef", 1, 0, 0},
        Trace{"TypingReplacesTheSelection", "abcdef", Join({ShiftSelect(1, 3), {T("Z")}}), "aZef",
              2, 0, 0},
        Trace{"CapitalTypedWithShiftAfterAShiftSelection", "abcdef",
              Join({ShiftSelect(0, 2), {H(VK_SHIFT), K(VK_A + 'Q' - 'A'), L(VK_SHIFT)}}), "Qcdef",
              1, 0, 0},
        Trace{
            "ControlCharactersAreNotTypedLatin1LettersAre", "", {T("\t\x01\xE9")}, "\xE9", 1, 0, 0},
        Trace{"TypingStopsAt255", k254, {T("xyz")}, k254 + "x", 255, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Indices address characters through XOf, and 6 on "abcdef" means past the end. DragBackSelects
// shows lo and hi come out ordered whichever way the drag went, with the caret at the drag's end.
INSTANTIATE_TEST_SUITE_P(
    Mouse, EditTrace,
    ::testing::Values(
        Trace{"ClickPlacesTheCaret", "abcdef", {MDown(3), MUp(3), T("x")}, "abcxdef", 4, 0, 0},
        Trace{"DragSelects", "abcdef", {MDown(1), MDrag(4), MUp(4)}, "abcdef", 4, 1, 4},
        Trace{"DragBackSelects", "abcdef", {MDown(5), MDrag(2), MUp(2)}, "abcdef", 2, 2, 5},
        Trace{"DragPastTheEnd", "abcdef", {MDown(2), MDrag(6), MUp(6)}, "abcdef", 6, 2, 6},
        // Typing while the button still holds a selection replaces it as a whole.
        Trace{"TypingOverAHeldMouseSelection",
              "ABCDEFGH",
              {MDown(2), MDrag(6), T("x"), MUp(3)},
              "ABxGH",
              3,
              3,
              3},
        // With Shift and the arrow still held, the caret moving on selects what was typed.
        Trace{"TypingOverAHeldShiftSelection",
              "ABCDEFGH",
              {K(VK_HOME), K(VK_RIGHT), K(VK_RIGHT), H(VK_SHIFT), H(VK_RIGHT), H(VK_RIGHT),
               H(VK_RIGHT), H(VK_RIGHT), T("x"), L(VK_RIGHT), L(VK_SHIFT)},
              "ABxGH",
              3,
              2,
              3}),
    [](const auto& info) { return std::string(info.param.name); });

// CopyTakesOnlyCharactersThatExist selects 4..8, then shortens the text to six characters. The
// selection still reads 4..8, yet the copy yields only "EF". PasteStopsAt255 keeps 252 of the
// pasted letters, since 3 + 252 = 255.
INSTANTIATE_TEST_SUITE_P(
    Clipboard, EditTrace,
    ::testing::Values(
        Trace{"CopyKeepsTheText", "Morvane", Join({ShiftSelect(1, 3), {Ctrl('C')}}), "Morvane", 4,
              1, 4, "orv"},
        Trace{"CutTakesTheSelection", "Morvane", Join({ShiftSelect(1, 3), {Ctrl('X')}}), "Mane", 1,
              0, 0, "orv"},
        Trace{"RefusedCutKeepsTheSelection", "Morvane",
              Join({{Clip("before"), RefuseClipboard()}, ShiftSelect(1, 3), {Ctrl('X')}}),
              "Morvane", 4, 1, 4, "before"},
        Trace{"CopyTakesOnlyCharactersThatExist", "ABCDEFGH",
              Join({ShiftSelect(4, 4), {SetTo("ABCDEF"), Ctrl('C')}}), "ABCDEF", 6, 4, 8, "EF"},
        Trace{"PastedTabIsKept", "xy", Join({{Clip("a\tb"), K(VK_HOME)}, ShiftInsert()}), "a\tbxy",
              3, 0, 0},
        Trace{"PasteReplacesTheSelection", "Morvane",
              Join({{Clip("ORV")}, ShiftSelect(1, 3), {Ctrl('V')}}), "MORVane", 4, 0, 0},
        Trace{"PasteStopsAt255", "abc", Join({{Clip(k10000)}, ShiftInsert()}),
              "abc" + std::string(252, 'p'), 255, 0, 0},
        Trace{"EmptyClipboardKeepsTheSelection", "Morvane",
              Join({ShiftSelect(1, 3), ShiftInsert()}), "Morvane", 4, 1, 4, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A name longer than the field, typed one letter at a time.
const std::string kLongName = "Grandmaster of the falling coloured balls, 1999";

// Each letter is typed as its own step, so the caret and scroll rules are checked after every
// single character.
TEST_F(EditTest, TypingALongNameScrollsLeftAndKeepsTheCaretInside) {
  for (char ch : kLongName) {
    Run(T(std::string(1, ch)));
    ExpectCaretInside();
    EXPECT_LE(Caption()->Offset.X, 0);
  }
  // At the end the text scrolls just far enough: its end stands at the caret, at the edge.
  const double room = edit->Caption->Size.W - OEdit::CaretWidth;
  ASSERT_GT(Width(kLongName), room) << "the name must be longer than the field";
  // The text is shifted left by exactly its overflow beyond the room left once the caret's width
  // is taken off.
  EXPECT_EQ(Caption()->Offset.X, room - Width(kLongName));
  EXPECT_EQ(Caret()->Offset.X, room);
}

TEST_F(EditTest, HomeBringsTheFirstCharacterBackToTheLeftEdge) {
  edit->SetText(kLongName);
  // SetText of a long name leaves it scrolled, because the caret ends at the end of the text.
  ASSERT_LT(Caption()->Offset.X, 0);
  Run(K(VK_HOME));
  EXPECT_EQ(Caption()->Offset.X, 0);
  EXPECT_EQ(Caret()->Offset.X, 0);
}

// Caret steps that first leave the field scroll by the width of the next three characters.
TEST_F(EditTest, StepsRightThenLeftScrollByThreeCharacters) {
  edit->SetText(kLongName);
  Run(K(VK_HOME));
  auto prefix = [&](int n) { return Width(kLongName.substr(0, static_cast<size_t>(n))); };
  double before = Caption()->Offset.X;
  int n = 0;
  // Steps right until the caption first moves. The bound on n stops the loop if the caption never
  // moves.
  while (Caption()->Offset.X == before && n < static_cast<int>(kLongName.size())) {
    Run(K(VK_RIGHT));
    ++n;
  }
  // Character n ends past the field: the text moves left by characters n + 1 to n + 3.
  EXPECT_EQ(Caption()->Offset.X, before - (prefix(n + 4) - prefix(n + 1)));
  ExpectCaretInside();

  Run(K(VK_END));
  // The baseline is taken again after End, which has already scrolled to the end.
  before = Caption()->Offset.X;
  n = static_cast<int>(kLongName.size());
  while (Caption()->Offset.X == before && n > 0) {
    Run(K(VK_LEFT));
    --n;
  }
  // Character n starts before the field: the text moves right by characters n - 3 to n - 1.
  EXPECT_EQ(Caption()->Offset.X, before + (prefix(n) - prefix(n - 3)));
  ExpectCaretInside();
}

TEST_F(EditTest, APasteIntoTheMiddleScrollsAsFarAsTheCaretNeeds) {
  edit->SetText(kLongName);
  Run(K(VK_HOME));
  const std::string pasted = "and these sixty letters, pasted in one go before the name: ";
  // At more than one and a half field widths, the paste moves the caret well past the
  // three-character scroll step.
  ASSERT_GT(Width(pasted), 1.5 * edit->Caption->Size.W) << "a jump of far more than three";
  Run(Clip(pasted));
  for (const Step& step : ShiftInsert()) Run(step);
  EXPECT_EQ(edit->CaretPosition, static_cast<int>(pasted.size()));
  ExpectCaretInside();
  // The character before the caret shows whole.
  EXPECT_GE(Caption()->Offset.X + Width(pasted.substr(0, pasted.size() - 1)), 0);
}

TEST_F(EditTest, DeletingEverythingStartsTheNextTextAtTheLeftEdge) {
  edit->SetText(kLongName);
  Run(K(VK_HOME));
  Run(H(VK_SHIFT));
  for (size_t i = 0; i < kLongName.size(); ++i) Run(K(VK_RIGHT));
  Run(L(VK_SHIFT));
  Run(K(VK_DELETE));
  Run(T("Q"));
  EXPECT_EQ(edit->Text(), "Q");
  // With the text emptied, the scroll returns to zero rather than keeping the long name's offset.
  EXPECT_EQ(Caption()->Offset.X, 0);
  EXPECT_EQ(Caret()->Offset.X, Width("Q"));
}

TEST_F(EditTest, OnlyTheFocusedFieldShowsItsCaret) {
  EXPECT_TRUE(Caret()->Visible);
  auto* other = new OButton("", "", 0, 0, 0, true);
  other->MoveTo(30, 120, 0);
  window->AddObject(other);
  window->SetFocusControl(other);
  EXPECT_FALSE(Caret()->Visible);
  Run(K(VK_TAB));  // the focus wraps round to nothing, then on to the field
  Run(K(VK_TAB));
  ASSERT_EQ(window->FocusControl, edit);
  EXPECT_TRUE(Caret()->Visible);
}

TEST_F(EditTest, TheCaretIsAsHighAsTheText) {
  // The caret takes the smaller of the text height and the caption group's height.
  EXPECT_EQ(Caret()->Size.H, std::min(Caption()->Size.H, edit->Caption->Size.H));
  FontDesc big = Caption()->Font;
  big.Height = 60;  // taller than the field: the caret stops at the caption group's height
  edit->SetFont(big);
  EXPECT_EQ(Caret()->Size.H, static_cast<int>(edit->Caption->Size.H));
  EXPECT_EQ(Caret()->ChildCount, 2);
}

TEST_F(EditTest, CloneIsAWorkingFieldOfItsOwn) {
  edit->SetText("Morvane");
  OEdit* copy = edit->Clone();
  ASSERT_NE(copy, nullptr);
  copy->MoveTo(30, 100, 0);
  window->AddObject(copy);
  EXPECT_EQ(copy->Text(), "Morvane");
  EXPECT_EQ(copy->CaretPosition, 7);
  // The copy has a caption group of its own, so a backspace in it leaves the original's text
  // alone.
  EXPECT_NE(copy->Caption, edit->Caption);
  window->SetFocusControl(copy);
  Run(K(VK_BACK));
  EXPECT_EQ(copy->Text(), "Morvan");
  EXPECT_EQ(edit->Text(), "Morvane");
}

// The field as the result window shows it: a name with a selection and the caret after it.
class EditPicture : public InputWindowTest {
 protected:
  // The golden pictures were drawn with this face. The tests skip when it is missing.
  static constexpr const char* kFace = "DejaVu Sans";

  // These are set in the constructor, which runs before SetUp opens the window.
  EditPicture() {
    width = 270;
    height = 56;
    background = 0x00604020;
  }

  bool FaceAvailable() {
    FontDesc desc;
    desc.Face = kFace;
    Font font = CreateFont(desc.Spec());
    // The face counts as found only when the created font's family is exactly kFace, so a
    // different family given in its place counts as missing.
    const bool found = font != nullptr && FontFamily(font) == kFace;
    DeleteFont(font);
    return found;
  }

  void BuildField() {
    auto* edit = new OEdit("Morvane player", "clp\\controls\\edit.clp", 0, 1, 1, true);
    FontDesc font;
    font.Face = kFace;
    font.Height = 20;
    font.Colour = 0x00602010;
    edit->SetFont(font);
    edit->MoveTo(15, 10, 0);
    window->AddObject(edit);
    window->SetFocusControl(edit);
    // Selects characters 2..5 of "Morvane player", "rvan", leaving the caret at 6.
    Key(VK_HOME);
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    Hold(VK_SHIFT);
    for (int i = 0; i < 4; ++i) Key(VK_RIGHT);
    Let(VK_SHIFT);
    int lo = 0, hi = 0;
    edit->GetSelection(lo, hi);
    ASSERT_EQ(lo, 2);
    ASSERT_EQ(hi, 6);
    ASSERT_EQ(edit->CaretPosition, 6);
  }
};

// Both values are passed to ExpectMatchesGolden, the tolerance for rendering and smoothing
// differences and 0.01 as the largest allowed fraction of bad pixels.
constexpr int kTolerance = 12;  // font rendering and smoothing
constexpr double kMaxBadFraction = 0.01;

TEST_F(EditPicture, SelectionAndCaretAtScaleOne) {
  if (!FaceAvailable()) GTEST_SKIP() << "the golden pictures are drawn with " << kFace;
  BuildField();
  window->Redraw(true);
  ExpectMatchesGolden(window->FrameBuffer, "tests/controls/golden/edit_scale1.png", kTolerance,
                      kMaxBadFraction);
}

TEST_F(EditPicture, SelectionAndCaretAtScaleOneAndAHalf) {
  if (!FaceAvailable()) GTEST_SKIP() << "the golden pictures are drawn with " << kFace;
  BuildField();
  // 405x84 is 1.5 times 270x56. Draining messages lets the resize take effect, putting the window
  // into scaled mode, before it is checked.
  window->ResizeClient(405, 84);
  headless::DrainMessages();
  ASSERT_TRUE(window->ScaledMode());
  window->Redraw(true);
  ExpectMatchesGolden(window->ScaledBuffer, "tests/controls/golden/edit_scale15.png", kTolerance,
                      kMaxBadFraction);
}

}  // namespace
