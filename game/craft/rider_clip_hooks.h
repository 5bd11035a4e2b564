// Where the rider's clips and the throw-off plug into the craft. The rider's side
// (the clip player on `myAnim`, the stunts and the crash) implements these and registers
// with BikeControl::setRiderHooks; the craft calls each at its place in its steps and
// does nothing there while none is registered. A hook does the whole clip piece, its
// tests on the clips and the clip flags (`isStarted`, `isStanded`) included.
#pragma once

namespace game {

class BikeControl;

class RiderClipHooks {
 public:
  virtual ~RiderClipHooks() = default;
  // Control sampling, touch mode, throttle held and not `isStarted`: the riding-off clip.
  virtual void rideOff(BikeControl& /*bike*/) {}
  // Brake lights, once per light while it brightens (`accel` < 0 or `speed` < 1): the
  // standstill clip.
  virtual void standstill(BikeControl& /*bike*/) {}
  // Every boost pass (twice a fixed step): rise into or come down from the wheelie.
  virtual void wheelieClip(BikeControl& /*bike*/, bool /*boosting*/) {}
  // Last stage of the fixed step: back to the riding loop when nothing plays.
  virtual void clipUpkeep(BikeControl& /*bike*/) {}
  // End of every frame: lean and knee clips for the held steer buttons.
  virtual void turnClips(BikeControl& /*bike*/) {}
  // A swipe on the water: throw the rider off (BikeControl has set `crash` already).
  virtual void playStunts(BikeControl& /*bike*/) {}
};

}  // namespace game
