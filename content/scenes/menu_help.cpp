// The help page: how to ride with keys, a gamepad or fingers, and how to move round the
// menus. The keyboard's and the gamepad's columns name the keys bound now (the drive
// actions of race_player.cpp, as the settings screen rebinds them).
#include <string>
#include <vector>

#include "content/files/game_texts.h"
#include "content/scenes/menu_parts.h"
#include "content/scenes/menu_widgets.h"
#include "content/scenes/race_player.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_text.h"
#include "game/frontend/help_keys_list.h"
#include "game/frontend/main_menu.h"

namespace content {
namespace {

enum class Keys { None, Keyboard, Gamepad };

struct Column {
  const char* name;   // the heading's object
  const char* title;  // text keys
  const char* lead;   // before the bound keys' lines, or the whole column without them
  const char* tail;
  Keys keys;
};

constexpr Column kColumns[] = {
    {"Keyboard", "help.keyboard", "", "help.keyboard.more", Keys::Keyboard},
    {"Gamepad", "help.gamepad", "help.gamepad.fixed", "help.gamepad.more", Keys::Gamepad},
    {"Touch", "help.touch", "help.touch.lines", "", Keys::None},
};

std::vector<std::string> driveActions() {
  std::vector<std::string> actions;
  for (const DriveKey& k : driveKeys()) actions.emplace_back(k.action);
  return actions;
}

}  // namespace

void buildHelpDialog(MenuParts& p) {
  engine::GameObject& box =
      dialog(p.scene, p.canvas, "profilePanel", {1120.f, 600.f}, gameText("help.title"));
  float x = -365.f;
  for (const Column& c : kColumns) {
    label(p.scene, box, c.name, {{0.5f, 0.5f}, {x, 172.f}, {340.f, 40.f}}, gameText(c.title), 30,
          kMenuGold, true);
    engine::UiText& body =
        label(p.scene, box,
              c.keys == Keys::Keyboard  ? "keyboardKeys"
              : c.keys == Keys::Gamepad ? "gamepadKeys"
                                        : "Lines",
              {{0.5f, 0.5f}, {x + 10.f, -30.f}, {330.f, 350.f}}, gameText(c.lead), 20);
    body.alignment = engine::TextAlignment::UpperLeft;
    body.overflow = engine::TextOverflow::Wrap;
    if (c.keys != Keys::None) {
      auto& list = body.gameObject().addComponent<game::HelpKeysList>();
      list.actions = driveActions();
      list.gamepad = c.keys == Keys::Gamepad;
      list.leadKey = c.lead;
      list.tailKey = c.tail;
    }
    x += 365.f;
  }
  stepButton(p.scene, box, p.menu, "helpClose", {{0.5f, 0.f}, {0.f, 48.f}, {220.f, 64.f}},
             gameText("dialog.close"));
  p.menu.profilePanel = &box.transform().parent()->gameObject();
}

}  // namespace content
