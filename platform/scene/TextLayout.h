#pragma once
// Lays out a text widget in its box: the line and character counts that the
// game reads. The desktop measures with the real fonts; without them an
// estimate from average glyph widths stands in.

#include "platform/scene/Widgets.h"

namespace ll {

class TextLayout {
 public:
  virtual ~TextLayout() = default;
  virtual TextMetrics measure(const Text& text, Vec2 boxSize) const = 0;
};

class EstimatedTextLayout final : public TextLayout {
 public:
  TextMetrics measure(const Text& text, Vec2 boxSize) const override;
};

}  // namespace ll
