#pragma once
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ll {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr bool operator==(const Vec2&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  // "#rrggbb" or "#rrggbbaa"
  static std::optional<Color> parse(std::string_view hex);
};

// The one camera. The reference canvas is 720 x 1280 pixels; world units are
// those of an orthographic camera of half-height 16, so 40 pixels make one
// unit. Object positions are kept in reference pixels with the origin at the
// canvas centre and y pointing up, so world = pixels / 40 on both axes.
namespace camera {
inline constexpr float kCanvasWidth = 720.0f;
inline constexpr float kCanvasHeight = 1280.0f;
inline constexpr float kPixelsPerUnit = 40.0f;
constexpr Vec2 pixelsToWorld(Vec2 px) { return px * (1.0f / kPixelsPerUnit); }
constexpr Vec2 worldToPixels(Vec2 w) { return w * kPixelsPerUnit; }
// Screen (canvas) pixels have their origin top-left and y down.
constexpr Vec2 canvasToPixels(Vec2 c) { return {c.x - kCanvasWidth / 2, kCanvasHeight / 2 - c.y}; }
constexpr Vec2 pixelsToCanvas(Vec2 p) { return {p.x + kCanvasWidth / 2, kCanvasHeight / 2 - p.y}; }
}  // namespace camera

}  // namespace ll
