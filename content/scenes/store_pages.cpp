#include "content/scenes/store_pages.h"

#include <cstdlib>

#include "content/files/data_dir.h"
#include "content/files/data_file_error.h"
#include "content/files/json_reader.h"
#include "engine/host/url_opener.h"

namespace content {
namespace {

std::string webAddressOrNothing(const std::string& url) {
  return engine::isWebAddress(url) ? url : std::string();
}

std::string gamePageOf(const std::filesystem::path& file) {
  const std::string label = file.string();
  const nlohmann::json json = readJsonFile(file, label);
  const JsonReader root(json, label);
  const std::string page = root.text("game", "");
  root.finish();
  return page;
}

}  // namespace

StorePages loadStorePages(const std::filesystem::path& file) {
  StorePages pages;
  try {
    pages.game = webAddressOrNothing(gamePageOf(file));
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

}  // namespace content
