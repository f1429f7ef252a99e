/*
 * Turns a hex colour text into four floats from 0 to 1, refusing malformed text with nullopt.
 */
#include "platform/scene/Math.h"

namespace ll {

std::optional<Color> Color::parse(std::string_view s) {
  if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return std::nullopt;
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // Alpha stays 1 for a text of seven characters; "#ff8000" gives 1, 0.502, 0, 1.
  float v[4] = {1, 1, 1, 1};
  for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
    int hi = hex(s[1 + i * 2]), lo = hex(s[2 + i * 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    v[i] = float(hi * 16 + lo) / 255.0f;
  }
  return Color{v[0], v[1], v[2], v[3]};
}

}  // namespace ll
