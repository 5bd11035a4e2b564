/*
 * Keeps one replaceable instance and forwards calls to its host.
 */
#include "game/host/call_android_util.h"

namespace game {

namespace {

// The local static is built on first use, so initialisation order across files does not matter.
std::unique_ptr<CallAndroidUtil>& instanceSlot() {
  static std::unique_ptr<CallAndroidUtil> instance;
  return instance;
}

}  // namespace

CallAndroidUtil& CallAndroidUtil::GetInstance() {
  auto& slot = instanceSlot();
  if (!slot) slot = std::make_unique<CallAndroidUtil>();
  return *slot;
}

// Destroys the previous instance, invalidating references from GetInstance(); its host is not
// carried over.
void CallAndroidUtil::SetInstance(std::unique_ptr<CallAndroidUtil> instance) {
  instanceSlot() = std::move(instance);
}

engine::HostStatus CallAndroidUtil::CallAndroid(std::string_view str,
                                                std::span<const engine::HostValue> args) {
  if (!host_) return engine::HostStatus::failure("no host");
  return host_->call(str, args);
}

}  // namespace game
