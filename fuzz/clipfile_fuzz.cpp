// Feeds arbitrary bytes to the clip loader: it must refuse damaged clips without reading
// outside the data, and leave no object behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/Ograph.h"
#include "graphics/Oclip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t liveBefore = OGraph::LiveCount();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  auto* clip = new OClip;
  if (clip->Load(in, static_cast<int>(size))) {
    // Play the loaded frames once: the commands come from the file too.
    for (int i = 0; OGraph::IsLive(clip) && i < clip->ChildCount; ++i) clip->SetFrame(i, true);
  }
  if (OGraph::IsLive(clip)) clip->Destroy();
  if (OGraph::LiveCount() != liveBefore) std::abort();
  return 0;
}
