// Swipe detection and the stunt it starts.
#include "game/craft/do_stunts.h"

#include <cmath>
#include <string_view>

#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/text_table.h"
#include "engine/input/input.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_text.h"
#include "game/craft/bike_control.h"
#include "game/craft/rider_clip_names.h"

namespace game {

namespace {

constexpr int kDragPercent = 15;
// Game seconds the name stays up: the slow motion and a moment after it.
constexpr float kNameShownFor = DoStunts::kSlowMotionFor + 0.5f;
// Indexed by `nextKeyStunt_`, which wraps at 4, so the wrap must change along with the number of
// entries here.
constexpr SwipeDirection kKeyOrder[] = {SwipeDirection::kRight, SwipeDirection::kUp,
                                        SwipeDirection::kLeft, SwipeDirection::kDown};

struct StuntEntry {
  std::string_view logLine;
  std::string_view hullClip;
};

StuntEntry entryFor(SwipeDirection d) {
  switch (d) {
    case SwipeDirection::kRight:
      return {"Right Swipe", clips::kStuntRight};
    case SwipeDirection::kLeft:
      return {"Left Swipe", clips::kStuntLeft};
    case SwipeDirection::kUp:
      return {"Up Swipe", clips::kStuntUp};
    case SwipeDirection::kDown:
      return {"Down Swipe", clips::kStuntDown};
  }
  // Reached only by a value outside the enum; the caller then gets empty strings.
  return {};
}

}  // namespace

// Positive y counts as up. With a `dragDistance` of 162, a move from (100, 100) to (300, 180)
// gives dx 200 and dy 80: dx passes the threshold and is the longer, so the result is right.
std::optional<SwipeDirection> swipeDirection(engine::Vec2 first, engine::Vec2 last,
                                             float dragDistance) {
  const float dx = last.x - first.x;
  const float dy = last.y - first.y;
  if (std::abs(dx) <= dragDistance && std::abs(dy) <= dragDistance) return std::nullopt;
  if (std::abs(dx) > std::abs(dy)) return dx > 0.f ? SwipeDirection::kRight : SwipeDirection::kLeft;
  return dy > 0.f ? SwipeDirection::kUp : SwipeDirection::kDown;
}

std::string_view stuntName(SwipeDirection direction) {
  switch (direction) {
    case SwipeDirection::kRight:
      return "stunt.barrel_roll";
    case SwipeDirection::kLeft:
      return "stunt.reverse_roll";
    case SwipeDirection::kUp:
      return "stunt.backflip";
    case SwipeDirection::kDown:
      return "stunt.nose_dive";
  }
  return {};
}

engine::Weak<DoStunts> DoStunts::instance;

void DoStunts::onStart() {
  instance = this;
  fall = false;
  nitro = false;
  const engine::Screen* screen = services().get<engine::Screen>();
  const int height = screen ? screen->height : engine::Screen{}.height;
  // The integer division drops the fraction before the cast: a height of 1080 gives 162, and 750
  // gives 112 rather than 112.5.
  dragDistance = static_cast<float>(height * kDragPercent / 100);  // whole pixels
  hideStuntName();
}

// Only a single finger makes a gesture; with two or more down nothing is followed.
void DoStunts::frameStep() {
  const engine::Input* input = services().get<engine::Input>();
  if (!input) return;
  for (const std::string& k : stuntKeys) {
    if (input->keyDown(k)) {
      keyStunt();
      // One stunt a frame at most, even when several of the keys go down together.
      break;
    }
  }
  // This also keeps `front()` below from being called on an empty touch list.
  if (input->touchCount() != 1) return;
  const engine::Touch& touch = input->touches().front();
  if (touch.phase == engine::TouchPhase::Began) {
    fp = lp = engine::Vec3(touch.position, 0.f);
  } else if (touch.phase == engine::TouchPhase::Ended) {
    lp = engine::Vec3(touch.position, 0.f);
    gestureEnded();
  }
}

void DoStunts::gestureEnded() {
  const std::optional<SwipeDirection> swipe =
      swipeDirection(engine::Vec2(fp), engine::Vec2(lp), dragDistance);
  if (!swipe) {
    debugLog("Tap");
    return;
  }
  debugLog(entryFor(*swipe).logLine);
  stunt(*swipe);
}

// The direction matters only in the air; on the water every swipe leads to the same fall.
void DoStunts::stunt(SwipeDirection direction) {
  BikeControl* craft = BikeControl::instance.get();
  if (!craft) return;
  if (craft->grounded) {
    craft->playStunts();  // on the water the rider falls off
    return;
  }
  if (craft->boatAnim) craft->boatAnim->play(entryFor(direction).hullClip);
  showStuntName(direction);
  nitro = true;
  // At scale 0.3 the one game second until `resume` lasts about 3.3 real seconds.
  engine().time().setTimeScale(kSlowMotion);
  schedule("resume", kSlowMotionFor);
}

void DoStunts::resume() {
  engine().time().setTimeScale(1.f);
}

// Returns before the turn advances when there is no craft or it is grounded, so a press on the
// water does not use up a stunt.
void DoStunts::keyStunt() {
  const BikeControl* craft = BikeControl::instance.get();
  if (!craft || craft->grounded) return;
  const SwipeDirection d = kKeyOrder[nextKeyStunt_];
  nextKeyStunt_ = (nextKeyStunt_ + 1) % 4;
  debugLog(entryFor(d).logLine);
  stunt(d);
}

void DoStunts::showStuntName(SwipeDirection direction) {
  engine::UiText* label = stuntLabel.get();
  if (!label) return;
  label->setText(engine::textOf(services(), stuntName(direction)));
  label->gameObject().setActive(true);
  // A hide still pending from an earlier stunt would cut this name short: with a second stunt one
  // game second after the first, it would fire after 0.5 instead of 1.5.
  cancel("hideStuntName");
  schedule("hideStuntName", kNameShownFor);
}

void DoStunts::hideStuntName() {
  if (engine::UiText* label = stuntLabel.get()) label->gameObject().setActive(false);
}

// The strings must match those passed to `schedule` and `cancel`, since the steps are found by
// name.
const engine::StepTable& DoStunts::steps() const {
  static const engine::StepTable table = engine::StepTable::of<DoStunts>()
                                             .add("resume", &DoStunts::resume)
                                             .add("keyStunt", &DoStunts::keyStunt)
                                             .add("hideStuntName", &DoStunts::hideStuntName);
  return table;
}

}  // namespace game
