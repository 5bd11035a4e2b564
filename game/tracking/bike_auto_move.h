// The player's progress round the track: the waypoint last reached, laps, the arming
// window that makes a lap count, the wrong-way sign, the finish line on the last lap and
// the lap display. Tells the race flow of every lap and of the finish.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace game {

class BikeControl;
class GameController;

class BikeAutoMove : public engine::ComponentOf<BikeAutoMove> {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;

  // A waypoint counts as reached within this many units.
  static constexpr float kReach = 15.f;
  // Waypoints 2..14 start the position display; 11..14 arm the lap.
  static constexpr int kFirstShowPos = 2;
  static constexpr int kFirstArming = 11;
  static constexpr int kLastArming = 14;
  // The finish line shows on the last lap between 50 and 20 waypoints before the end.
  static constexpr int kFinishLineFrom = 50;
  static constexpr int kFinishLineTo = 20;

  ObjectRef waypoint_parent;
  ObjectRef compDlg;
  ObjectRef wrongWayObj;
  ObjectRef finishLine;
  ObjectRef curr_waypoint;
  int cur_wp = 0;
  int total_wps = 0;
  int wps_covered = 0;
  int curr_laps = 1;
  int total_laps = 0;
  engine::Weak<BikeControl> bikeScript;  // the player's craft: its crash and rider clips
  std::vector<ObjectRef> oppBikes;
  bool lapChecker = true;
  engine::Weak<engine::UiText> curr_lapsText;
  int currPoint = 0;
  int prevPoint = 0;

  // ---- public steps ----
  void gameComplete();
  void showcompDlg();
  // Every second: the wrong-way sign.
  void wrongWayCheck();

  const engine::StepTable& steps() const override;
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void fixedStep() override;

 private:
  // A waypoint far out of reach is looked at again only once the craft could have come
  // within reach: it keeps how far the craft was from it, less the way gone since.
  struct WaypointWatch {
    const engine::Transform* waypoint = nullptr;
    std::uint64_t version = 0;  // the waypoint's world version when measured
    double recheckAt = -1.0;    // on the craft's travelled distance; below 0, every step
  };

  bool riderTracked() const;
  void searchWaypoints();
  bool plainlyOutOfReach(int index, const engine::Transform& waypoint) const;
  void showFinishLineNearEnd();
  void completeLap(GameController& race);
  void showLaps();

  std::vector<WaypointWatch> watch_;
  engine::Vec3 watchedFrom_{0.f};
  double travelled_ = 0.0;  // by the craft since the watch began, metres
};

}  // namespace game
