/*
 * Bakes a glyph the first time its face, index and bucket are requested and hands back the stored
 * entry afterwards. Returned references survive later insertions and end only when beginFrame()
 * empties the map together with a full atlas.
 */
#include "engine/ui/gl/glyph_cache.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

int GlyphCache::bucketFor(float pixelsPerEm) {
  if (!(pixelsPerEm >= 1.f)) return 0;  // also NaN
  const int px = int(std::lround(pixelsPerEm));
  if (px <= 48) return px;
  // Rounds up, so 50 becomes 52 and 130 becomes 144, while 300 is held at 256.
  if (px <= 128) return (px + 3) / 4 * 4;
  return std::min(256, (px + 15) / 16 * 16);
}

std::size_t GlyphCache::KeyHash::operator()(const Key& k) const {
  const std::size_t a = std::hash<const void*>()(k.face);
  const std::size_t b = (std::size_t(std::uint32_t(k.glyph)) << 12) ^ std::size_t(k.bucket);
  return a ^ (b * 0x9E3779B97F4A7C15ull);
}

const GlyphCache::Glyph& GlyphCache::get(const FontFace& face, int glyph, int bucket) {
  const Key key{&face, glyph, bucket};
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  const FontFace::Bitmap bitmap = face.rasterize(glyph, face.scaleForSize(float(bucket)));
  Glyph g;
  g.width = bitmap.width;
  g.height = bitmap.height;
  g.left = bitmap.left;
  g.top = bitmap.top;
  if (!bitmap.pixels.empty())
    if (auto slot = atlas_.insert(bitmap.width, bitmap.height, bitmap.pixels.data())) {
      g.x = slot->x;
      g.y = slot->y;
      g.inAtlas = true;
    }
  // Stored even when the atlas refused the bitmap, so it is not rasterized again before the next
  // clear.
  return glyphs_.emplace(key, g).first->second;
}

void GlyphCache::beginFrame() {
  if (!atlas_.full()) return;
  atlas_.clear();
  glyphs_.clear();
}

}  // namespace engine
