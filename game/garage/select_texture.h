// A craft-and-rider model that wears a random paint and outfit: on start, and once more
// five seconds after each call of `invoked_func`. The model's children "bike_crb" (the
// craft mesh) and "biker-v3" (the rider mesh) carry the renderers.
#pragma once

#include "engine/core/component.h"
#include "game/garage/costume.h"

namespace game {

class Select_texture : public engine::ComponentOf<Select_texture> {
 public:
  static constexpr const char* kCraftMesh = "bike_crb";
  static constexpr const char* kRiderMesh = "biker-v3";
  static constexpr float kRepickDelay = 5.f;

  // ---- set in the scene ----
  PaintTextures bike;
  OutfitTextures biker;

  // ---- public steps ----
  void pickLooks();
  void invoked_func();

  const engine::StepTable& steps() const override;

 protected:
  void onStart() override;
};

}  // namespace game
