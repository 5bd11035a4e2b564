// The main menu's "Classic rides": one entry on the main panel that opens the list of
// the five classic rides, each button loading its scene.
#include <string>

#include "content/files/game_texts.h"
#include "content/scenes/classic_texts.h"
#include "content/scenes/menu_parts.h"
#include "content/scenes/menu_widgets.h"
#include "content/scenes/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_button.h"
#include "game/facts/scenes.h"
#include "game/frontend/classic_rides_list.h"
#include "game/frontend/main_menu.h"

namespace content {

void buildClassicRides(MenuParts& p) {
  auto& list =
      p.scene.createObject("ClassicRides", &p.canvas).addComponent<game::ClassicRidesList>();
  // On the main panel's left, under the rider's card and growing from the same corner:
  // the modes keep their column, the settings bar stays below it.
  growsWithUiScale(stepButton(p.scene, p.menu.gameObject(), list, "classicRidesOpen",
                              {{0.f, 1.f}, {24.f, -146.f}, {300.f, 60.f}},
                              gameText(classic_text::kMenuEntry), 30)
                       .gameObject());
  const auto& scenes = game::scene::kClassicRides;
  engine::GameObject& box =
      dialog(p.scene, p.canvas, "classicRidesPanel", {620.f, 120.f + 78.f * (scenes.size() + 1)},
             gameText(classic_text::kListTitle));
  float y = -110.f;
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    valueButton(p.scene, box, "rideClassic_" + std::string(scenes[i]), list, "rideClassic",
                std::string(scenes[i]), {{0.5f, 1.f}, {0.f, y}, {500.f, 66.f}},
                gameText(classic_text::kRideCaptions[i]), 28);
    y -= 78.f;
  }
  stepButton(p.scene, box, list, "classicRidesClose", {{0.5f, 1.f}, {0.f, y}, {260.f, 66.f}},
             gameText(classic_text::kBack), 28);
  list.listPanel = box.transform().parent() ? &box.transform().parent()->gameObject() : nullptr;
}

}  // namespace content
