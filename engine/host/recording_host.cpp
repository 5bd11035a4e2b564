/*
 * Records host calls and answers each with success or with the failure set for its method. The
 * list of calls only grows; takenUpTo_ marks how much of it takeCalls has handed out.
 */
#include "engine/host/recording_host.h"

#include <algorithm>

namespace engine {

HostStatus RecordingHost::call(std::string_view method, std::span<const HostValue> args) {
  auto failure = failures_.find(method);
  HostStatus status =
      failure == failures_.end() ? HostStatus::success() : HostStatus::failure(failure->second);
  calls_.push_back({std::string(method), {args.begin(), args.end()}, status});
  return status;
}

void RecordingHost::failMethod(std::string method, std::string error) {
  failures_[std::move(method)] = std::move(error);
}

std::vector<HostCall> RecordingHost::takeCalls() {
  // With 5 calls recorded and takenUpTo_ at 3, this copies the last 2; countCalls still sees all
  // 5.
  std::vector<HostCall> fresh(calls_.begin() + static_cast<std::ptrdiff_t>(takenUpTo_),
                              calls_.end());
  takenUpTo_ = calls_.size();
  return fresh;
}

int RecordingHost::countCalls(std::string_view method) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                        [&](const HostCall& c) { return c.method == method; }));
}

}  // namespace engine
