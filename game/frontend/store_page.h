// Opens a store page (rate us, more games, the cross-promotion pages) through the app's
// URL opener. The addresses are settings handed in by content; anything that is not a
// plain web address is never handed on.
#pragma once

#include <string_view>

#include "engine/core/services.h"
#include "engine/host/url_opener.h"

namespace game {

inline void openStorePage(const engine::Services& services, std::string_view url) {
  engine::UrlOpener* opener = services.get<engine::UrlOpener>();
  if (opener && engine::isWebAddress(url)) opener->open(url);
}

}  // namespace game
