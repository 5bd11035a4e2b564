// Pictures drawn from components' guiStep, immediate style: each frame's requests are kept
// until the next frame begins drawing, so the overlay renderer (and a test) reads exactly
// what the last GUI pass asked for.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/scene_system.h"
#include "engine/render/texture.h"
#include "engine/ui/draw_item.h"

namespace engine {

class Scene;

class ImmediateGui : public SceneSystem {
 public:
  struct TextureDraw {
    std::shared_ptr<Texture> texture;
    // Pixels from the window's top-left corner; the picture is stretched to fill.
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    bool alphaBlend = true;
  };

  explicit ImmediateGui(Scene& /*scene*/) {}

  void drawTexture(const TextureDraw& draw) { draws_.push_back(draw); }
  const std::vector<TextureDraw>& draws() const { return draws_; }

  // Frame steps run before the GUI pass: last frame's pictures go.
  void frameStep(float /*dt*/, float /*unscaledDt*/) override { draws_.clear(); }

 private:
  std::vector<TextureDraw> draws_;
};

// The last GUI pass's pictures as overlay items, on top of everything, for a window of
// `screen` pixels (the items' corners count from the bottom left). `sprites` holds what
// the items point at and must outlive them.
void collectImmediateGui(Scene& scene, const Vec2& screen, std::vector<Sprite>& sprites,
                         std::vector<DrawItem>& out);

}  // namespace engine
