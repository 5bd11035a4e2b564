// The swipe stunts: a swipe while the craft is in the air plays a hull stunt in slow
// motion and refills the nitro bar; a swipe on the water throws the rider off. Reads raw
// touches, one finger only. One per race scene, published in `instance` on start.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"

namespace game {

enum class SwipeDirection { kRight, kLeft, kUp, kDown };

// A gesture from `first` to `last` (pixels) is a swipe when it runs more than
// `dragDistance` along either axis; the longer axis gives the direction, and a tie
// counts as vertical. Nothing for a tap.
std::optional<SwipeDirection> swipeDirection(engine::Vec2 first, engine::Vec2 last,
                                             float dragDistance);

class DoStunts : public engine::ComponentOf<DoStunts> {
 public:
  static engine::Weak<DoStunts> instance;

  static constexpr float kSlowMotion = 0.3f;    // time scale during a stunt ...
  static constexpr float kSlowMotionFor = 1.f;  // ... for this many game seconds

  bool fall = false;              // in the air, or landed less than 3 s ago: no head-on crashes
  bool nitro = false;             // a stunt was done: the craft refills the nitro bar
  engine::Vec3 fp{0.f}, lp{0.f};  // first and last touch position of the gesture, pixels
  float dragDistance = 0.f;       // swipe threshold: 15 % of the screen height, pixels

  // ---- public steps ----
  void resume();  // back to normal time (scheduled by name)

  const engine::StepTable& steps() const override;

 protected:
  void onStart() override;
  void frameStep() override;

 private:
  void gestureEnded();
  void stunt(SwipeDirection direction);
};

}  // namespace game
