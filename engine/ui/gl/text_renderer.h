// The overlay's texts: the fonts, the glyph atlas and its GL texture, and every text's
// layout, kept while its string, font, size and rectangle stay as they are — so a long
// story or a timer written every frame is laid out once per change, not once per frame.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/ui/draw_item.h"
#include "engine/ui/gl/font_set.h"
#include "engine/ui/gl/glyph_cache.h"
#include "engine/ui/gl/overlay_batch.h"
#include "engine/ui/gl/text_layout.h"

namespace engine {

class TextRenderer {
 public:
  // Needs a current GL context.
  TextRenderer(FontPaths paths, FontSet::LogLine log);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  bool hasFonts() const { return !fonts_.empty(); }

  // `shownExtent`: the window's diagonal in pixels; no text lays out beyond it.
  void beginFrame(float shownExtent = 0.f);
  // The text's glyphs, in its colour, into the batch; an entry field's caret as a quad
  // on `plainTexture` (a white texel).
  void add(const DrawItem& item, OverlayBatch& batch, unsigned plainTexture);
  // Sends new glyphs to the GPU: after the frame's last add(), before its draw.
  void uploadAtlas();
  // Forgets the layouts of texts not drawn for a while.
  void endFrame();

  // Texts laid out afresh this frame (the rest came from the cache).
  int layoutsThisFrame() const { return layouts_; }

 private:
  struct Cached {
    std::string text;
    TextBox box;
    std::uint64_t generation = 0;
    long lastUsed = 0;
    TextLayout layout;
  };
  const TextLayout& layoutFor(const DrawItem& item, const TextBox& box);

  static constexpr long kKeepFrames = 60;

  FontSet fonts_;
  GlyphCache glyphs_;
  GLuint atlasTexture_ = 0;
  int uploadedWidth_ = 0, uploadedHeight_ = 0;
  std::unordered_map<const void*, Cached> cache_;
  Cached scratch_;  // for an item with no graphic to key it by
  long frame_ = 0;
  float shownExtent_ = 0.f;
  int layouts_ = 0;
};

}  // namespace engine
