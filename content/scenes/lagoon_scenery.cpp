/*
 * Fills a scene with sky, light, water, a bobbing craft, buoys and a camera, each made by its own
 * builder, which buildLagoonBackdrop calls in turn. The builders hand nothing to each other; the
 * craft and the camera agree on a place only through kCraftAt. Movement comes from looping clips
 * that loop() attaches and starts, so there is no per-frame code here. The bob clip finds its
 * target by object name, so that name has to stay the same in the clip and in buildIdleCraft.
 */
#include "content/scenes/lagoon_scenery.h"

#include <array>
#include <memory>

#include "content/prefabs/craft_assets.h"
#include "content/procedural/colour.h"
#include "content/procedural/craft_model.h"
#include "content/procedural/props.h"
#include "content/scenes/render_helpers.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/water_surface.h"

namespace content {
namespace {

using engine::Vec3;
using engine::Vec4;

// Shared by the craft, the camera rig and the camera's aim, so changing it moves all three
// together and keeps the framing; the buoys stay where they are.
constexpr Vec3 kCraftAt{0.f, -0.12f, 0.f};

// A slow swell under the craft: up and down with a little roll and pitch, looped.
engine::ClipPtr bobClip() {
  // Built on the first call and shared by later ones, as nothing in it depends on the caller.
  static const engine::ClipPtr clip = [] {
    auto c = std::make_shared<engine::AnimationClip>("idleBob", 4.f, engine::WrapMode::Loop);
    constexpr float kLift = 0.06f;
    // Heights are relative to the craft: with the craft at y -0.12, the model swings between -0.18
    // and -0.06. The first and last keys match, here and in the rotation below, so the loop
    // restarts without a jump.
    c->addPositionKey("Model", 0.f, Vec3(0.f))
        .addPositionKey("Model", 1.f, Vec3(0.f, kLift, 0.f))
        .addPositionKey("Model", 2.f, Vec3(0.f))
        .addPositionKey("Model", 3.f, Vec3(0.f, -kLift, 0.f))
        .addPositionKey("Model", 4.f, Vec3(0.f));
    // Roll is largest at 0 and 2 s, while the height passes through zero, and pitch at 1 and 3 s,
    // at the top and bottom of the swell.
    c->addEulerKey("Model", 0.f, {0.f, 0.f, 1.5f})
        .addEulerKey("Model", 1.f, {-1.f, 0.f, 0.f})
        .addEulerKey("Model", 2.f, {0.f, 0.f, -1.5f})
        .addEulerKey("Model", 3.f, {1.f, 0.f, 0.f})
        .addEulerKey("Model", 4.f, {0.f, 0.f, 1.5f});
    return c;
  }();
  return clip;
}

// One full turn about the vertical axis; 0 and 360 degrees face the same way, so the loop has no
// seam. `seconds` must be above zero, or both keys would fall at the same moment;
// buildLagoonCamera checks this before it calls.
engine::ClipPtr orbitClip(float seconds) {
  auto c = std::make_shared<engine::AnimationClip>("orbit", seconds, engine::WrapMode::Loop);
  c->addEulerKey("", 0.f, {0.f, 0.f, 0.f}).addEulerKey("", seconds, {0.f, 360.f, 0.f});
  return c;
}

void loop(engine::GameObject& object, engine::ClipPtr clip) {
  auto& player = object.addComponent<engine::Animation>();
  player.addClip(std::move(clip));
  player.setPlayAutomatically(true);
  player.setUseRealTime(true);
}

}  // namespace

void buildLagoonLook(engine::Scene& scene) {
  auto& look = scene.system<engine::RenderSettings>();
  look.skyTopColor = toVec4(hex(0x2F7FD6));
  look.skyHorizonColor = toVec4(hex(0xBFE6FF));
  look.ambientColor = toVec4(hex(0x6C8290));
  look.fog = engine::RenderSettings::Fog::Linear;
  look.fogColor = toVec4(hex(0xCFEAF7));
  // Linear fog is half thick at 360 and complete at 600, short of the camera's far clip of 800, so
  // distant things fade out before they are cut off.
  look.fogStart = 120.f;
  look.fogEnd = 600.f;
  engine::GameObject& sun = scene.createObject("Sun");
  sun.transform().setRotation(engine::fromEuler({58.f, 140.f + 180.f, 0.f}));
  auto& light = sun.addComponent<engine::Light>();
  light.type = engine::Light::Type::Directional;
  light.color = toVec4(hex(0xFFF6E0));
  light.intensity = 1.15f;
}

void buildLagoonWater(engine::Scene& scene) {
  engine::GameObject& water = scene.createObject("Water");
  auto& surface = water.addComponent<engine::WaterSurface>();
  surface.size = {800.f, 800.f};
  surface.deepColor = toVec4(hex(0x0E6F8C));
  surface.shallowColor = toVec4(hex(0x48D1C4));
}

engine::GameObject& buildIdleCraft(engine::Scene& scene) {
  const CraftModelAssets art = proceduralCraftModel(0);
  engine::GameObject& craft = scene.createObject("Craft");
  craft.transform().setPosition(kCraftAt);
  craft.transform().setEulerAngles({0.f, -130.f, 0.f});
  // The swell moves the model, so the craft's own place stays where the camera looks.
  engine::GameObject& model = scene.createObject("Model", &craft);
  auto hullPaint = litMaterial(Vec4(1.f), "CraftPaint");
  hullPaint->setMainTexture(art.paint);
  addModel(model, art.hull, hullPaint);
  // The seat and handlebar hang from the model, not the craft, so they rise and roll with the
  // hull.
  addModel(scene.createObject("Seat", &model), art.seat, litMaterial(Vec4(1.f), "Seat"));
  engine::GameObject& bar = scene.createObject("Handlebar", &model);
  bar.transform().setLocalPosition(craftLayout().handlebarPivot);
  addModel(bar, art.handlebar, litMaterial(Vec4(1.f), "Handlebar"));
  // The clip is played on the craft because it looks for a child called "Model" beneath the object
  // that plays it.
  loop(craft, bobClip());
  return craft;
}

void buildLagoonBuoys(engine::Scene& scene) {
  struct Buoy {
    Vec3 position;
    std::uint32_t band;
  };
  constexpr std::array<Buoy, 5> kBuoys{{{{-4.5f, 0.f, 7.f}, 0xE5262E},
                                        {{3.8f, 0.f, 9.5f}, 0x1FA34A},
                                        {{-9.f, 0.f, 16.f}, 0xF2C522},
                                        {{8.5f, 0.f, 19.f}, 0xE5262E},
                                        {{0.5f, 0.f, 27.f}, 0x1FA34A}}};
  const auto material = litMaterial(Vec4(1.f), "Buoy");
  engine::GameObject& parent = scene.createObject("Buoys");
  for (const Buoy& b : kBuoys) {
    engine::GameObject& o = scene.createObject("Buoy", &parent);
    o.transform().setPosition(b.position);
    // The band colour is part of the mesh, so each buoy gets a mesh of its own while one white
    // material serves them all.
    addModel(o, toMesh(buoyMesh(hex(b.band)), "Buoy"), material);
  }
}

void buildLagoonCamera(engine::Scene& scene, float orbitSeconds) {
  engine::GameObject& rig = scene.createObject("CameraRig");
  rig.transform().setPosition(kCraftAt);
  engine::GameObject& eye = scene.createObject("MenuCamera", &rig);
  eye.setTag(std::string(engine::Camera::kMainTag));
  eye.transform().setLocalPosition({1.6f, 2.1f, -5.2f});
  // Comes after the position is set, since the direction depends on where the eye stands. The
  // target works out at (-0.6, 0.28, 4), a point beyond the craft.
  eye.transform().lookAt(kCraftAt + Vec3(-0.6f, 0.4f, 4.f));
  eye.addComponent<engine::Camera>().farClip = 800.f;
  // Turning the rig carries the eye round the craft on a circle of about 5.4 units, with its aim
  // turning along. Zero or less adds no animation and leaves the starting view.
  if (orbitSeconds > 0.f) loop(rig, orbitClip(orbitSeconds));
}

void buildLagoonBackdrop(engine::Scene& scene, float orbitSeconds) {
  buildLagoonLook(scene);
  buildLagoonWater(scene);
  buildIdleCraft(scene);
  buildLagoonBuoys(scene);
  buildLagoonCamera(scene, orbitSeconds);
}

}  // namespace content
