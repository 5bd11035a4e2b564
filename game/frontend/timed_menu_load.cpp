/*
 * Loads the main menu after a fixed delay, in two components of the same shape. Each onStart gives
 * schedule a step name and kShownFor; that name is the one steps() registers, so the two strings
 * must be changed together.
 */
#include "game/frontend/timed_menu_load.h"

#include "engine/core/engine.h"
#include "game/facts/scenes.h"

namespace game {
namespace {

constexpr float kShownFor = 2.f;

}  // namespace

void splashManager::onStart() {
  schedule("loadMainMmenu", kShownFor);
}

void splashManager::loadMainMmenu() {
  engine().loadScene(scene::kMainMenu);
}

const engine::StepTable& splashManager::steps() const {
  static const engine::StepTable table =
      engine::StepTable::of<splashManager>().add("loadMainMmenu", &splashManager::loadMainMmenu);
  return table;
}

void LoadMenu::onStart() {
  schedule("loadmenu", kShownFor);
}

void LoadMenu::loadmenu() {
  engine().loadScene(scene::kMainMenu);
}

const engine::StepTable& LoadMenu::steps() const {
  static const engine::StepTable table =
      engine::StepTable::of<LoadMenu>().add("loadmenu", &LoadMenu::loadmenu);
  return table;
}

}  // namespace game
