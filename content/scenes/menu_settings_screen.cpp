// The settings screen of this computer, opened from the settings bar: fullscreen, vsync
// and the UI's size, and the Controls page with a row per drive action to rebind.
#include <cctype>
#include <string>

#include "content/files/game_texts.h"
#include "content/scenes/menu_parts.h"
#include "content/scenes/menu_widgets.h"
#include "content/scenes/race_player.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/frontend/settings_screen.h"

namespace content {
namespace {

// Twelve rows, the title and Back fit 600 units: the menu's canvas keeps at least 640 at
// every UI size.
constexpr float kRowStep = 34.f;

// Goes from the box to the object that is shown and hidden as a whole. The parent is used
// unchecked, so the box must be one that dialog() made.
engine::GameObject& shadeOf(engine::GameObject& box) {
  return box.transform().parent()->gameObject();
}

// Each drive action's name on screen is the text "action.<action>" ("action.steer_left").
std::string captionOf(std::string_view action) {
  return gameText(actionTextKey(action));
}

// Made empty: the caller stores the label's address in SettingsScreen, which supplies the text. It
// spans -40 to 120, between the row's title, ending at -60, and the change button, starting at
// 130.
engine::UiText& valueLabel(MenuParts& p, engine::GameObject& box, std::string name, float y) {
  return label(p.scene, box, std::move(name), {{0.5f, 0.5f}, {40.f, y}, {160.f, 44.f}}, "", 26,
               kMenuGold, true);
}

void rowTitle(MenuParts& p, engine::GameObject& box, std::string name, float y,
              std::string_view text) {
  label(p.scene, box, std::move(name), {{0.5f, 0.5f}, {-170.f, y}, {220.f, 44.f}}, text, 26,
        kMenuInk, true)
      .alignment = engine::TextAlignment::MiddleLeft;
}

// Rows stand 70 apart from 170 down to -40. Each value label is wired to its own SettingsScreen
// field, and every button calls a step of that same component.
void buildDisplayPage(MenuParts& p) {
  game::SettingsScreen& s = p.settings;
  engine::GameObject& box =
      dialog(p.scene, p.canvas, "videoSettingsPanel", {640.f, 600.f}, gameText("settings.display"));
  rowTitle(p, box, "fullscreenLabel", 170.f, gameText("settings.fullscreen"));
  s.fullscreenText = &valueLabel(p, box, "fullscreenValue", 170.f);
  stepButton(p.scene, box, s, "fullscreenToggle", {{0.5f, 0.5f}, {200.f, 170.f}, {140.f, 56.f}},
             gameText("settings.change"), 24);
  rowTitle(p, box, "vsyncLabel", 100.f, gameText("settings.vsync"));
  s.vsyncText = &valueLabel(p, box, "vsyncValue", 100.f);
  stepButton(p.scene, box, s, "vsyncToggle", {{0.5f, 0.5f}, {200.f, 100.f}, {140.f, 56.f}},
             gameText("settings.change"), 24);
  rowTitle(p, box, "colourBlindLabel", 30.f, gameText("settings.colour_blind"));
  s.colourBlindText = &valueLabel(p, box, "colourBlindValue", 30.f);
  stepButton(p.scene, box, s, "colourBlindToggle", {{0.5f, 0.5f}, {200.f, 30.f}, {140.f, 56.f}},
             gameText("settings.change"), 24);
  rowTitle(p, box, "uiScaleLabel", -40.f, gameText("settings.ui_scale"));
  // This row has two buttons, so it skips valueLabel and places its value at 60, midway between
  // minus at -40 and plus at 160.
  stepButton(p.scene, box, s, "uiScaleDown", {{0.5f, 0.5f}, {-40.f, -40.f}, {56.f, 56.f}}, "-", 32);
  s.uiScaleText = &label(p.scene, box, "uiScaleValue", {{0.5f, 0.5f}, {60.f, -40.f}, {120.f, 44.f}},
                         "", 26, kMenuGold, true);
  stepButton(p.scene, box, s, "uiScaleUp", {{0.5f, 0.5f}, {160.f, -40.f}, {56.f, 56.f}}, "+", 32);
  stepButton(p.scene, box, s, "controlsOpen", {{0.5f, 0.5f}, {0.f, -120.f}, {260.f, 56.f}},
             gameText("settings.controls"), 26);
  stepButton(p.scene, box, s, "videoSettingsClose", {{0.5f, 0.f}, {0.f, 44.f}, {220.f, 60.f}},
             gameText("dialog.close"));
  s.panel = &shadeOf(box);
}

// One row per drive action: its name, its keys, and the button that waits for a new one.
void buildControlsPage(MenuParts& p) {
  game::SettingsScreen& s = p.settings;
  engine::GameObject& box =
      dialog(p.scene, p.canvas, "bindingsPanel", {780.f, 600.f}, gameText("settings.controls"));
  // Rows go down from 190 by kRowStep, so the twelfth stands at 190 - 11 * 34 = -184. A
  // thirteenth, at -218, would run into the Back button.
  float y = 190.f;
  for (const DriveKey& k : driveKeys()) {
    const std::string action(k.action);
    // The label is 60 high on a step of 34, so neighbouring labels overlap; centring the text
    // vertically keeps a one-line caption level with its own row.
    label(p.scene, box, "action_" + action, {{0.5f, 0.5f}, {-270.f, y}, {200.f, 60.f}},
          captionOf(action), 22, kMenuInk, true)
        .alignment = engine::TextAlignment::MiddleLeft;
    engine::UiText& keys = label(p.scene, box, "keys_" + action,
                                 {{0.5f, 0.5f}, {30.f, y}, {380.f, 34.f}}, "", 20, kMenuGold);
    keys.alignment = engine::TextAlignment::MiddleLeft;
    // The row and its button are added in the same pass, so one index means the same action in
    // `rows` and `rebindButtons`. Skipping or reordering either push would break that match.
    s.rows.push_back({action, &keys});
    // All rows call the one step "rebind" and differ by the action passed as its value, so a new
    // drive action needs no step of its own.
    engine::UiButton& change =
        valueButton(p.scene, box, "rebind_" + action, s, "rebind", action,
                    {{0.5f, 0.5f}, {300.f, y}, {130.f, 34.f}}, gameText("settings.change"), 20);
    s.rebindButtons.push_back(&change);
    y -= kRowStep;
  }
  stepButton(p.scene, box, s, "controlsClose", {{0.5f, 0.f}, {0.f, 40.f}, {200.f, 52.f}},
             gameText("settings.back"), 26);
  s.controls = &shadeOf(box);
}

}  // namespace

// The Controls page is opened from the display page, so it is built second and comes later in the
// drawing order.
void buildSettingsScreen(MenuParts& p) {
  buildDisplayPage(p);
  buildControlsPage(p);
}

}  // namespace content
