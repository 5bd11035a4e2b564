// The game's one way into the host application: CallAndroid("chaping") asks the phone's
// activity to show an interstitial advert. One instance per process, found through
// GetInstance(); the app hands it the engine's host at start-up.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/host/host.h"

namespace game {

// Main thread only, like every caller (button handlers and frame steps).
class CallAndroidUtil {
 public:
  // The process's instance, made on first read.
  static CallAndroidUtil& GetInstance();
  // Replaces the instance; null makes the next GetInstance() build a fresh one.
  static void SetInstance(std::unique_ptr<CallAndroidUtil> instance);

  // The host to forward to; not owned, and must outlive its use here.
  void setHost(engine::Host* host) { host_ = host; }
  engine::Host* host() const { return host_; }

  // Calls the host method `str` with `args` in order and waits until it returns. A host
  // that cannot be reached, a missing method or a host error comes back as a failure;
  // the game's callers carry on regardless.
  engine::HostStatus CallAndroid(std::string_view str,
                                 std::span<const engine::HostValue> args = {});

 private:
  engine::Host* host_ = nullptr;
};

}  // namespace game
