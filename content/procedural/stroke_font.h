// A small stroke font (digits and the capital letters our signs need) drawn as
// round-capped polylines into a mask, so text can be outlined, shadowed and filled.
#pragma once

#include <string_view>

#include "content/procedural/image.h"

namespace content {

// Width of `text` in pixels at glyph height `height` (letter spacing included).
float strokeTextWidth(std::string_view text, float height);
// Draws `text` with its top-left at `origin`, glyphs `height` tall, strokes of the given
// radius, into the mask. Characters the font lacks are skipped as spaces.
void strokeText(Mask& m, std::string_view text, engine::Vec2 origin, float height,
                float strokeRadius);
// `text` centred on `centre`, glyphs `height` tall with strokes `weight` times that in
// radius, painted in one colour.
void paintTextCentred(Image& img, std::string_view text, engine::Vec2 centre, float height,
                      float weight, Rgba c);
// True when the font has a glyph for `c`.
bool strokeFontHas(char c);

}  // namespace content
