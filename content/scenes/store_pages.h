// The addresses of the store pages the game opens in the browser (rate-us and the
// menu's links). They are settings, never code: content/settings/store_pages.json, with
// $SPINDRIFT_STORE_PAGE over the game's own page. Anything but a plain web address is
// dropped, so nothing from a file or the environment reaches the platform's opener.
#pragma once

#include <filesystem>
#include <string>

namespace content {

struct StorePages {
  std::string game;  // the game's own page; empty when none was set or it was not valid
};

// Never fails: a missing or malformed file gives empty pages.
StorePages loadStorePages(const std::filesystem::path& file);
// The settings file in the data folder, read once per process.
const StorePages& storePages();

}  // namespace content
