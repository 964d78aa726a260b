/*
 * Builds the help window: a version label in the lower right corner, a centred heading clip, a
 * close button, a more-games button and five rule paragraphs laid out from a fixed table. Open
 * adds these in order and fails only when the heading clip cannot be added. Key and click events
 * first run any action that was deferred earlier, which is how the more-games button's catalogue
 * opener gets run. Closing by button or from outside lifts the owner's pause.
 */
#include "app/screens/Owndhelp.h"

#include <array>
#include <string_view>

#include "app/Version.h"
#include "app/screens/Paragraphlayout.h"
#include "app/screens/ScreenParts.h"
#include "controls/Obutton.h"
#include "controls/Ocontrol.h"
#include "graphics/Oclip.h"
#include "graphics/Otext.h"

namespace {

// One entry of the help text. Font height and weight, alignment and the gap are applied to the
// layout before its text is added.
struct Paragraph {
  int32_t gap;  // added to the cursor before the paragraph
  int32_t height;
  int32_t weight;
  int alignment;
  std::string_view text;
};

// The paragraphs in the order they are drawn. The leading spaces in the body texts make the
// first-line indent.
constexpr std::array<Paragraph, 5> kHelpText = {{
    {0, 24, 1000, ParagraphLayout::AlignCentre, "Morvane"},
    {10, 17, 500, ParagraphLayout::AlignLeft,
     "      Guide the flying bubbles with the Up, Down, Left and Right Arrow keys. The rules are "
     "quite simple: move the flying blocks so that the balls of the same color are placed next "
     "to each other. They blow up when three or more come together, and remaining bubbles move "
     "upward to fill the gap."},
    {5, 17, 500, ParagraphLayout::AlignLeft,
     "      The more bubbles explode - the more points for you. No explosion - the time till new "
     "bubble lines appear at the top is counted down (it is shown by the number of balls next "
     "to column preview). Try to clear off colors one by one, this will give you bonuses, and "
     "these colors will not appear on the board later in the game. The fewer colors are left "
     "in play, the more lines will be added after every miss."},
    {5, 17, 500, ParagraphLayout::AlignLeft,
     "      The game ends when you clean all the bubbles off or they move all the way down the "
     "board and over the bottom edge. There are three games, which differ in how bubbles are "
     "packed together and share the same Top10 table."},
    {5, 22, 500, ParagraphLayout::AlignCentre, "HAVE FUN!"},
}};

}  // namespace

OWndHelp::OWndHelp(OKillWindowButton* owner) : OKillWindowButton(owner) {}

bool OWndHelp::Open() {
  // The version label is added before anything can fail, so a failed heading still leaves it in
  // the scene.
  AddVersion();
  // A missing heading clip makes Open fail before any buttons exist.
  if (!AddHeading()) return false;
  screens::AddPrototypeButton(*this, 12, 415, 384, screens::TagClose);
  screens::EnableForCatalogue(
      screens::AddPrototypeButton(*this, 3, 336, 415, screens::TagSecondary));
  AddText();
  screens::SetTopDragArea(*this);
  return OKillWindowButton::Open();
}

void OWndHelp::AddVersion() {
  // The window takes the new text object through AddObject.
  auto* version = new OText(kVersionText);
  FontDesc font;
  font.Height = 12;
  version->SetFontDesc(font);
  // Sits 40 pixels in from the right edge and 20 up from the bottom, at depth -1.
  version->MoveTo(LogicalWidth - 40, LogicalHeight - 20, -1);
  AddObject(version);
}

bool OWndHelp::AddHeading() {
  OClip* heading = screens::AddCommonClip(*this, 2, 0, 12, 0);
  if (heading == nullptr) return false;
  // Centred across the logical width. For example, a 200-pixel clip in the 600-pixel window goes
  // to x = 200.
  heading->MoveTo(static_cast<int>((LogicalWidth - heading->Size.W) / 2), 12, 0);
  return true;
}

void OWndHelp::AddText() {
  ParagraphLayout layout(*this);
  // With the 600-pixel window the text runs from x = 20 to x = 570.
  layout.SetMargins(TextLeft, static_cast<int32_t>(LogicalWidth) - TextRightInset);
  layout.cursorY = TextTop;
  // The colour is set once and is shared by every paragraph. Height, weight and alignment change
  // per entry.
  layout.font.Colour = TextColour;
  for (const Paragraph& p : kHelpText) {
    // The gap is added to whatever cursorY the layout holds after the previous paragraph.
    layout.cursorY += p.gap;
    layout.font.Height = p.height;
    layout.font.Weight = p.weight;
    layout.alignment = p.alignment;
    layout.AddParagraph(p.text);
  }
}

void OWndHelp::OnClose(bool& /*allow*/) {
  screens::LiftOwnerPause(*this);
}

void OWndHelp::OnKeyDown(int key, int32_t x, int32_t y) {
  // Runs a deferred catalogue request before the key is handled.
  Deferred.RunPending();
  OKillWindowButton::OnKeyDown(key, x, y);
}

void OWndHelp::OnCommand(OControl* sender, uint16_t code) {
  if (code != NotifyClick || !OGraph::IsLive(sender)) return;
  if (sender->Tag == screens::TagClose) {
    // Set before the close is posted, so a second click while the close is pending does nothing.
    IgnoreCommands = true;
    screens::LiftOwnerPause(*this);
    screens::PostClose(*this);
  } else if (sender->Tag == screens::TagSecondary) {
    // The page is opened later, from RunPending, rather than inside the click handler.
    Deferred.Defer(*this, screens::OpenCataloguePage);
  }
}
