// The caustics over the lake bed: one projector looking straight down on the course's
// water, flipping through looping caustics frames (game::causticsProjector).
#pragma once

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

struct TrackLayout;

struct CausticsArea {
  engine::Vec3 centre{0.f};  // middle of the lit square, on the water surface
  float halfExtent = 150.f;  // half its side, world units
  float depth = 3.f;         // the lake bed's depth; caustics fade out below it
};

// The area of a built track: its bounds, its water level and its lake bed's depth.
CausticsArea causticsArea(const TrackLayout& layout);

// Builds the projector object; the component finds its projector and makes the caustics
// material itself on its first frames.
engine::GameObject& buildCausticsProjector(engine::Scene& scene, const CausticsArea& area);

}  // namespace content
