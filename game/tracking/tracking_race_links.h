// What the race tracking tells the race flow and asks of it: laps timed, the player's
// finish or elimination, the stats panel, and whether the race is complete. The race flow
// implements it and registers as it starts; until then, or once it is gone, nothing is
// tracked and nothing is told.
#pragma once

#include "engine/core/weak.h"

namespace game {

class TrackingRaceLinks {
 public:
  // The race under way, or empty.
  static inline engine::WeakAs<TrackingRaceLinks> race;

  virtual bool raceComplete() const = 0;
  // The player crossed the line on an armed lap: the lap's time and the records.
  virtual void timeLap() = 0;
  virtual void completeRace() = 0;
  virtual void failRace() = 0;
  virtual void showStatPanel(bool shown) = 0;

 protected:
  ~TrackingRaceLinks() = default;
};

}  // namespace game
