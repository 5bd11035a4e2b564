/*
 * Sets up just enough of a menu to run the rider garage alone: plain lighting, menu audio, one
 * canvas and a panel switcher. The real garage builder fills the panel, and a simple track screen
 * gives the back step somewhere to go. The switcher is created first because the track screen's
 * button binds to it, and it gets its links once the objects they point to exist.
 */
#include "content/scenes/rider_garage_preview.h"

#include "content/files/game_texts.h"
#include "content/procedural/colour.h"
#include "content/scenes/garage_ui.h"
#include "content/scenes/menu_audio.h"
#include "content/scenes/rider_garage_panel.h"
#include "content/scenes/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/frontend/main_scene_handler.h"

namespace content {

void buildRiderGaragePreview(engine::Scene& scene) {
  auto& look = scene.system<engine::RenderSettings>();
  look.ambientColor = toVec4(hex(0x5A6A80));
  look.fog = engine::RenderSettings::Fog::Off;
  buildMenuAudio(scene);
  engine::GameObject& canvas = overlayCanvas(scene, "Canvas");
  // As in the menu: the garage's clusters grow by themselves.
  canvas.getComponent<engine::Canvas>()->scaleByElements = true;
  auto& switcher = canvas.addComponent<game::mainSceneHandler>();
  // Made at the scene's root, outside the canvas, because it holds the 3D showroom and not UI.
  engine::GameObject& garageObjs = scene.createObject("garageObjs");
  engine::GameObject& panel = scene.createObject("garagePlayer", &canvas);
  buildRiderGaragePanel(scene, panel, garageObjs, canvas);

  engine::GameObject& tracks = garage_ui::shade(scene, "lodtracksPanel", &canvas);
  garage_ui::label(scene, "Text", &tracks, {0.5f, 0.5f}, {0.f, 60.f}, {700.f, 60.f},
                   gameText("garage.preview.tracks"), 26, garage_ui::kWhite);
  garage_ui::stepButton(scene, "activeGaragePlayer", &tracks, {0.5f, 0.5f}, {0.f, -40.f},
                        {320.f, 66.f}, gameText("garage.rider.title"), switcher);
  // Starts hidden so that the scene opens on the garage.
  tracks.setActive(false);
  switcher.garagePlayer = &panel;
  switcher.garageObjs = &garageObjs;
  switcher.lodtracksPanel = &tracks;
}

}  // namespace content
