/*
 * Places laid-out text on the screen as glyph quads and keeps a GL texture in step with the glyph
 * atlas they sample. A frame runs beginFrame(), add() for its texts, uploadAtlas(), the draw, then
 * endFrame(); the upload waits for the last add() because laying out can bring in new glyphs.
 * Layouts are cached by graphic in the rectangle's own pixels, so add() applies position, rotation
 * and colour afresh each time.
 */
#include "engine/ui/gl/text_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/utf8.h"

namespace engine {
namespace {

constexpr float kEpsilon = 1e-4f;

// The rectangle's own axes on screen, from its corners (or its rotation when flat).
struct Frame {
  Vec2 origin, ex, ey, size;
};

Frame frameOf(const DrawItem& item) {
  const Vec2 x = item.corners[1] - item.corners[0];
  const Vec2 y = item.corners[3] - item.corners[0];
  const float w = glm::length(x), h = glm::length(y);
  const float r = glm::radians(item.rotation);
  // A side too short to give a direction falls back instead of dividing by nearly zero: the x axis
  // to the item's rotation, the y axis to the x axis turned a quarter anticlockwise, so (1, 0)
  // gives (0, 1).
  const Vec2 ex = w > kEpsilon ? x / w : Vec2(std::cos(r), std::sin(r));
  const Vec2 ey = h > kEpsilon ? y / h : Vec2(-ex.y, ex.x);
  return {item.corners[0], ex, ey, Vec2(w, h)};
}

FontSet::Style styleOf(const DrawItem& item) {
  const auto* text = dynamic_cast<const UiText*>(item.graphic);
  return text ? FontSet::styleFor(text->font) : FontSet::Style::Regular;
}

}  // namespace

TextRenderer::TextRenderer(FontPaths paths, FontSet::LogLine log)
    : fonts_(std::move(paths), std::move(log)) {
  glGenTextures(1, &atlasTexture_);
}

TextRenderer::~TextRenderer() {
  glDeleteTextures(1, &atlasTexture_);
}

void TextRenderer::beginFrame(float shownExtent) {
  shownExtent_ = shownExtent;
  glyphs_.beginFrame();
  layouts_ = 0;
}

// The reference points into the cache or scratch_, and the next item without a graphic overwrites
// scratch_, so finish with one layout before asking for another.
const TextLayout& TextRenderer::layoutFor(const DrawItem& item, const TextBox& box) {
  Cached& entry = item.graphic ? cache_[item.graphic] : scratch_;
  entry.lastUsed = frame_;
  // Read before layoutText(): if laying out moves the atlas to a new generation, the entry keeps
  // the older number and is laid out again at its next lookup.
  const std::uint64_t generation = glyphs_.atlas().generation();
  if (item.graphic && entry.generation == generation && entry.box == box && entry.text == item.text)
    return entry.layout;
  std::vector<char32_t> decoded;
  if (!item.codepoints) decoded = decodeUtf8(item.text);
  const std::vector<char32_t>& points = item.codepoints ? *item.codepoints : decoded;
  entry.layout = layoutText(points, box, fonts_, glyphs_);
  entry.text.assign(item.text);
  entry.box = box;
  // Laying out may have filled the atlas; the glyphs it refused come back next frame.
  entry.generation = glyphs_.atlas().full() ? 0 : generation;
  ++layouts_;
  return entry.layout;
}

void TextRenderer::add(const DrawItem& item, OverlayBatch& batch, unsigned plainTexture) {
  // A skipped text does not refresh its cache entry, so one that stays transparent ages out. Its
  // caret is skipped too.
  if (fonts_.empty() || item.fontSize <= 0 || !(item.color.a > 0.f)) return;
  const Frame f = frameOf(item);
  const float pixelsPerEm = float(item.fontSize) * item.pixelScale;
  TextBox box{f.size, pixelsPerEm, item.alignment, styleOf(item), item.overflow};
  box.shownExtent = shownExtent_;
  const TextLayout& layout = layoutFor(item, box);
  // These are cosines of the tilt, so the tolerance passes about 0.8 degrees; a flipped axis gives
  // -1 and fails.
  const bool upright = std::abs(f.ex.x - 1.f) < kEpsilon && std::abs(f.ey.y - 1.f) < kEpsilon;
  const bool snap = upright && layout.pixelExact;
  OverlayQuadStyle style;
  style.color = item.color;
  style.glyph = true;
  style.depth = item.depth;
  for (const GlyphQuad& q : layout.quads) {
    std::array<Vec2, 4> corners;
    if (snap) {
      // Only the lower-left corner is rounded and the size is added unchanged, so the glyph is not
      // stretched: 10.7 with a width of 7 spans 11 to 18.
      const Vec2 o = glm::round(f.origin + q.min), s = q.max - q.min;
      corners = {o, o + Vec2(s.x, 0.f), o + s, o + Vec2(0.f, s.y)};
    } else {
      const auto at = [&](float x, float y) { return f.origin + f.ex * x + f.ey * y; };
      corners = {at(q.min.x, q.min.y), at(q.max.x, q.min.y), at(q.max.x, q.max.y),
                 at(q.min.x, q.max.y)};
    }
    // Corners run anticlockwise from the bottom left, while texel rows count downwards, so the
    // bottom corners take texelMax.y.
    const std::array<Vec2, 4> uv = {Vec2(q.texelMin.x, q.texelMax.y), q.texelMax,
                                    Vec2(q.texelMax.x, q.texelMin.y), q.texelMin};
    batch.add(atlasTexture_, corners, uv, style);
  }
  if (item.caret) {
    // A sixteenth of the em, at least one pixel: 48 gives 3, while 6 rounds to 0 and is raised to
    // 1.
    const float width = std::max(1.f, std::round(pixelsPerEm / 16.f));
    const Vec2 lo = layout.caret + Vec2(0.f, layout.descent);
    const Vec2 hi = layout.caret + Vec2(width, layout.ascent);
    const auto at = [&](float x, float y) { return f.origin + f.ex * x + f.ey * y; };
    OverlayQuadStyle plain;
    plain.color = item.color;
    plain.depth = item.depth;
    batch.add(plainTexture, {at(lo.x, lo.y), at(hi.x, lo.y), at(hi.x, hi.y), at(lo.x, hi.y)},
              {Vec2(0.f), Vec2(1.f, 0.f), Vec2(1.f), Vec2(0.f, 1.f)}, plain);
  }
}

void TextRenderer::uploadAtlas() {
  const GlyphAtlas& atlas = glyphs_.atlas();
  const GlyphAtlas::Rows rows = atlas.dirtyRows();
  // The uploaded size starts at 0 x 0, so the first atlas with a size takes the full upload, which
  // also creates the texture's storage.
  const bool resized = atlas.width() != uploadedWidth_ || atlas.height() != uploadedHeight_;
  if (!resized && rows.begin == rows.end) return;
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  // Rows are packed at one byte a texel; GL's default alignment of 4 would skew widths that are
  // not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (resized) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, atlas.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    uploadedWidth_ = atlas.width();
    uploadedHeight_ = atlas.height();
  } else {
    // Whole rows are sent: rows 10 to 14 of a 512-wide atlas start at byte 5120 and send four
    // rows.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.begin, atlas.width(), rows.end - rows.begin, GL_RED,
                    GL_UNSIGNED_BYTE, &atlas.pixels()[std::size_t(rows.begin) * atlas.width()]);
  }
  glyphs_.atlas().markUploaded();
}

void TextRenderer::endFrame() {
  ++frame_;
  // A layout last used in frame 0 is dropped at the end of frame 60, when the difference reaches
  // 61. Keys are only compared as addresses, so a destroyed graphic's entry ages out the same way.
  for (auto it = cache_.begin(); it != cache_.end();)
    it = frame_ - it->second.lastUsed > kKeepFrames ? cache_.erase(it) : std::next(it);
}

}  // namespace engine
