#pragma once
// One function per group of the game's files; each writes its files into the output folder.
// docs/ASSETS.md lists every file with its frames.

#include "tools/assetgen/Output.h"

namespace art {

void MakeBalls(Output& out);           // clp/balls/ball0..6.clp
void MakeAlphabets(Output& out);       // clp/alphabet/0..1.clp
void MakeButtons(Output& out);         // clp/buttons/0..19.clp, tessaro.clp, tessar1.clp
void MakeControls(Output& out);        // clp/controls/0..3.clp, edit.clp, clp/def_cbox.clp
void MakeBoardFrame(Output& out);      // clp/wndtetris/0..4.clp, clp/mainwnd/1..3.clp
void MakeSidePanel(Output& out);       // clp/mainwnd/0.clp and 4..10.clp, clp/4, 11..14.clp
void MakeDialogFrame(Output& out);     // clp/allwnd/0..7.clp
void MakeHeadings(Output& out);        // clp/1, 2, 9, 15.clp and the spare headings
void MakeScreenPictures(Output& out);  // clp/3, 5, 6, 7, 10.clp
void MakeIntro(Output& out);           // clp/int_morv.clp, clp/int_note.clp
void MakeSounds(Output& out);          // wav/0..9.wav
void MakeIcons(
    Output& out);  // icons/hicolor/NxN/apps/morvane.png, N = 16, 24, 32, 48, 64, 128, 256

}  // namespace art
