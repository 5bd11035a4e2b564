// The store pages: a plain web address from the file or the environment, anything else
// (a broken file, a typo in a field, a scheme the opener must not see) gives no page.
#include "content/scenes/store_pages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace content {
namespace {

TEST(StorePages, OnlyAPlainWebAddressFromAGoodFileIsKept) {
  const auto file = std::filesystem::temp_directory_path() / "spindrift_store_pages_test.json";
  struct Case {
    const char* text;
    const char* page;
  };
  const Case cases[] = {
      {R"({"game": "https://example.org/game"})", "https://example.org/game"},
      {R"({"game": "file:///etc/passwd"})", ""},
      {R"({"gmae": "https://example.org/game"})", ""},
      {R"({"game": 3})", ""},
      {R"({"game": "https://example.org/game")", ""},
  };
  unsetenv("SPINDRIFT_STORE_PAGE");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::ofstream(file, std::ios::trunc) << c.text;
    EXPECT_EQ(loadStorePages(file).game, c.page);
  }
  setenv("SPINDRIFT_STORE_PAGE", "https://example.org/other", 1);
  EXPECT_EQ(loadStorePages(file).game, "https://example.org/other");
  unsetenv("SPINDRIFT_STORE_PAGE");
  EXPECT_EQ(loadStorePages("/nonexistent/store_pages.json").game, "");
  EXPECT_NE(loadStorePages(SPINDRIFT_SOURCE_DIR "/content/settings/store_pages.json").game, "");
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace content
