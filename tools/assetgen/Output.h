#pragma once
// Where the generated files go: paths below the output folder, written whole, folders made on
// the way. Each file is noted, so that the program can list what it wrote.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/ClipWriter.h"

namespace art {

class Output {
 public:
  explicit Output(std::string root) : root_(std::move(root)) {}

  void Clip(const std::string& path, const ClipFile& clip);
  void File(const std::string& path, const std::vector<uint8_t>& bytes);
  const std::vector<std::string>& Written() const { return written_; }
  bool Failed() const { return failed_; }

 private:
  std::string root_;
  std::vector<std::string> written_;
  bool failed_ = false;
};

}  // namespace art
