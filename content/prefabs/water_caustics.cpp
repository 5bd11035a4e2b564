/*
 * Reduces a track's bounds and water to a square area, then hangs an orthographic projector over
 * its centre, facing down, with a component that gets the frames and the heights of surface and
 * bed.
 */
#include "content/prefabs/water_caustics.h"

#include <algorithm>

#include "content/tracks/track_layout.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/procedural_textures.h"
#include "engine/render/projector.h"
#include "game/craft/caustics_projector.h"

namespace content {
namespace {

constexpr int kFrames = 16;
constexpr int kFrameSize = 128;
constexpr float kFramesPerSecond = 15.f;
constexpr float kAboveWater = 20.f;  // the projector's height over the surface
constexpr float kReachBelow = 5.f;   // beyond the bed, so its far plane never cuts it

}  // namespace

CausticsArea causticsArea(const TrackLayout& layout) {
  const Bounds& box = layout.trackBounds;
  CausticsArea area;
  area.centre = {(box.min.x + box.max.x) * 0.5f, layout.waterLevel, (box.min.z + box.max.z) * 0.5f};
  // The longer side sets the square, so a course of 300 by 200 gives 150 and the light reaches
  // past its shorter sides.
  area.halfExtent = std::max(box.max.x - box.min.x, box.max.z - box.min.z) * 0.5f;
  area.depth = layout.waterLook.depth;
  return area;
}

engine::GameObject& buildCausticsProjector(engine::Scene& scene, const CausticsArea& area) {
  engine::GameObject& o = scene.createObject("Caustics Projector");
  o.transform().setPosition(area.centre + engine::Vec3(0.f, kAboveWater, 0.f));
  o.transform().setEulerAngles({90.f, 0.f, 0.f});  // straight down

  auto& projector = o.addComponent<engine::Projector>();
  projector.orthographic = true;
  projector.orthographicSize = area.halfExtent;
  projector.aspectRatio = 1.f;
  projector.nearClip = 0.1f;
  // Measured down from the projector: with a bed 3 deep this is 20 + 3 + 5 = 28, which ends 5
  // below the bed.
  projector.farClip = kAboveWater + area.depth + kReachBelow;

  // Generated on the first call and kept, so building another projector reuses the same frames.
  static const auto frames = engine::causticsFrames(kFrames, kFrameSize);
  auto& caustics = o.addComponent<game::causticsProjector>();
  caustics.images = frames;
  caustics.Delay = 1.f / kFramesPerSecond;
  caustics.CausticIntensity = 1.f;
  caustics.HeightCut = area.centre.y;
  caustics.UnderWaterCut = area.depth;
  return o;
}

}  // namespace content
