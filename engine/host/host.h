// The bridge from the game to the application that hosts it (the phone's activity, or
// nothing on desktop): calls into the host by method name with plain values, and the
// messages the host posts back, which the main loop delivers by name once a frame.
#pragma once

#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The plain values a host method takes, passed in order.
using HostValue = std::variant<bool, int, long long, float, double, std::string>;

// What a call came to. Callers may ignore it (the game's calls are fire-and-forget), but a
// failure always comes back as !ok with a reason, never as success.
struct HostStatus {
  bool ok = true;
  std::string error;

  static HostStatus success() { return {}; }
  static HostStatus failure(std::string error) { return {false, std::move(error)}; }
  explicit operator bool() const { return ok; }
};

// A message from the host: run the public step `step` with `text` on the object named
// `object` (and all below it).
struct HostMessage {
  std::string object;
  std::string step;
  std::string text;

  bool operator==(const HostMessage&) const = default;
};

class Host {
 public:
  virtual ~Host() = default;

  // Calls the host method `method` with `args` and waits until it returns.
  virtual HostStatus call(std::string_view method, std::span<const HostValue> args) = 0;
  HostStatus call(std::string_view method) { return call(method, {}); }

  // Safe from any thread: the host's own callbacks rarely come on the game's thread.
  void postMessage(HostMessage message);
  // Every message posted since the previous take, oldest first. Called by the main loop.
  std::vector<HostMessage> takeMessages();

 private:
  std::mutex mutex_;
  std::vector<HostMessage> messages_;
};

// "chaping" or "showText(\"hi\", 3)": one readable line for logs and the desktop host.
std::string describeHostCall(std::string_view method, std::span<const HostValue> args);

}  // namespace engine
