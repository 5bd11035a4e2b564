/*
 * Sets up a still view with a button over it: light and fog, water, one craft, a few buoys, a
 * camera and the title. Each helper creates its own objects, and they share nothing but the scene,
 * so no helper waits for another's result. The one way out is the button, whose click calls a step
 * on a DemoRide component.
 */
#include "content/scenes/demo_scene.h"

#include <array>

#include "content/prefabs/craft_assets.h"
#include "content/procedural/colour.h"
#include "content/procedural/craft_model.h"
#include "content/procedural/props.h"
#include "content/scenes/render_helpers.h"
#include "content/scenes/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/water_surface.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "game/frontend/demo_ride.h"

namespace content {
namespace {

using engine::Vec3;
using engine::Vec4;

// The first track's lagoon look: a clear midday sky over turquoise water.
void buildLook(engine::Scene& scene) {
  auto& look = scene.system<engine::RenderSettings>();
  look.skyTopColor = toVec4(hex(0x2F7FD6));
  look.skyHorizonColor = toVec4(hex(0xBFE6FF));
  look.ambientColor = toVec4(hex(0x6C8290));
  look.fog = engine::RenderSettings::Fog::Linear;
  look.fogColor = toVec4(hex(0xCFEAF7));
  // Linear fog has no effect nearer than 120 and hides everything from 600 on; at 360 it covers
  // half.
  look.fogStart = 120.f;
  look.fogEnd = 600.f;
  engine::GameObject& sun = scene.createObject("Sun");
  // Pitched 58 degrees, with a yaw that adds up to 320.
  sun.transform().setRotation(engine::fromEuler({58.f, 140.f + 180.f, 0.f}));
  auto& light = sun.addComponent<engine::Light>();
  light.type = engine::Light::Type::Directional;
  light.color = toVec4(hex(0xFFF6E0));
  light.intensity = 1.15f;
}

void buildWater(engine::Scene& scene) {
  engine::GameObject& water = scene.createObject("Water");
  auto& surface = water.addComponent<engine::WaterSurface>();
  surface.size = {800.f, 800.f};
  surface.deepColor = toVec4(hex(0x0E6F8C));
  surface.shallowColor = toVec4(hex(0x48D1C4));
}

// The craft afloat, turned three-quarters to the camera; its meshes are the race's own.
void buildCraft(engine::Scene& scene) {
  const CraftModelAssets art = proceduralCraftModel(0);
  engine::GameObject& craft = scene.createObject("Craft");
  // Sunk a little below height 0, so the hull sits in the water instead of standing on it.
  craft.transform().setPosition({0.f, -0.12f, 0.f});
  craft.transform().setEulerAngles({0.f, -130.f, 0.f});
  // White leaves the paint texture's own colours as they are.
  auto hullPaint = litMaterial(Vec4(1.f), "CraftPaint");
  hullPaint->setMainTexture(art.paint);
  addModel(craft, art.hull, hullPaint);
  addModel(scene.createObject("Seat", &craft), art.seat, litMaterial(Vec4(1.f), "Seat"));
  engine::GameObject& bar = scene.createObject("Handlebar", &craft);
  // The bar is placed at its pivot from the shared layout, while hull and seat stay at the craft's
  // origin.
  bar.transform().setLocalPosition(craftLayout().handlebarPivot);
  addModel(bar, art.handlebar, litMaterial(Vec4(1.f), "Handlebar"));
}

void buildBuoys(engine::Scene& scene) {
  struct Buoy {
    Vec3 position;
    std::uint32_t band;
  };
  // Positions run away from the camera along z, from 7 to 27, alternating between left and right
  // until the last, near the middle.
  constexpr std::array<Buoy, 5> kBuoys{{{{-4.5f, 0.f, 7.f}, 0xE5262E},
                                        {{3.8f, 0.f, 9.5f}, 0x1FA34A},
                                        {{-9.f, 0.f, 16.f}, 0xF2C522},
                                        {{8.5f, 0.f, 19.f}, 0xE5262E},
                                        {{0.5f, 0.f, 27.f}, 0x1FA34A}}};
  // One white material serves all the buoys, because the band's colour is built into each mesh.
  const auto material = litMaterial(Vec4(1.f), "Buoy");
  engine::GameObject& parent = scene.createObject("Buoys");
  for (const Buoy& b : kBuoys) {
    engine::GameObject& o = scene.createObject("Buoy", &parent);
    o.transform().setPosition(b.position);
    addModel(o, toMesh(buoyMesh(hex(b.band)), "Buoy"), material);
  }
}

void buildCamera(engine::Scene& scene) {
  engine::GameObject& eye = scene.createObject("DemoCamera");
  eye.setTag(std::string(engine::Camera::kMainTag));
  eye.transform().setPosition({1.6f, 2.1f, -5.2f});
  // Aiming comes after placing, since the direction depends on where the eye stands.
  eye.transform().lookAt({-0.6f, 0.4f, 4.f});
  // Farther than the fog's end at 600, so things fade out completely before the far plane cuts
  // them off.
  eye.addComponent<engine::Camera>().farClip = 800.f;
}

void buildMenu(engine::Scene& scene) {
  engine::GameObject& canvas = overlayCanvas(scene, "DemoCanvas");
  engine::GameObject& title =
      pinned(scene, kDemoTitleName, &canvas, {0.5f, 1.f}, {0.f, -80.f}, {900.f, 110.f});
  caption(title, "SPINDRIFT", 96, Vec4(1.f), true);
  engine::GameObject& line =
      pinned(scene, "Subtitle", &canvas, {0.5f, 1.f}, {0.f, -180.f}, {900.f, 44.f});
  caption(line, "Race a water craft round five closed water tracks", 30, toVec4(hex(0x0E1D33)));
  // The component that answers the click has an object of its own, apart from the canvas.
  auto& ride = scene.createObject("DemoRide").addComponent<game::DemoRide>();
  engine::UiButton& button = captionedButton(scene, kDemoRideButtonName, &canvas, {0.5f, 0.f},
                                             {0.f, 90.f}, {300.f, 84.f}, "Ride the lagoon");
  // The step is called by name, so renaming it in DemoRide means changing this string too.
  button.onClick.add(ride, "StartRide");
}

}  // namespace

void buildDemoScene(engine::Scene& scene) {
  buildLook(scene);
  buildWater(scene);
  buildCraft(scene);
  buildBuoys(scene);
  buildCamera(scene);
  buildMenu(scene);
}

}  // namespace content
