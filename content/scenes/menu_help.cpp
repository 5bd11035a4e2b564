// The help page: how to ride with keys, a gamepad or fingers, and how to move round the
// menus. The keys are the race's own (race_player.cpp's drive keys, the camera's C and G).
#include "content/files/game_texts.h"
#include "content/scenes/menu_parts.h"
#include "content/scenes/menu_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_text.h"
#include "game/frontend/main_menu.h"

namespace content {
namespace {

struct Column {
  const char* name;   // the heading's object
  const char* title;  // text keys
  const char* lines;
};

constexpr Column kColumns[] = {
    {"Keyboard", "help.keyboard", "help.keyboard.lines"},
    {"Gamepad", "help.gamepad", "help.gamepad.lines"},
    {"Touch", "help.touch", "help.touch.lines"},
};

}  // namespace

void buildHelpDialog(MenuParts& p) {
  engine::GameObject& box =
      dialog(p.scene, p.canvas, "profilePanel", {1120.f, 600.f}, gameText("help.title"));
  float x = -365.f;
  for (const Column& c : kColumns) {
    label(p.scene, box, c.name, {{0.5f, 0.5f}, {x, 172.f}, {340.f, 40.f}}, gameText(c.title), 30,
          kMenuGold, true);
    engine::UiText& body =
        label(p.scene, box, "Lines", {{0.5f, 0.5f}, {x + 10.f, -25.f}, {330.f, 340.f}},
              gameText(c.lines), 21);
    body.alignment = engine::TextAlignment::UpperLeft;
    body.overflow = engine::TextOverflow::Wrap;
    x += 365.f;
  }
  stepButton(p.scene, box, p.menu, "helpClose", {{0.5f, 0.f}, {0.f, 48.f}, {220.f, 64.f}},
             gameText("dialog.close"));
  p.menu.profilePanel = &box.transform().parent()->gameObject();
}

}  // namespace content
