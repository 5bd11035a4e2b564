// The addresses of the store pages the game opens in the browser (rate-us and the
// menu's links). They are settings, never code: content/settings/store_pages.json, with
// $SPINDRIFT_STORE_PAGE over the game's own page. Anything but a plain web address is
// dropped, so nothing from a file or the environment reaches the platform's opener.
#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace game {
class MainMenu;
class mainSceneHandler;
}  // namespace game

namespace content {

// Each address is empty when none was set or it was not a web address.
struct StorePages {
  std::string game;                           // the game's own page (rate us)
  std::string maker;                          // the maker's page (more games)
  std::array<std::string, 3> crossPromotion;  // the menu's three promoted games
};

// Never fails: a missing or malformed file gives empty pages.
StorePages loadStorePages(const std::filesystem::path& file);
// The settings file in the data folder, read once per process.
const StorePages& storePages();
// Hands the menu scene's components their addresses: rate us and more games to the main
// menu, the three promoted games to the panel switcher's ad buttons.
void wireMenuStorePages(game::MainMenu& menu, game::mainSceneHandler& panels,
                        const StorePages& pages = storePages());

}  // namespace content
