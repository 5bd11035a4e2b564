// The desktop's way to open a store page: the system browser, through SDL. Only a plain
// web address is handed on (engine::isWebAddress), never through a shell.
#pragma once

#include "engine/host/url_opener.h"

namespace app {

class SdlUrlOpener : public engine::UrlOpener {
 public:
  bool open(std::string_view url) override;
};

}  // namespace app
