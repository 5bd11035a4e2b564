#include "game/tracking/bike_auto_move.h"

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/audio/audio_output.h"
#include "engine/core/clone_map.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/store/save_store.h"
#include "engine/ui/ui_text.h"
#include "game/craft/bike_control.h"
#include "game/craft/rider_clip_names.h"
#include "game/race/game_controller.h"
#include "game/race/object_refs.h"
#include "game/state/keys.h"
#include "game/state/vocabulary.h"
#include "game/tracking/pos_calculator.h"

namespace game {

void BikeAutoMove::onStart() {
  cur_wp = 0;
  wps_covered = 0;
  curr_laps = 1;
  const engine::SaveStore* s = services().get<engine::SaveStore>();
  total_laps = s ? get(*s, keys::Laps) : keys::Laps.def;
  total_wps = waypoint_parent ? waypoint_parent->transform().childCount() : 0;
  lapChecker = true;
  bikeScript = BikeControl::instance;
  scheduleRepeating("wrongWayCheck", 1.f, 1.f);
}

void BikeAutoMove::fixedStep() {
  GameController* race = GameController::instance.get();
  if (!race) return;
  if (riderTracked() && !race->isComplete) {
    if (cur_wp != total_wps || lapChecker) {
      searchWaypoints();
      showFinishLineNearEnd();
    } else {
      completeLap(*race);
    }
  }
  showLaps();
}

// Not while the rider is off the craft or stands at rest: waypoints reached sliding or
// drifting do not count.
bool BikeAutoMove::riderTracked() const {
  const BikeControl* bike = bikeScript.get();
  if (!bike) return true;
  if (bike->crash) return false;
  const engine::Animation* clips = bike->myAnim.get();
  return !(clips && clips->isPlaying(clips::kStandH));
}

// Every waypoint within reach is looked at; the highest-numbered one wins.
void BikeAutoMove::searchWaypoints() {
  if (!waypoint_parent) return;
  const engine::Vec3 at = transform().position();
  const engine::Transform& parent = waypoint_parent->transform();
  const int count = std::min(total_wps, parent.childCount());
  // Clearly out of reach by the squared distance; near the edge, by the distance itself,
  // so a waypoint at the very edge counts exactly as it always has.
  constexpr float kClearlyOut = (kReach + 0.5f) * (kReach + 0.5f);
  travelled_ += glm::distance(at, watchedFrom_);
  watchedFrom_ = at;
  if (static_cast<int>(watch_.size()) < count) watch_.resize(static_cast<std::size_t>(count));
  for (int k = 1; k <= count; ++k) {
    const engine::Transform& waypoint = parent.child(k - 1);
    if (plainlyOutOfReach(k - 1, waypoint)) continue;
    const engine::Vec3 to = waypoint.position() - at;
    const float squared = glm::dot(to, to);
    WaypointWatch& w = watch_[static_cast<std::size_t>(k - 1)];
    w.waypoint = &waypoint;
    w.version = waypoint.worldVersion();
    // A metre to spare, for the roundings of the distances and the sum of the way.
    w.recheckAt = travelled_ + (static_cast<double>(std::sqrt(squared)) - kReach - 1.0);
    if (squared > kClearlyOut) continue;
    if (glm::length(to) >= kReach) continue;
    cur_wp = k;
    currPoint = k;
    wps_covered = total_wps * (curr_laps - 1) + k;
    if (k >= kFirstShowPos && k <= kLastArming) {
      if (PosCalculator* positions = PosCalculator::instance.get()) positions->showPosFtn();
      if (k >= kFirstArming) lapChecker = false;
    }
  }
}

// Measured since it last moved, and still further than the way the craft has gone since.
bool BikeAutoMove::plainlyOutOfReach(int index, const engine::Transform& waypoint) const {
  const WaypointWatch& w = watch_[static_cast<std::size_t>(index)];
  return w.waypoint == &waypoint && w.version == waypoint.worldVersion() &&
         travelled_ < w.recheckAt;
}

void BikeAutoMove::showFinishLineNearEnd() {
  const bool nearEnd = total_wps - kFinishLineFrom < cur_wp && cur_wp < total_wps - kFinishLineTo;
  if (nearEnd && curr_laps == total_laps && finishLine && !finishLine->activeSelf())
    show(finishLine);
}

// The last waypoint reached on an armed lap.
void BikeAutoMove::completeLap(GameController& race) {
  const engine::SaveStore* s = services().get<engine::SaveStore>();
  const bool timeAttack = s && get(*s, keys::ModeSel) == mode::kTimeAttack;
  race.checkTime();
  if (curr_laps == total_laps && !timeAttack) {
    race.CompleteFtn();
    return;
  }
  ++curr_laps;
  lapChecker = true;
}

void BikeAutoMove::showLaps() {
  if (curr_lapsText)
    curr_lapsText->setText(std::to_string(curr_laps) + "/" + std::to_string(total_laps));
}

// Driving back through consecutive waypoints blinks the sign and disarms the lap.
void BikeAutoMove::wrongWayCheck() {
  const int step = currPoint - prevPoint;
  if (step == -1 && wrongWayObj && !wrongWayObj->activeSelf()) {
    show(wrongWayObj);
    lapChecker = true;
  } else {
    hide(wrongWayObj);
  }
  prevPoint = currPoint;
}

void BikeAutoMove::gameComplete() {
  if (auto* audio = services().get<engine::AudioOutput>()) audio->setMasterVolume(0.f);
  engine().time().setTimeScale(0.f);
  if (GameController* race = GameController::instance.get()) show(race->statPanel);
}

void BikeAutoMove::showcompDlg() {
  show(compDlg);
  if (GameController* race = GameController::instance.get()) hide(race->statPanel);
}

const engine::StepTable& BikeAutoMove::steps() const {
  static const engine::StepTable table = engine::StepTable::of<BikeAutoMove>()
                                             .add("gameComplete", &BikeAutoMove::gameComplete)
                                             .add("showcompDlg", &BikeAutoMove::showcompDlg)
                                             .add("wrongWayCheck", &BikeAutoMove::wrongWayCheck);
  return table;
}

void BikeAutoMove::remapReferences(const engine::CloneMap& map) {
  for (ObjectRef* ref : {&waypoint_parent, &compDlg, &wrongWayObj, &finishLine, &curr_waypoint})
    *ref = map.map(ref->get());
  for (ObjectRef& opponent : oppBikes) opponent = map.map(opponent.get());
  curr_lapsText = map.map(curr_lapsText.get());
}

}  // namespace game
