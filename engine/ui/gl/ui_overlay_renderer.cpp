/*
 * Turns a frame's ordered UI items into one batch of quads and draws it. Images become quads here
 * and texts go through the text renderer, both into the same batch in item order, so later items
 * lie over earlier ones. The glyph atlas is uploaded after the batch is filled and before it is
 * drawn, because its quads may refer to glyphs added during this frame.
 */
#include "engine/ui/gl/ui_overlay_renderer.h"

#include <cmath>
#include <iostream>
#include <unordered_set>

#include "engine/render/gl/gpu_cache.h"
#include "engine/render/texture.h"
#include "engine/ui/gl/overlay_pipeline.h"
#include "engine/ui/gl/text_renderer.h"

namespace engine {
namespace {

FontSet::LogLine logOrStderr(std::function<void(std::string_view)> log) {
  if (log) return log;
  return [](std::string_view line) { std::cerr << "spindrift: " << line << "\n"; };
}

// The one white pixel plain fills sample.
void makeWhite(Texture& t) {
  t.setPixel(0, 0, Vec4(1.f));
  t.filter = Texture::Filter::Nearest;
  t.wrap = Texture::Wrap::Clamp;
}

// How a fill shows in the shader; false when nothing of the image shows.
bool fillStyle(const DrawItem& item, OverlayQuadStyle& style) {
  if (item.fillMethod == FillMethod::None) return true;
  if (!(item.fillAmount > 0.f)) return false;
  // Linear fills need nothing from the shader, as their corners arrive already cut, and a radial
  // fill of 1 or more shows the whole image.
  if (item.fillMethod != FillMethod::Radial || item.fillAmount >= 1.f) return true;
  style.radial = item.fillReversed ? OverlayQuadStyle::Radial::Anticlockwise
                                   : OverlayQuadStyle::Radial::Clockwise;
  style.fill = item.fillAmount;
  return true;
}

}  // namespace

struct UiOverlayRenderer::Impl {
  explicit Impl(UiOverlaySettings s)
      : settings(std::move(s)),
        log(logOrStderr(settings.log)),
        text(locateFonts(settings.fontPath, settings.systemFonts), log),
        white(1, 1, "ui_white") {
    makeWhite(white);
  }

  const Texture* textureOf(const Sprite& sprite);
  void addImage(const DrawItem& item);

  // Members are initialised in this order, whatever the constructor's list says: log reads
  // settings, and text reads both, so keep them in sequence.
  UiOverlaySettings settings;
  FontSet::LogLine log;
  OverlayPipeline pipeline;
  TextRenderer text;
  GpuCache textures;
  Texture white;
  OverlayBatch batch;
  Stats stats;
  std::unordered_set<std::string> missingTextures;
};

const Texture* UiOverlayRenderer::Impl::textureOf(const Sprite& sprite) {
  if (sprite.handle) return static_cast<const Texture*>(sprite.handle.get());
  if (sprite.texture.empty()) return nullptr;
  if (settings.textureByName)
    if (const Texture* t = settings.textureByName(sprite.texture)) return t;
  // The set limits only the notice, to one per name. The lookup above runs every time, so a
  // texture that turns up later is used.
  if (missingTextures.insert(sprite.texture).second)
    log("ui: no texture \"" + sprite.texture + "\"; its images draw plain");
  return nullptr;
}

void UiOverlayRenderer::Impl::addImage(const DrawItem& item) {
  OverlayQuadStyle style;
  style.color = item.color;
  style.depth = item.depth;
  if (!(item.color.a > 0.f) || !fillStyle(item, style)) return;
  const Texture* texture = item.sprite ? textureOf(*item.sprite) : nullptr;
  const unsigned id = textures.texture(texture ? *texture : white);
  // The plain fill ignores the item's uv, which belongs to the image that was not found. Otherwise
  // uv holds two opposite corners: (0, 0, 0.5, 1) spreads the image's left half over the quad.
  const Vec4 uv = texture ? item.uv : Vec4(0.f, 0.f, 1.f, 1.f);
  batch.add(id, item.corners,
            {Vec2(uv.x, uv.y), Vec2(uv.z, uv.y), Vec2(uv.z, uv.w), Vec2(uv.x, uv.w)}, style);
}

UiOverlayRenderer::UiOverlayRenderer(UiOverlaySettings settings)
    : impl_(std::make_unique<Impl>(std::move(settings))) {}

UiOverlayRenderer::~UiOverlayRenderer() = default;

bool UiOverlayRenderer::ok() const {
  return impl_->pipeline.ok();
}
const std::string& UiOverlayRenderer::error() const {
  return impl_->pipeline.error();
}
bool UiOverlayRenderer::hasFonts() const {
  return impl_->text.hasFonts();
}
const UiOverlayRenderer::Stats& UiOverlayRenderer::lastFrame() const {
  return impl_->stats;
}

void UiOverlayRenderer::draw(const std::vector<DrawItem>& items, int width, int height) {
  Impl& m = *impl_;
  m.batch.clear();
  // The diagonal covers a text turned at any angle: 1920 x 1080 gives about 2203 pixels.
  m.text.beginFrame(std::hypot(float(width), float(height)));
  for (const DrawItem& item : items) {
    // Only a caret needs the plain texture; add() does not read the 0 passed for other texts.
    if (item.kind == DrawItem::Kind::Text)
      m.text.add(item, m.batch, item.caret ? m.textures.texture(m.white) : 0u);
    else
      m.addImage(item);
  }
  m.text.uploadAtlas();
  m.stats.drawCalls = m.pipeline.draw(m.batch, width, height);
  m.stats.quads = m.batch.quadCount();
  m.stats.textLayouts = m.text.layoutsThisFrame();
  m.text.endFrame();
  m.textures.endFrame();
}

}  // namespace engine
