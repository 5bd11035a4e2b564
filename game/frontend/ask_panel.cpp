/*
 * Carries out the choice between continuing and restarting a series. Each button reads the stored
 * mode afresh, acts through whichever of the panel switcher and main menu exists, then hides the
 * panel.
 */
#include "game/frontend/ask_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/services.h"
#include "engine/store/save_store.h"
#include "game/frontend/main_menu.h"
#include "game/frontend/main_scene_handler.h"
#include "game/state/keys.h"
#include "game/state/vocabulary.h"

namespace game {
namespace {

std::string storedMode(const engine::Services& services) {
  const engine::SaveStore* store = services.get<engine::SaveStore>();
  // Without a store the mode is empty and matches no series, so the buttons merely close the
  // panel.
  return store ? get(*store, keys::ModeSel) : std::string();
}

}  // namespace

void askPanel::continueBtnFtn() {
  const std::string mode = storedMode(services());
  if (mode == mode::kKnockOut || mode == mode::kChampionShip)
    if (mainSceneHandler* panels = mainSceneHandler::instance.get()) panels->activeGaragePlayer();
  gameObject().setActive(false);
}

void askPanel::restartBtnFtn() {
  const std::string mode = storedMode(services());
  // The two are checked separately below, so a missing switcher doesn't stop the series' reset,
  // nor a missing menu the track screen.
  mainSceneHandler* panels = mainSceneHandler::instance.get();
  MainMenu* menu = MainMenu::instance.get();
  if (mode == mode::kKnockOut) {
    if (panels) panels->activeLodtracks();
    if (menu) menu->resetKnockout();
  } else if (mode == mode::kChampionShip) {
    if (panels) panels->activeLodtracks();
    if (menu) menu->resetChampionShip();
  }
  // Reached for every mode, so the panel can't stay open on an unexpected one.
  gameObject().setActive(false);
}

const engine::StepTable& askPanel::steps() const {
  static const engine::StepTable table = engine::StepTable::of<askPanel>()
                                             .add("continueBtnFtn", &askPanel::continueBtnFtn)
                                             .add("restartBtnFtn", &askPanel::restartBtnFtn);
  return table;
}

}  // namespace game
