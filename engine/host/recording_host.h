// A host for tests and the automation interface: remembers every call with its arguments
// and outcome, fails the methods it is told to fail, and posts messages on request.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/host.h"

namespace engine {

struct HostCall {
  std::string method;
  std::vector<HostValue> args;
  HostStatus status;
};

// Main thread only, like the game's calls; postMessage() stays safe from any thread.
class RecordingHost : public Host {
 public:
  HostStatus call(std::string_view method, std::span<const HostValue> args) override;
  using Host::call;

  // From now on a call of `method` is recorded and returns failure(`error`).
  void failMethod(std::string method, std::string error);
  void clearFailures() { failures_.clear(); }

  const std::vector<HostCall>& calls() const { return calls_; }
  // Calls made since the previous take.
  std::vector<HostCall> takeCalls();
  int countCalls(std::string_view method) const;

 private:
  std::vector<HostCall> calls_;
  std::size_t takenUpTo_ = 0;
  std::map<std::string, std::string, std::less<>> failures_;
};

}  // namespace engine
