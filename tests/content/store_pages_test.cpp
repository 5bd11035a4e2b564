// The store pages: a plain web address from the file or the environment, anything else
// (a broken file, a typo in a field, a scheme the opener must not see) gives no page.
#include "content/scenes/store_pages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "content/files/data_dir.h"
#include "engine/host/url_opener.h"
#include "game/frontend/main_menu.h"
#include "game/frontend/main_scene_handler.h"

namespace content {
namespace {

TEST(StorePages, OnlyAPlainWebAddressFromAGoodFileIsKept) {
  // Every case writes this one file anew, and the environment check further down relies on what
  // the last case left in it.
  const auto file = std::filesystem::temp_directory_path() / "spindrift_store_pages_test.json";
  struct Case {
    const char* text;
    const char* page;
  };
  // Only the first text is good. The others have a file: scheme, a misspelt key, a number in place
  // of text and a missing closing brace, and each must give an empty page without throwing.
  const Case cases[] = {
      {R"({"game": "https://example.org/game"})", "https://example.org/game"},
      {R"({"game": "file:///etc/passwd"})", ""},
      {R"({"gmae": "https://example.org/game"})", ""},
      {R"({"game": 3})", ""},
      {R"({"game": "https://example.org/game")", ""},
  };
  // The variable wins over the file, so a value inherited from the shell would hide what every
  // case below reads.
  unsetenv("SPINDRIFT_STORE_PAGE");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(file, std::ios::trunc) << c.text;
    EXPECT_EQ(loadStorePages(file).game, c.page);
  }
  // The file still holds the last case, the broken one, so this address can only have come from
  // the variable.
  setenv("SPINDRIFT_STORE_PAGE", "https://example.org/other", 1);
  EXPECT_EQ(loadStorePages(file).game, "https://example.org/other");
  // Cleared again, or the next two checks would get the variable's address and not the result for
  // the file they name.
  unsetenv("SPINDRIFT_STORE_PAGE");
  EXPECT_EQ(loadStorePages("/nonexistent/store_pages.json").game, "");
  EXPECT_NE(loadStorePages(SPINDRIFT_SOURCE_DIR "/content/settings/store_pages.json").game, "");
  std::filesystem::remove(file);
}

// Each call overwrites the same file, so load the returned path before calling this again.
std::filesystem::path writeSettings(const std::string& json) {
  const auto file = std::filesystem::path(testing::TempDir()) / "store_pages_test.json";
  std::ofstream(file) << json;
  return file;
}

TEST(StorePages, OnlyWebAddressesAreKept) {
  unsetenv("SPINDRIFT_STORE_PAGE");
  const std::string settings =
      "{\"game\": \"https://example.org/game\", \"maker\": \"file:///etc/passwd\", "
      "\"crossPromotion\": [\"https://example.org/a\", \"javascript:alert(1)\", "
      "\"https://c.org\"]}";
  const StorePages pages = loadStorePages(writeSettings(settings));
  EXPECT_EQ(pages.game, "https://example.org/game");
  EXPECT_EQ(pages.maker, "");
  // A refused address leaves its slot empty and the later ones don't move up: the third address
  // stays at index 2.
  EXPECT_EQ(pages.crossPromotion,
            (std::array<std::string, 3>{"https://example.org/a", "", "https://c.org"}));
  // A broken file, a field of the wrong kind or too many pages give no addresses at all.
  const char* const broken[] = {
      "{ \"game\": ",
      "[]",
      "",
      "{\"crossPromotion\": [\"https://example.org/a\", 7]}",
      "{\"crossPromotion\": [\"https://a.org\", \"https://b.org\", \"https://c.org\", "
      "\"https://d.org\"]}",
  };
  for (const char* text : broken) {
    const StorePages none = loadStorePages(writeSettings(text));
    // The joined text is empty only if all three parts are. Slot 0 matters most: two of the texts
    // put a good address first, and it must be dropped along with the bad list.
    EXPECT_EQ(none.game + none.maker + none.crossPromotion[0], "") << text;
  }
}

TEST(StorePages, TheShippedSettingsFillEveryMenuAddress) {
  unsetenv("SPINDRIFT_STORE_PAGE");
  const StorePages pages = loadStorePages(dataDir() / "settings" / "store_pages.json");
  // The addresses are checked where wiring puts them, in the menu and the panels, so a page that
  // is loaded but not passed on fails too.
  game::MainMenu menu;
  game::mainSceneHandler panels;
  wireMenuStorePages(menu, panels, pages);
  EXPECT_FALSE(menu.storePageUrl.empty());
  EXPECT_FALSE(menu.moreGamesUrl.empty());
  for (const std::string& page : panels.adPages) EXPECT_TRUE(engine::isWebAddress(page)) << page;
}

}  // namespace
}  // namespace content
