/*
 * Writes generated files below the root folder, records every path it tried in written_, and sets
 * failed_ when any write fails.
 */
#include "tools/assetgen/Output.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace art {

void Output::Clip(const std::string& path, const ClipFile& clip) {
  File(path, SerializeClip(clip));
}

void Output::File(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::path full = std::filesystem::path(root_) / path;
  std::error_code ec;
  // The error code keeps a folder failure from throwing; the stream check below then reports it.
  std::filesystem::create_directories(full.parent_path(), ec);
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", full.string().c_str());
    failed_ = true;
  }
  written_.push_back(path);
}

}  // namespace art
