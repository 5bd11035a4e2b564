/*
 * Queues host messages between threads under one mutex, and renders host calls as readable text
 * for logs.
 */
#include "engine/host/host.h"

#include <charconv>
#include <type_traits>
#include <utility>

namespace engine {

void Host::postMessage(HostMessage message) {
  std::lock_guard lock(mutex_);
  messages_.push_back(std::move(message));
}

std::vector<HostMessage> Host::takeMessages() {
  std::lock_guard lock(mutex_);
  // Takes the whole list and leaves an empty one, so the lock is held briefly and messages posted
  // during delivery wait for the next take.
  return std::exchange(messages_, {});
}

namespace {

template <class Number>
std::string shortest(Number value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars() writes no terminating zero, so the end pointer sets the length.
  return {buffer, result.ptr};
}

std::string describeValue(const HostValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          // Quotes tell the text "3" from the number 3; quotes inside the text are not escaped.
          return '"' + v + '"';
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "true" : "false";
        } else {
          return shortest(v);
        }
      },
      value);
}

}  // namespace

std::string describeHostCall(std::string_view method, std::span<const HostValue> args) {
  std::string line(method);
  if (args.empty()) return line;
  line += '(';
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) line += ", ";
    line += describeValue(args[i]);
  }
  line += ')';
  return line;
}

}  // namespace engine
