// Any text as the Top10 table's plaintext, through the loader's line parsing, then saved and
// loaded again: loaded fields never hold a TAB, CR or LF, so the saved lines must come back.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Tscorestable.h"

namespace {

std::vector<std::string_view> SortedLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  TScoresTable table;
  table.AddTableText(input);
  const std::string saved = table.TableText();
  TScoresTable reloaded;
  reloaded.AddTableText(saved);
  const std::string resaved = reloaded.TableText();
  if (SortedLines(saved) != SortedLines(resaved)) __builtin_trap();
  TScoresTable single;
  single.AddRecordLine(input);
  if (single.records.size() != 1) __builtin_trap();
  return 0;
}
