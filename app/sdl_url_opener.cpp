/*
 * Hands SDL a terminated copy, since a string_view need not end in NUL.
 */
#include "app/sdl_url_opener.h"

#include <SDL.h>

#include <string>

namespace app {

bool SdlUrlOpener::open(std::string_view url) {
  if (!engine::isWebAddress(url)) return false;
  return SDL_OpenURL(std::string(url).c_str()) == 0;
}

}  // namespace app
