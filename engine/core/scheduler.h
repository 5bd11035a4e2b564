// Scheduled named steps of components: run once after a delay or repeatedly at an
// interval, on the scene's scaled clock, so they wait while the time scale is 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/weak.h"

namespace engine {

class Component;

class Scheduler {
 public:
  void schedule(Component& owner, std::string_view step, double due, float interval, bool repeat);
  void cancel(const Component& owner, std::string_view step);
  void cancelAll(const Component& owner);
  bool isScheduled(const Component& owner, std::string_view step) const;
  bool isScheduled(const Component& owner) const;
  // Runs every step due at or before `now`, earliest first. Steps scheduled while this
  // runs wait for the next call.
  void run(double now);
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Weak<Component> owner;
    const Component* ownerKey;
    std::string step;
    double due;
    float interval;
    bool repeat;
    bool cancelled;
    std::uint64_t sequence;
  };
  std::vector<Entry> entries_;
  std::uint64_t nextSequence_ = 0;
};

}  // namespace engine
