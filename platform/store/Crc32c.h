#pragma once
// CRC-32C (Castagnoli), the checksum kept beside every stored value. Its
// results are part of the save file's format: they must never change.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ll {

// Continues a checksum over more bytes; start with crc = 0.
std::uint32_t crc32c(std::uint32_t crc, const void* data, std::size_t size);
inline std::uint32_t crc32c(std::uint32_t crc, std::string_view bytes) {
  return crc32c(crc, bytes.data(), bytes.size());
}

}  // namespace ll
