// The swipe stunts: a swipe while the craft is in the air plays a hull stunt in slow
// motion and refills the nitro bar; a swipe on the water throws the rider off. Reads raw
// touches, one finger only. One per race scene, published in `instance` on start.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace game {

enum class SwipeDirection { kRight, kLeft, kUp, kDown };

// A gesture from `first` to `last` (pixels) is a swipe when it runs more than
// `dragDistance` along either axis; the longer axis gives the direction, and a tie
// counts as vertical. Nothing for a tap.
std::optional<SwipeDirection> swipeDirection(engine::Vec2 first, engine::Vec2 last,
                                             float dragDistance);

// The text key of the name a stunt is shown by, so a player learns which move filled the
// nitro.
std::string_view stuntName(SwipeDirection direction);

class DoStunts : public engine::ComponentOf<DoStunts> {
 public:
  static engine::Weak<DoStunts> instance;

  static constexpr float kSlowMotion = 0.3f;    // time scale during a stunt ...
  static constexpr float kSlowMotionFor = 1.f;  // ... for this many game seconds

  bool fall = false;              // in the air, or landed less than 3 s ago: no head-on crashes
  bool nitro = false;             // a stunt was done: the craft refills the nitro bar
  engine::Vec3 fp{0.f}, lp{0.f};  // first and last touch position of the gesture, pixels
  float dragDistance = 0.f;       // swipe threshold: 15 % of the screen height, pixels

  // Keys (and gamepad buttons by their key names) that play the swipes' stunts in turn, for
  // players without a touch screen. Only in the air: a slip of a finger on a key must not
  // throw the rider off the way a deliberate swipe on the water does.
  std::vector<std::string> stuntKeys;
  // Shows the stunt's name for a moment; hidden in between. May be empty.
  engine::Weak<engine::UiText> stuntLabel;

  // ---- public steps ----
  void resume();         // back to normal time (scheduled by name)
  void keyStunt();       // the next stunt of the four, as a swipe would play it in the air
  void hideStuntName();  // (scheduled by name)

  const engine::StepTable& steps() const override;

 protected:
  void onStart() override;
  void frameStep() override;

 private:
  void gestureEnded();
  void stunt(SwipeDirection direction);
  void showStuntName(SwipeDirection direction);

  int nextKeyStunt_ = 0;
};

}  // namespace game
