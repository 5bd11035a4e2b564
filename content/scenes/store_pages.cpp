/*
 * Reads the game's store page from a JSON settings file, lets an environment variable replace it,
 * and keeps the result for the process.
 */
#include "content/scenes/store_pages.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/tracks/data_dir.h"
#include "engine/host/url_opener.h"

namespace content {
namespace {

std::string webAddressOrNothing(const std::string& url) {
  return engine::isWebAddress(url) ? url : std::string();
}

}  // namespace

StorePages loadStorePages(const std::filesystem::path& file) {
  StorePages pages;
  std::ifstream in(file);
  // With exceptions turned off, a missing or malformed file parses to a discarded value, which
  // fails the is_object test.
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_object() && json.contains("game") && json["game"].is_string())
    pages.game = webAddressOrNothing(json["game"].get<std::string>());
  // An empty variable counts as unset.
  if (const char* env = std::getenv("SPINDRIFT_STORE_PAGE"); env && *env)
    pages.game = webAddressOrNothing(env);
  return pages;
}

const StorePages& storePages() {
  static const StorePages pages = loadStorePages(dataDir() / "settings" / "store_pages.json");
  return pages;
}

}  // namespace content
