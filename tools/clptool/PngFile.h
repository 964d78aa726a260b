#pragma once
// 8-bit RGB PNG files for the frames clptool unpacks, packs and lays out.

#include <cstdint>
#include <string>
#include <vector>

namespace clptool {

struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, top row first
};

bool WritePng(const std::string& path, const Image& image);
// Reads any PNG; transparency is dropped (each pixel keeps its colour).
bool ReadPng(const std::string& path, Image& image);

}  // namespace clptool
