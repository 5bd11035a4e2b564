// The store pages' settings: what the file gives, what is dropped, and where the menu's
// components get their addresses.
#include "content/scenes/store_pages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "content/tracks/data_dir.h"
#include "engine/host/url_opener.h"
#include "game/frontend/main_menu.h"
#include "game/frontend/main_scene_handler.h"

namespace {

std::filesystem::path writeSettings(const std::string& json) {
  const auto file = std::filesystem::path(testing::TempDir()) / "store_pages_test.json";
  std::ofstream(file) << json;
  return file;
}

TEST(StorePages, OnlyWebAddressesAreKept) {
  unsetenv("SPINDRIFT_STORE_PAGE");
  const content::StorePages pages = content::loadStorePages(writeSettings(R"({
    "game": "https://example.org/game",
    "maker": "file:///etc/passwd",
    "crossPromotion": ["https://example.org/a", 7, "https://example.org/c", "https://example.org/d"]
  })"));
  EXPECT_EQ(pages.game, "https://example.org/game");
  EXPECT_EQ(pages.maker, "");
  EXPECT_EQ(pages.crossPromotion,
            (std::array<std::string, 3>{"https://example.org/a", "", "https://example.org/c"}));
  // A broken file, or none, gives no addresses at all.
  for (const char* broken : {"{ \"game\": ", "[]", ""}) {
    const content::StorePages none = content::loadStorePages(writeSettings(broken));
    EXPECT_EQ(none.game + none.maker + none.crossPromotion[0], "") << broken;
  }
}

TEST(StorePages, TheShippedSettingsFillEveryMenuAddress) {
  unsetenv("SPINDRIFT_STORE_PAGE");
  const content::StorePages pages =
      content::loadStorePages(content::dataDir() / "settings" / "store_pages.json");
  game::MainMenu menu;
  game::mainSceneHandler panels;
  content::wireMenuStorePages(menu, panels, pages);
  EXPECT_FALSE(menu.storePageUrl.empty());
  EXPECT_FALSE(menu.moreGamesUrl.empty());
  for (const std::string& page : panels.adPages) EXPECT_TRUE(engine::isWebAddress(page)) << page;
}

}  // namespace
