#include "content/scenes/menu_scene.h"

#include "content/files/game_texts.h"
#include "content/scenes/rider_garage_panel.h"

#include "content/prefabs/craft_assets.h"
#include "content/procedural/colour.h"
#include "content/procedural/effect_sounds.h"
#include "content/procedural/menu_music.h"
#include "content/scenes/lagoon_scenery.h"
#include "content/scenes/loading_screen.h"
#include "content/scenes/menu_audio.h"
#include "content/scenes/menu_parts.h"
#include "content/scenes/menu_widgets.h"
#include "content/scenes/render_helpers.h"
#include "content/scenes/store_pages.h"
#include "content/scenes/track_previews.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/image.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/frontend/game_music_setter.h"
#include "game/frontend/login_info.h"
#include "game/frontend/main_menu.h"
#include "game/frontend/main_scene_handler.h"
#include "game/frontend/settings_screen.h"
#include "game/frontend/timed_menu_load.h"

namespace content {
namespace {

// Slow enough to read as the water drifting by, not as the camera moving.
constexpr float kMenuOrbitSeconds = 150.f;

// The menu's shade at the top of the screen, behind the title and the rider's card, fading
// into the lagoon below; the garages switch it off to show their turntables. A band, not
// the whole screen: a full-screen blend is a tenth of a software-drawn menu frame.
engine::Sprite shadeSprite() {
  static const engine::Sprite sprite = [] {
    engine::Image fade(1, 64);
    for (int y = 0; y < fade.height; ++y) {
      const float t = 1.f - float(y) / float(fade.height - 1);
      fade.setPixel(0, y, hex(0x06101E, std::uint8_t(150.f * t * t)));
    }
    return toSprite(toTexture(fade, "menu shade"));
  }();
  return sprite;
}

engine::UiImage& buildBackdrop(engine::Scene& scene, engine::GameObject& canvas) {
  engine::GameObject& o = scene.createObject("backImg", &canvas);
  auto& rect = o.addComponent<engine::UiRect>();
  rect.anchorMin = {0.f, 1.f};
  rect.anchorMax = {1.f, 1.f};
  rect.pivot = {0.5f, 1.f};
  rect.sizeOffset = {0.f, 220.f};
  auto& image = o.addComponent<engine::UiImage>();
  image.sprite = shadeSprite();
  image.catchesTouches = false;
  return image;
}

// The garages' places: the rider garage is a panel of the menu (its showroom under
// `garageObjs`); the craft garage is the scene "store", so its panel here stays empty.
void buildGaragePlaces(MenuParts& parts) {
  engine::GameObject& rider = parts.scene.createObject("garagePlayer", &parts.canvas);
  rider.addComponent<engine::UiRect>().stretch();
  rider.setActive(false);
  engine::GameObject& craft = parts.scene.createObject("garageBike", &parts.canvas);
  craft.addComponent<engine::UiRect>().stretch();
  craft.setActive(false);
  engine::GameObject& objects = parts.scene.createObject("garageObjs");
  objects.setActive(false);
  buildRiderGaragePanel(parts.scene, rider, objects, parts.canvas);
  parts.panels.garagePlayer = &rider;
  parts.panels.garageBike = &craft;
  parts.panels.garageObjs = &objects;
}

}  // namespace

void buildSplashScene(engine::Scene& scene) {
  // The track screen's maps and the menu's music take most of a second: made while the
  // splash shows.
  startTrackPreviews();
  startMenuMusic();
  buildLagoonBackdrop(scene, 0.f);
  engine::GameObject& canvas = menuCanvas(scene, "SplashCanvas");
  // High in the sky, where white reads; the line under it in navy on the pale horizon.
  label(scene, canvas, kSplashTitleName, {{0.5f, 0.5f}, {0.f, 240.f}, {1000.f, 140.f}},
        gameText("menu.title"), 120, kMenuInk, true);
  label(scene, canvas, "Subtitle", {{0.5f, 0.5f}, {0.f, 150.f}, {1000.f, 44.f}},
        gameText("splash.subtitle"), 30, 0x0E1D33, true);
  scene.createObject("splashManager").addComponent<game::splashManager>();
}

void buildLoadingScene(engine::Scene& scene) {
  buildLoadingScreen(scene, "");
  scene.createObject("LoadMenu").addComponent<game::LoadMenu>();
}

void buildMainMenuScene(engine::Scene& scene) {
  buildLagoonBackdrop(scene, kMenuOrbitSeconds);
  engine::GameObject& canvas = menuCanvas(scene, kMenuCanvasName);
  engine::UiImage& shade = buildBackdrop(scene, canvas);
  // The main menu reads the back key only while its panel is on view (the track screen
  // has its own), so it lives on the panel; made before the switcher, it starts (time
  // scale and volume back to 1, the bars) before the switcher may hide the panel.
  engine::GameObject& mainPanel = scene.createObject("mainMenu", &canvas);
  mainPanel.addComponent<engine::UiRect>().stretch();
  auto& menu = mainPanel.addComponent<game::MainMenu>();
  engine::GameObject& logic = scene.createObject(kMenuLogicName);
  MenuParts parts{scene,
                  canvas,
                  menu,
                  logic.addComponent<game::mainSceneHandler>(),
                  logic.addComponent<game::LoginInfo>(),
                  buildMenuAudio(scene),
                  logic.addComponent<game::SettingsScreen>()};
  parts.panels.backImg = &shade;
  wireMenuStorePages(parts.menu, parts.panels);
  buildMainMenuPanel(parts);
  buildTrackScreen(parts);
  buildAskPanel(parts);
  buildGaragePlaces(parts);
  buildSettingsDialogs(parts);
  buildHelpDialog(parts);
  buildProfileDialog(parts);
  buildSettingsScreen(parts);
  buildClassicRides(parts);
}

}  // namespace content
