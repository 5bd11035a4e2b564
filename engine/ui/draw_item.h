// One thing for the overlay renderer to draw, resolved: where (four corners in pixels,
// already turned, scaled and cut to a horizontal or vertical fill), in which colour, and
// the image's sprite or the text's code points. Pointers are valid until the UI changes.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace engine {

class Canvas;

struct DrawItem {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  const UiGraphic* graphic = nullptr;
  const Canvas* canvas = nullptr;
  // Bottom-left, bottom-right, top-right, top-left. Pixels on a screen canvas; canvas
  // units on a world canvas, placed by its object's transform.
  std::array<Vec2, 4> corners{};
  float rotation = 0.f;    // degrees counter-clockwise, the whole chain's
  float pixelScale = 1.f;  // pixels per canvas unit here (font sizes are in canvas units)
  Vec4 color{1.f};         // the graphic's colour times a button's tint
  // Window depth (0 near .. 1 far) of a world canvas's element, tested against the
  // picture's own depths so that a bank or a rider in front hides it; screen elements
  // keep 0 and draw over everything.
  float depth = 0.f;

  // Images. A null or empty sprite draws a plain quad. Radial fills are left to the
  // renderer, which gets the whole quad and the amount.
  const Sprite* sprite = nullptr;
  Vec4 uv{0.f, 0.f, 1.f, 1.f};
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1.f;
  bool fillReversed = false;

  // Texts.
  std::string_view text;
  const std::vector<char32_t>* codepoints = nullptr;
  int fontSize = 0;
  TextAlignment alignment = TextAlignment::UpperLeft;
  TextOverflow overflow = TextOverflow::Wrap;
  bool caret = false;  // an entry field being typed into: a caret after the last glyph
};

}  // namespace engine
