/*
 * Keeps scheduled steps in one unsorted list; run() searches it afresh for the earliest due entry
 * before each call. Cancelling only marks entries and the erase waits for the end of run(), so a
 * step may schedule or cancel while the loop is under way.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"

namespace engine {

void Scheduler::schedule(Component& owner, std::string_view step, double due, float interval,
                         bool repeat) {
  entries_.push_back({Weak<Component>(&owner), &owner, std::string(step), due, interval, repeat,
                      false, nextSequence_++});
}

void Scheduler::cancel(const Component& owner, std::string_view step) {
  for (auto& e : entries_)
    if (e.ownerKey == &owner && e.step == step) e.cancelled = true;
}

void Scheduler::cancelAll(const Component& owner) {
  for (auto& e : entries_)
    if (e.ownerKey == &owner) e.cancelled = true;
}

// A new component may get a dead one's address, so the weak handle is tested as well as ownerKey.
bool Scheduler::isScheduled(const Component& owner, std::string_view step) const {
  for (const auto& e : entries_)
    if (!e.cancelled && e.ownerKey == &owner && e.step == step && e.owner) return true;
  return false;
}

bool Scheduler::isScheduled(const Component& owner) const {
  for (const auto& e : entries_)
    if (!e.cancelled && e.ownerKey == &owner && e.owner) return true;
  return false;
}

void Scheduler::run(double now) {
  // Entries added by a running step get this sequence or higher, so a step that reschedules itself
  // cannot run twice in one call.
  const std::uint64_t cutoff = nextSequence_;
  // Repeating steps catch up on a long frame, but never spin on a zero interval.
  constexpr int kMaxRunsPerCall = 10000;
  for (int runs = 0; runs < kMaxRunsPerCall; ++runs) {
    Entry* next = nullptr;
    for (auto& e : entries_) {
      if (e.cancelled || e.sequence >= cutoff || e.due > now) continue;
      if (!next || e.due < next->due || (e.due == next->due && e.sequence < next->sequence))
        next = &e;
    }
    if (!next) break;
    Component* owner = next->owner.get();
    const std::string step = next->step;
    if (!owner) {
      next->cancelled = true;
      continue;
    }
    if (next->repeat && next->interval > 0.f) {
      // Counts from the old due time, not from now, so no run is lost: due 1.0, interval 0.5 and
      // now 2.1 runs three times and leaves 2.5.
      next->due += next->interval;
    } else if (next->repeat) {
      next->due = now + 1e-9;  // no interval: once a frame
    } else {
      next->cancelled = true;
    }
    // The step may schedule or cancel; `next` may dangle after this call.
    owner->callStep(step);
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.owner; });
}

}  // namespace engine
