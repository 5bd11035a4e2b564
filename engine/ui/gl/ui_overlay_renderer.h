// Draws a frame's UI over the 3D picture with OpenGL: images as quads from their sprite's
// texture (or plain), multiplied by their colour, with linear fills already cut by the UI
// and radial fills cut per pixel; texts with a TrueType font from a glyph atlas. Items go
// in order, batched into one draw call per run of quads on the same texture.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/draw_item.h"

namespace engine {

class Texture;

struct UiOverlaySettings {
  // The font file; empty: the one SPINDRIFT_FONT names, else the system's DejaVu Sans.
  std::string fontPath;
  // False leaves the system's fonts out: only `fontPath` (or SPINDRIFT_FONT) is tried.
  bool systemFonts = true;
  // Where notices go (a font that will not load, a sprite's texture that is not found);
  // standard error when unset. Each says its piece once.
  std::function<void(std::string_view)> log;
  // Finds the texture a sprite names when it carries no handle; plain quads without it.
  std::function<const Texture*(std::string_view name)> textureByName;
};

class UiOverlayRenderer {
 public:
  struct Stats {
    int drawCalls = 0;
    int quads = 0;
    int textLayouts = 0;  // texts laid out afresh (not from the cache)
  };

  // Needs a current OpenGL 3.3 core or GLES 3.0 context, as do all calls after.
  explicit UiOverlayRenderer(UiOverlaySettings settings = {});
  ~UiOverlayRenderer();
  UiOverlayRenderer(const UiOverlayRenderer&) = delete;
  UiOverlayRenderer& operator=(const UiOverlayRenderer&) = delete;

  // False when the shader failed to build (error() says why); draw() then does nothing.
  bool ok() const;
  const std::string& error() const;
  // False when no font could be loaded: images still draw, texts do not.
  bool hasFonts() const;

  // Draws the items, bottom first, into the bound framebuffer of `width` x `height`
  // pixels. A sprite's handle, when set, must hold a render Texture.
  void draw(const std::vector<DrawItem>& items, int width, int height);
  const Stats& lastFrame() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
