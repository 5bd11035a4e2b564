// Glyph bitmaps in the atlas, made the first time a face, glyph and size is asked for.
// Sizes are baked in buckets (whole pixels for body text, coarser steps for big titles,
// 256 at most), so a canvas scaled to an odd window size does not fill the atlas.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/ui/gl/font_face.h"
#include "engine/ui/gl/glyph_atlas.h"

namespace engine {

class GlyphCache {
 public:
  // In pixels at the bucket's size; (left, top) from the pen on the baseline, y down.
  struct Glyph {
    int x = 0, y = 0;  // texels in the atlas
    int width = 0, height = 0;
    int left = 0, top = 0;
    bool inAtlas = false;  // false: nothing to draw (a space, or no room this frame)
  };

  // The size a glyph for `pixelsPerEm` is baked at; 0 for sizes too small to draw.
  static int bucketFor(float pixelsPerEm);
  const Glyph& get(const FontFace& face, int glyph, int bucket);

  GlyphAtlas& atlas() { return atlas_; }
  // Between frames: a full atlas is cleared and its glyphs baked again as texts ask.
  void beginFrame();

 private:
  struct Key {
    const FontFace* face;
    int glyph;
    int bucket;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };

  GlyphAtlas atlas_;
  std::unordered_map<Key, Glyph, KeyHash> glyphs_;
};

}  // namespace engine
