// sealtool: looks into the game's sealed data files and seals new ones, through the same record
// store the game uses.
//   sealtool open FILE     the plaintext to standard output; status 1 when the file is missing
//                          or damaged (a checksum mismatch also prints the store's "CRC error! ")
//   sealtool seal IN OUT   seals the bytes of IN into OUT; status 1 when IN cannot be read or
//                          OUT does not read back
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "data/Tscorestable.h"

namespace {

int Usage() {
  std::cerr << "usage: sealtool open FILE\n"
               "       sealtool seal IN OUT\n";
  return 2;
}

int Open(const std::string& path) {
  std::string text;
  if (!TScoresTable().ReadSealedFile(path, text)) {
    std::cerr << "sealtool: cannot open " << path << " (missing or damaged)\n";
    return 1;
  }
  std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
  std::cout.flush();
  return std::cout ? 0 : 1;
}

int Seal(const std::string& in, const std::string& out) {
  std::ifstream source(in, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
  if (!source.is_open() || source.bad()) {
    std::cerr << "sealtool: cannot read " << in << "\n";
    return 1;
  }
  const TScoresTable store;
  // The file in place must also open to the same text.
  std::string back;
  if (!store.WriteSealedFile(out, text) || !store.ReadSealedFile(out, back) || back != text) {
    std::cerr << "sealtool: cannot write " << out << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "open" && argc == 3) return Open(argv[2]);
  if (command == "seal" && argc == 4) return Seal(argv[2], argv[3]);
  return Usage();
}
