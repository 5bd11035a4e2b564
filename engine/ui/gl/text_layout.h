// Lays a text out in its rectangle: glyphs placed along lines with kerning, lines broken
// at '\n' and wrapped at spaces (or inside a word too long for the width) — or, for an
// ellipsis overflow, each line kept whole and cut with "…" where it would leave the box —
// each line aligned left, centred or right and the block at the top, middle or bottom.
// The result is in the rectangle's own pixels, so the renderer can keep it while the
// text stands. The work stops at what can be shown (TextBox::shownExtent).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/gl/font_set.h"
#include "engine/ui/gl/glyph_cache.h"
#include "engine/ui/ui_text.h"

namespace engine {

struct TextBox {
  Vec2 size{0.f};           // the rectangle in pixels; lines wrap at its width
  float pixelsPerEm = 0.f;  // the font size in pixels
  TextAlignment alignment = TextAlignment::UpperLeft;
  FontSet::Style style = FontSet::Style::Regular;
  TextOverflow overflow = TextOverflow::Wrap;
  // How far from the rectangle's top-left anything can still be seen (the window's
  // diagonal): lines starting deeper, and a line's glyphs further right, are not laid
  // out, so a text of any length costs only what can be shown. 0: no limit.
  float shownExtent = 0.f;

  bool operator==(const TextBox&) const = default;
};

struct GlyphQuad {
  Vec2 min{0.f}, max{0.f};  // pixels from the rectangle's bottom-left corner, y up
  // Atlas texels: texelMin is the glyph's top-left (at the quad's top), texelMax its
  // bottom-right.
  Vec2 texelMin{0.f}, texelMax{0.f};
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  int lineCount = 0;
  // Glyphs drawn at the size they were baked at: an upright text snaps them to whole
  // pixels and stays crisp.
  bool pixelExact = false;
  // Where an entry field's caret stands: on the last line's baseline after its last code
  // point (spaces too), reaching from the font's descent to its ascent.
  Vec2 caret{0.f};
  float ascent = 0.f, descent = 0.f;
};

TextLayout layoutText(std::span<const char32_t> text, const TextBox& box, FontSet& fonts,
                      GlyphCache& glyphs);

}  // namespace engine
