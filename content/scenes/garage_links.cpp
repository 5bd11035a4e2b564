/*
 * Builds the callbacks through which a garage reaches the front end. The links that need the
 * menu's panel switcher look it up when they run, so they can be made before one exists.
 * craftGarageLinks keeps the panel links but replaces two of them: these try the switcher first
 * and load the menu scene when onSwitcher answers false.
 */
#include "content/scenes/garage_links.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/weak.h"
#include "game/facts/scenes.h"
#include "game/frontend/main_scene_handler.h"
#include "game/frontend/menu_clicks.h"
#include "game/garage/bike_selection.h"
#include "game/state/menu_requests.h"

namespace content {
namespace {

// Runs `step` on the live switcher; false when there is none.
template <typename Step>
bool onSwitcher(Step step) {
  game::mainSceneHandler* switcher = game::mainSceneHandler::instance.get();
  if (!switcher || !switcher->isLive()) return false;
  (switcher->*step)();
  return true;
}

// Loads the menu from the garage's scene, open on the track screen when asked.
void reloadMenu(const engine::Weak<game::BikeSelection>& garage, bool onTracks) {
  game::BikeSelection* g = garage.get();
  if (!g) return;
  if (g->loading) g->loading->setActive(true);
  // Written for both targets and before the load, so a true left from an earlier visit cannot open
  // the track screen by mistake.
  game::menu_requests::isLodtracksShow = onTracks;
  g->engine().loadScene(game::scene::kMainMenu);
}

}  // namespace

game::MenuLinks menuPanelLinks() {
  game::MenuLinks links;
  links.confirmClick = [] { game::menuClickYes(); };
  links.toMenu = [] { onSwitcher(&game::mainSceneHandler::activeMenu); };
  links.toLodtracks = [] { onSwitcher(&game::mainSceneHandler::activeLodtracks); };
  links.markFromGarage = [] { game::menu_requests::fromGarage = true; };
  links.showGarageObjs = [](bool shown) {
    game::mainSceneHandler* switcher = game::mainSceneHandler::instance.get();
    if (!switcher || !switcher->isLive()) return;
    if (engine::GameObject* objects = switcher->garageObjs.get()) objects->setActive(shown);
  };
  return links;
}

game::MenuLinks craftGarageLinks(game::BikeSelection& garage) {
  game::MenuLinks links = menuPanelLinks();
  // Weak, because the garage itself stores these links; once it is gone, reloadMenu simply
  // returns.
  const engine::Weak<game::BikeSelection> self(&garage);
  links.toMenu = [self] {
    if (!onSwitcher(&game::mainSceneHandler::activeMenu)) reloadMenu(self, false);
  };
  links.toLodtracks = [self] {
    if (!onSwitcher(&game::mainSceneHandler::activeLodtracks)) reloadMenu(self, true);
  };
  return links;
}

}  // namespace content
