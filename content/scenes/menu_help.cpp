// The help page: how to ride with keys, a gamepad or fingers, and how to move round the
// menus. The keys are the race's own (race_player.cpp's drive keys, the camera's C and G).
#include "content/scenes/menu_parts.h"
#include "content/scenes/menu_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_text.h"
#include "game/frontend/main_menu.h"

namespace content {
namespace {

struct Column {
  const char* title;
  const char* lines;
};

constexpr Column kColumns[] = {
    {"Keyboard",
     "Up or W: throttle\n"
     "Down or S: brake, reverse\n"
     "Left, Right or A, D: steer\n"
     "Space: hand brake\n"
     "Shift: boost\n"
     "N: nitro\n"
     "F: a stunt in the air\n"
     "C: change the camera\n"
     "G: back on the water\n"
     "Esc: pause, back\n"
     "F11: full screen"},
    {"Gamepad",
     "Right trigger: throttle\n"
     "Left trigger: brake\n"
     "Left stick: steer\n"
     "A: hand brake\n"
     "Shoulder buttons: boost\n"
     "X: a stunt in the air\n"
     "B or Start: pause, back\n"
     "\n"
     "In the menus the d-pad or\n"
     "the stick moves, A presses"},
    {"Touch",
     "Right pedal: throttle\n"
     "Left pedal: brake\n"
     "Tilt the phone, or the\n"
     "on-screen arrows: steer\n"
     "(choose in Steering)\n"
     "Nitro and boost buttons\n"
     "Swipe in the air: stunt\n"
     "Pause button: pause\n"
     "\n"
     "In the menus, arrows or Tab\n"
     "move, Enter or Space press"},
};

}  // namespace

void buildHelpDialog(MenuParts& p) {
  engine::GameObject& box =
      dialog(p.scene, p.canvas, "profilePanel", {1120.f, 600.f}, "How to ride");
  float x = -365.f;
  for (const Column& c : kColumns) {
    label(p.scene, box, c.title, {{0.5f, 0.5f}, {x, 172.f}, {340.f, 40.f}}, c.title, 30, kMenuGold,
          true);
    engine::UiText& body = label(p.scene, box, "Lines",
                                 {{0.5f, 0.5f}, {x + 10.f, -25.f}, {330.f, 340.f}}, c.lines, 21);
    body.alignment = engine::TextAlignment::UpperLeft;
    body.overflow = engine::TextOverflow::Wrap;
    x += 365.f;
  }
  stepButton(p.scene, box, p.menu, "helpClose", {{0.5f, 0.f}, {0.f, 48.f}, {220.f, 64.f}}, "Close");
  p.menu.profilePanel = &box.transform().parent()->gameObject();
}

}  // namespace content
