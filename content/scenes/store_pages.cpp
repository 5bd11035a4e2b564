#include "content/scenes/store_pages.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/tracks/data_dir.h"
#include "engine/host/url_opener.h"
#include "game/frontend/main_menu.h"
#include "game/frontend/main_scene_handler.h"

namespace content {
namespace {

std::string webAddressOrNothing(const std::string& url) {
  return engine::isWebAddress(url) ? url : std::string();
}

std::string addressAt(const nlohmann::json& value) {
  return value.is_string() ? webAddressOrNothing(value.get<std::string>()) : std::string();
}

}  // namespace

StorePages loadStorePages(const std::filesystem::path& file) {
  StorePages pages;
  std::ifstream in(file);
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_object()) {
    if (json.contains("game")) pages.game = addressAt(json["game"]);
    if (json.contains("maker")) pages.maker = addressAt(json["maker"]);
    if (json.contains("crossPromotion") && json["crossPromotion"].is_array()) {
      const nlohmann::json& list = json["crossPromotion"];
      for (std::size_t i = 0; i < pages.crossPromotion.size() && i < list.size(); ++i)
        pages.crossPromotion[i] = addressAt(list[i]);
    }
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
