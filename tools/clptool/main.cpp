// clptool: looks into, takes apart and puts together the game's clip files.
//
//   clptool info FILE              frame rate, frames and bitmaps as JSON
//   clptool unpack FILE DIR        every frame to PNG, with a manifest (DIR/clip.txt)
//   clptool pack MANIFEST OUT      a clip file from a manifest and its PNG frames
//   clptool sheet DIR OUT.png      every clip under DIR on one contact sheet

#include <iostream>
#include <string>

#include "tools/clptool/Commands.h"

namespace {

int Usage() {
  std::cerr
      << "usage: clptool info FILE | unpack FILE DIR | pack MANIFEST OUT | sheet DIR OUT.png\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  if (command == "info" && argc == 3) return clptool::Info(argv[2], std::cout);
  if (command == "unpack" && argc == 4) return clptool::Unpack(argv[2], argv[3]);
  if (command == "pack" && argc == 4) return clptool::Pack(argv[2], argv[3]);
  if (command == "sheet" && argc == 4) return clptool::Sheet(argv[2], argv[3]);
  return Usage();
}
