/*
 * Builds and tears down the game window's scene from fixed placement tables. Open clones the panel
 * buttons, then adds the two maker buttons and the hidden score digits before the base Open runs.
 * BuildBoardView, called on its own with the game type, adds the board frame, the panel pictures
 * and the countdown ball. Each object joins the window through AddObject, while the field arrays
 * keep raw pointers to them, which DestroyScene nulls after the base teardown.
 */
#include <array>

#include "app/AppSettings.h"
#include "app/Templates.h"
#include "controls/Astringb.h"
#include "controls/Obutton.h"
#include "game/Aballstr.h"
#include "game/Agamewindow.h"
#include "game/Atetrisball.h"
#include "graphics/Oclip.h"

namespace {

// prototype indexes ButtonPrototypes; tag is copied to the button, and tag 0 marks an animated
// decoration.
struct ButtonPlace {
  int prototype;
  double x, y;
  int32_t tag;
};

// By AGameWindow::ButtonId.
constexpr std::array<ButtonPlace, AGameWindow::ButtonCount> kButtons = {{
    {0, 755, 2, 21},
    {1, 685, 2, 21},
    {2, 720, 2, 21},
    {3, 591, 191, 13},
    {4, 582, 23, 12},
    {5, 669, 176, 15},
    {6, 669, 42, 10},
    {7, 715, 112, 14},
    {17, 773, 45, 0},
    {18, 773, 243, 0},
}};

// The three top buttons first, then the panel's, then the decorations.
constexpr std::array<AGameWindow::ButtonId, AGameWindow::ButtonCount> kAddOrder = {
    AGameWindow::HelpButton,    AGameWindow::MinimiseButton, AGameWindow::CloseButton,
    AGameWindow::NewGameButton, AGameWindow::OptionsButton,  AGameWindow::ScoresButton,
    AGameWindow::WebButton,     AGameWindow::MenuButton,     AGameWindow::Decoration1,
    AGameWindow::Decoration2};

// Used only for the two decorations, the entries with tag 0.
constexpr int DecorationFrameRate = 6;
// Index into AlphabetClips of the ball string cloned for each score digit.
constexpr int ScoreDigitsAlphabet = 1;

// Clip table a view piece is cloned from, mapped by ViewTemplate.
enum class Table { Common, MainWindow, GameWindow };

struct ViewPiece {
  Table table;
  int number;
  double x, y, z;
  bool shiftedByBoard;  // x counts from the board frame's left edge d
};

// Board frame and panel pictures. For the pieces that follow the board, x is an offset from d.
constexpr std::array<ViewPiece, 11> kView = {{
    {Table::Common, 14, 618, 363, -1, false},
    {Table::MainWindow, 0, 580, 0, 0, false},
    {Table::MainWindow, 1, -1, 0, 0, true},
    {Table::MainWindow, 2, 22, 0, 1, true},
    {Table::MainWindow, 3, 562, 0, 0, false},
    {Table::GameWindow, 0, 576, 24, 1, false},
    {Table::GameWindow, 1, 557, 576, 0, false},
    {Table::GameWindow, 2, 24, 589, 1, true},
    {Table::GameWindow, 3, 0, 576, 0, true},
    {Table::GameWindow, 4, 0, 24, 1, true},
    {Table::Common, 4, 688, 388, -1, false},
}};

// Null for a table outside the switch; callers check the result with OGraph::IsLive and skip the
// piece.
OClip* ViewTemplate(Table table, int number) {
  OClip* tmpl = nullptr;
  switch (table) {
    case Table::Common:
      tmpl = CommonClips[number];
      break;
    case Table::MainWindow:
      tmpl = MainWindowClips[number];
      break;
    case Table::GameWindow:
      tmpl = GameWindowClips[number];
      break;
  }
  return tmpl;
}

}  // namespace

// Buttons go in before the maker buttons, whose setup disables buttons[WebButton]; the drag area
// covers the side panel from x 580 to the window's right and bottom edges.
bool AGameWindow::Open() {
  AddButtons();
  AddMakerButtons();
  AddScoreDigits();
  SetDragArea(580, 0, static_cast<int32_t>(LogicalWidth), static_cast<int32_t>(LogicalHeight));
  levelLine = std::make_unique<AStringB>();
  return OKillWindowButton::Open();
}

// Scene order follows kAddOrder, slots follow ButtonId; a dead prototype or failed clone leaves
// its slot null, so ButtonOf never reports that button.
void AGameWindow::AddButtons() {
  for (ButtonId id : kAddOrder) {
    const ButtonPlace& place = kButtons[id];
    OButton* prototype = ButtonPrototypes[place.prototype];
    if (!OGraph::IsLive(prototype)) continue;
    OButton* button = prototype->Clone();
    if (button == nullptr) continue;
    button->MoveTo(place.x, place.y, 0);
    button->Tag = place.tag;
    if (place.tag == 0) button->FrameRate = DecorationFrameRate;
    buttons[id] = button;
    AddObject(button);
  }
}

void AGameWindow::AddMakerButtons() {
  auto* emblem = new OButton("", "clp\\Buttons\\Tessaro.clp", 0, 1, 1, false);
  emblem->MoveTo(600, 550, 0);
  emblem->Tag = 0;
  makerButtons[0] = emblem;
  AddObject(emblem);
  auto* plate = new OButton("", "clp\\Buttons\\Tessar1.clp", 0, 0, 0, false);
  plate->MoveTo(612, 107, 5);
  plate->Tag = 0;
  makerButtons[1] = plate;
  AddObject(plate);
  // Without an address the web buttons lead nowhere: they are drawn disabled.
  const bool page = !settings::MakerPages().catalogue.empty();
  for (OButton* button : {buttons[WebButton], emblem, plate}) {
    if (OGraph::IsLive(button)) button->SetEnabled(page);
  }
}

// Digits start hidden and resting, and ShowDigit sets them falling when first shown; without a
// live prototype every slot stays null.
void AGameWindow::AddScoreDigits() {
  ABallStr* prototype = AlphabetClips[ScoreDigitsAlphabet];
  if (!OGraph::IsLive(prototype)) return;
  for (ABallStr*& digit : scoreDigits) {
    digit = prototype->Clone();
    if (digit == nullptr) continue;
    digit->bounceState = ABallStr::Resting;
    digit->SetVisible(false);
    AddObject(digit);
  }
}

void AGameWindow::BuildBoardView(int gameType) {
  // Triad (type 2) puts the frame's left edge d at 225 instead of 241, so a shifted piece such as
  // MainWindow 2 with x 22 lands at 247 there and 263 otherwise; the panel picture is
  // CommonClips[11 + gameType].
  const double d = gameType == 2 ? 225 : 241;
  if (OGraph::IsLive(CommonClips[11 + gameType])) {
    OClip* panel = CommonClips[11 + gameType]->Clone();
    panel->MoveTo(613, 451, -1);
    panel->SetVisible(true);
    panel->FrameRate = 0;
    AddObject(panel);
  }
  for (const ViewPiece& piece : kView) {
    OClip* tmpl = ViewTemplate(piece.table, piece.number);
    if (!OGraph::IsLive(tmpl)) continue;
    OClip* clip = tmpl->Clone();
    if (clip == nullptr) continue;
    clip->MoveTo(piece.shiftedByBoard ? d + piece.x : piece.x, piece.y, piece.z);
    clip->SetVisible(true);
    clip->FrameRate = 0;
    AddObject(clip);
  }
  // Held on WinkFrame with frame rate 0, the ball is a still picture; ShowCountdown only toggles
  // its visibility.
  constexpr int CountdownColour = 6;
  if (!OGraph::IsLive(BallPrototypes[CountdownColour])) return;
  countdownBall = BallPrototypes[CountdownColour]->Clone();
  countdownBall->SetFrame(ATetrisBall::WinkFrame, true);
  countdownBall->FrameRate = 0;
  countdownBall->MoveTo(690, 390, -2);
  countdownBall->SetVisible(true);
  AddObject(countdownBall);
}

// The level line is released first; the raw pointers are nulled after the base call so no field
// points into the old scene.
bool AGameWindow::DestroyScene() {
  levelLine.reset();
  const bool result = OKillWindowButton::DestroyScene();
  buttons.fill(nullptr);
  makerButtons.fill(nullptr);
  scoreDigits.fill(nullptr);
  countdownBall = nullptr;
  return result;
}
