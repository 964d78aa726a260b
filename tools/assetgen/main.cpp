// assetgen: draws every clip, the program's icons, and synthesises every sound of the game into
// an output folder (the build passes the folder of the executable). The same sources always give
// the same bytes.
//
//   assetgen OUTPUT_DIR [--list]

#include <cstdio>
#include <cstring>

#include "tools/assetgen/Groups.h"
#include "tools/assetgen/Text.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: assetgen OUTPUT_DIR [--list]\n");
    return 2;
  }
  art::Output out(argv[1]);
  art::MakeBalls(out);
  art::MakeAlphabets(out);
  art::MakeButtons(out);
  art::MakeControls(out);
  art::MakeBoardFrame(out);
  art::MakeSidePanel(out);
  art::MakeDialogFrame(out);
  art::MakeHeadings(out);
  art::MakeScreenPictures(out);
  art::MakeIntro(out);
  art::MakeSounds(out);
  art::MakeIcons(out);
  art::CloseFonts();
  if (argc > 2 && std::strcmp(argv[2], "--list") == 0) {
    for (const auto& path : out.Written()) std::printf("%s\n", path.c_str());
  }
  return out.Failed() ? 1 : 0;
}
