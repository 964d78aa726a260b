#pragma once
// PNG files of frame buffers: the headless backend's screenshots and the golden pictures.

#include <string>

#include "engine/platform/FrameBuffer.h"

namespace plat::common {

// Writes the buffer as an 8-bit RGB PNG. False on failure (empty buffer included).
bool WritePng(const FrameBuffer& buffer, const std::string& path);
// Reads any PNG into a 24-bit buffer; transparent pixels are composed onto black.
bool ReadPng(const std::string& path, FrameBuffer& out);

}  // namespace plat::common
