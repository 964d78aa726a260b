#pragma once
// The checksum stored after every sealed data file: CRC-32 with the polynomial 0x04C11DB7 taken
// most significant bit first, start value and final XOR 0xFFFFFFFF (the BZIP2 parameter set).

#include <cstdint>
#include <span>
#include <string_view>

uint32_t Crc32(std::span<const uint8_t> bytes);
uint32_t Crc32(std::string_view text);
