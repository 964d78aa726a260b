#pragma once
// Pieces every screen is built from: the dialog look (background, size, rounded corners, the
// drag area over the top), buttons cloned from the prototypes and pictures cloned from the
// common clips, and the two ways a screen ends (lifting its owner's pause, closing itself).

#include <cstdint>
#include <string>

#include "engine/DialogTags.h"

class OButton;
class OClip;
class OControl;
class OKillWindowButton;
class OWindow;

namespace screens {

// Background of most screens: red 204, green 204, blue 255 (0x00BBGGRR).
constexpr uint32_t DialogBackground = 0x00FFCCCC;
constexpr int32_t DialogStyle = 3;
constexpr int CornerSize = 30;
constexpr int32_t DragAreaHeight = 80;

// Button tags: the command a screen's button stands for.
constexpr int32_t TagYes = DialogTagYes;
constexpr int32_t TagNo = DialogTagNo;
constexpr int32_t TagSecondary = 13;
constexpr int32_t TagClose = DialogTagClose;

// The creation parameters of the next window: client size, background and style 3.
void SetNextScreen(int width, int height, uint32_t background = DialogBackground);
// Shows only the rounded rectangle (0, 0, width, height) of the window, corners 30 x 30, at the
// window's scale.
void RoundCorners(OWindow& window);
// The top 80 pixels across the whole width drag the window.
void SetTopDragArea(OWindow& window);

// A clone of ButtonPrototypes[prototype] at (x, y, 0) with its tag, in the window; null when
// the prototype is not loaded.
OButton* AddPrototypeButton(OWindow& window, int prototype, double x, double y, int32_t tag);
// A visible, still clone of CommonClips[number] at (x, y, depth), in the window; null when
// the template is not loaded.
OClip* AddCommonClip(OWindow& window, int number, double x, double y, double depth);

// Clears the pause mode of the screen's owner, when it still has one.
void LiftOwnerPause(OKillWindowButton& screen);
// Asks the window to close through its own message queue, so that it goes once the handler
// that asked has returned.
void PostClose(OWindow& window);

// Opens the maker's catalogue page in the browser (the shell's "open", shown maximised); nothing
// when the build set no address. The only place the screens take its address from the settings.
void OpenCataloguePage();
// A button that leads to a web page is drawn disabled when the build set no address for it, so
// that the player sees at once that it leads nowhere.
void EnableForPage(OControl* button, const std::string& page);
// The same for the catalogue page.
void EnableForCatalogue(OControl* button);

}  // namespace screens
