// The craft's art and sound from the procedural content: hull, seat and steering-bar
// meshes, the chosen paint as the hull texture, the three engine loops and the effect
// clips. Meshes and clips are made once per process and shared by every craft.
#pragma once

#include "content/prefabs/player_craft.h"
#include "content/procedural/effect_sounds.h"

namespace content {

// The craft's look alone: hull, seat and steering bar with the paint for the hull.
struct CraftModelAssets {
  std::shared_ptr<engine::Mesh> hull, seat, handlebar;
  std::shared_ptr<engine::Texture> paint;
};

// `paint` is the craft garage's paint index (clamped to 0..4).
CraftAssets proceduralCraftAssets(int paint);
CraftModelAssets proceduralCraftModel(int paint);
// The craft's sounds are synthesised on first need; this makes them now (for a window, where
// they will play, on a thread while it opens).
void synthesiseCraftSounds();

// A procedural sound as an engine clip (the caller keeps it, to make it once).
engine::ClipRef soundClip(const Sound& sound, std::string name);

// One of the effect sounds as a clip, made once per process.
engine::ClipRef effectClip(Effect effect);

}  // namespace content
