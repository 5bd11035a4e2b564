// The host of the desktop build. There is no activity behind it and nothing to show (no
// adverts on desktop), so a call only writes one line, "host: chaping", and succeeds.
#pragma once

#include <functional>
#include <string_view>

#include "engine/host/host.h"

namespace engine {

class DesktopHost : public Host {
 public:
  using LineSink = std::function<void(std::string_view)>;

  // `line` receives one line per call; when empty, the line goes to standard output.
  explicit DesktopHost(LineSink line = {});

  HostStatus call(std::string_view method, std::span<const HostValue> args) override;
  using Host::call;

 private:
  LineSink line_;
};

}  // namespace engine
