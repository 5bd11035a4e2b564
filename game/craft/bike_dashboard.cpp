// BikeCamera's dashboard step and the figures it shows.
#include "game/craft/bike_dashboard.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/craft/bike_camera.h"
#include "game/craft/bike_control.h"

namespace game {

namespace {

// Turns the craft's speed, gear, engine rpm and boost reserve into the text, colours, needle angle
// and bar width of the dashboard. ShowBikeUI reads them from the craft behind bikeScript, passes
// them through small functions that depend only on their arguments, and writes the results to
// whichever widgets are set. It also writes back to the craft: while the automatic gearbox shows
// reverse, it can clear two of the rider's flags.
constexpr float kSpeedReadoutFactor = 0.75f;
constexpr float kMovingSpeed = 1.f;  // below it the craft counts as standing
constexpr float kRpmPerDegree = 20.f;
constexpr float kNeedleZero = -175.f;
constexpr float kNeedleMin = -180.f;
constexpr float kNeedleMax = 90.f;
constexpr float kBoostBarFull = 140.f;

bool backingClipPlays(const BikeControl& bike) {
  const engine::Animation* anim = bike.myAnim.get();
  return anim && (anim->isPlaying("Back_H") || anim->isPlaying("Back_H2"));
}

}  // namespace

// Speed 101 gives 75.75 and shows "75".
std::string speedReadout(float speed) {
  return std::to_string(static_cast<int>(kSpeedReadoutFactor * speed));
}

GearDisplay gearDisplay(bool automaticGear, int gear, bool neutralGear, float speed) {
  const std::string number = std::to_string(gear);
  // The first test takes the moving forward gears, so "R" is left for gear 0. At exactly speed 1
  // both tests fail and "N" shows. The manual branches ignore speed and leave `reversing` false.
  if (automaticGear) {
    if (gear >= 1 && speed > kMovingSpeed) return {number, kGearForwardColour};
    if (speed > kMovingSpeed) return {"R", kGearReverseColour, true};
    return {"N", kGearNeutralColour};
  }
  if (neutralGear) return {"N", kGearNeutralColour};
  if (gear != 0) return {number, kGearForwardColour};
  return {"R", kGearReverseColour};
}

// 3000 rpm gives 150 - 175 = -25. The upper stop is reached at 5300 rpm, so the engine's last 200
// rpm up to 5500 do not move the needle.
float revNeedleAngle(float motorRPM) {
  return std::clamp(motorRPM / kRpmPerDegree + kNeedleZero, kNeedleMin, kNeedleMax);
}

float boostBarWidth(float powerShift) {
  return powerShift / kBoostBarFull;
}

void BikeCamera::ShowBikeUI() {
  BikeControl* bike = bikeScript.get();
  if (!bike) return;
  gearst = bike->currentGear;
  if (engine::UiText* text = BikeUI.speedText.get()) text->setText(speedReadout(bike->speed));

  const GearDisplay gear =
      gearDisplay(bike->bikeSetting.automaticGear, gearst, bike->NeutralGear, bike->speed);
  if (engine::UiText* text = BikeUI.GearText.get()) {
    text->setText(gear.text);
    text->color = gear.colour;
  }
  // Rolling backwards: from the second such frame on, the rider's riding-off and
  // standing clips are reset unless a backing clip is playing.
  if (gear.reversing) {
    if (!isBack) {
      isBack = true;
    } else if (!backingClipPlays(*bike)) {
      bike->isStanded = false;
      bike->isStarted = false;
    }
  }

  thisAngle = revNeedleAngle(bike->motorRPM);
  if (engine::UiImage* needle = BikeUI.tachometerNeedle.get())
    needle->transform().setLocalRotation(engine::angleAxis(-thisAngle, engine::kForward));
  if (engine::UiImage* bar = BikeUI.barShiftGUI.get())
    bar->transform().setLocalScale({boostBarWidth(bike->powerShift), 1.f, 1.f});
}

}  // namespace game
