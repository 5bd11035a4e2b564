// The riding figure's clips, kept in step with what the craft does: riding off, standing
// at rest, the wheelie during boost, the lean and knee clips of the steer buttons and the
// return to the riding loop. The craft calls in through RiderClipHooks at its places in
// its steps; the clips play on the craft's `myAnim`.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "game/craft/rider_clip_hooks.h"

#include <string_view>

namespace engine {
class Animation;
enum class PlayMode;
}  // namespace engine

namespace game {

class BikeControl;

class RiderClips : public engine::ComponentOf<RiderClips>, public RiderClipHooks {
 public:
  // The craft whose rider this is; found above this object when the scene leaves it empty.
  engine::Weak<BikeControl> bike;

  // ---- public steps ----
  void playSlowRun();       // back to the riding loop (also scheduled by name)
  void playStayOneWheel();  // hold the wheelie (scheduled by name)
  void playRightKnee();     // knee down, bound to a control where a scene wants it
  void playLeftKnee();

  // ---- RiderClipHooks ----
  void rideOff(BikeControl& bike) override;
  void standstill(BikeControl& bike) override;
  void wheelieClip(BikeControl& bike, bool boosting) override;
  void clipUpkeep(BikeControl& bike) override;
  void turnClips(BikeControl& bike) override;
  void playStunts(BikeControl& bike) override;

  const engine::StepTable& steps() const override;
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;

 private:
  // The frame-end turn clips, one side each.
  void turnRight(BikeControl& bike);
  void turnRightRecover(BikeControl& bike);
  void turnLeft(BikeControl& bike);
  void turnLeftRecover(BikeControl& bike);
  // The tilt lean states pose only while enabled; tilt mode keeps them so.
  void keepTiltLeanOn(BikeControl& bike);

  engine::Animation* clips() const;
  bool playing(std::string_view clip) const;
  void setNormalizedTime(std::string_view clip, float t);
  void fadeIn(std::string_view clip, engine::PlayMode mode);

  std::string_view fadingIn_;  // the clip of the last cross-fade asked for
};

}  // namespace game
