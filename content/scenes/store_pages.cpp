#include "content/scenes/store_pages.h"

#include <cstdlib>

#include "content/files/data_dir.h"
#include "content/files/data_file_error.h"
#include "content/files/json_reader.h"
#include "engine/host/url_opener.h"
#include "game/frontend/main_menu.h"
#include "game/frontend/main_scene_handler.h"

namespace content {
namespace {

std::string webAddressOrNothing(const std::string& url) {
  return engine::isWebAddress(url) ? url : std::string();
}

// The file as written; an address that is not a plain web address is dropped on its own,
// a field of the wrong kind or a typo drops the whole file.
StorePages pagesOf(const std::filesystem::path& file) {
  const std::string label = file.string();
  const nlohmann::json json = readJsonFile(file, label);
  const JsonReader root(json, label);
  StorePages pages;
  pages.game = webAddressOrNothing(root.text("game", ""));
  pages.maker = webAddressOrNothing(root.text("maker", ""));
  if (root.has("crossPromotion")) {
    const nlohmann::json& list = root.raw("crossPromotion");
    if (!list.is_array() || list.size() > pages.crossPromotion.size())
      root.fail("crossPromotion", "expected a list of at most three addresses");
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!list[i].is_string()) root.fail("crossPromotion", "expected a list of addresses");
      pages.crossPromotion[i] = webAddressOrNothing(list[i].get<std::string>());
    }
  }
  root.finish();
  return pages;
}

}  // namespace

StorePages loadStorePages(const std::filesystem::path& file) {
  StorePages pages;
  try {
    pages = pagesOf(file);
  } catch (const DataFileError&) {
    // No page rather than no game: a broken settings file only hides the store links.
  }
  if (const char* env = std::getenv("SPINDRIFT_STORE_PAGE"); env && *env)
    pages.game = webAddressOrNothing(env);
  return pages;
}

const StorePages& storePages() {
  static const StorePages pages = loadStorePages(dataDir() / "settings" / "store_pages.json");
  return pages;
}

void wireMenuStorePages(game::MainMenu& menu, game::mainSceneHandler& panels,
                        const StorePages& pages) {
  menu.storePageUrl = pages.game;
  menu.moreGamesUrl = pages.maker;
  panels.adPages = pages.crossPromotion;
}

}  // namespace content
