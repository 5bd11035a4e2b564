// What the race needs of a computer rider, whatever drives it: its progress for the
// positions list and the launch at the end of the countdown. The opponent components
// implement it beside being components, and are found on a rider's root object or below.
#pragma once

namespace game {

class OpponentRacer {
 public:
  // Waypoints reached since the start (wps_covered).
  virtual int wpsCovered() const = 0;
  // The launch when the countdown ends.
  virtual void playSlowRun() = 0;

 protected:
  ~OpponentRacer() = default;
};

}  // namespace game
