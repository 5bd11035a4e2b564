// The dashboard's figures as BikeCamera::ShowBikeUI puts them on screen: the speed
// readout, the gear shown and its colour, the rev needle's angle and the boost bar's width.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace game {

inline constexpr engine::Vec4 kGearForwardColour{0.f, 1.f, 0.f, 1.f};  // green
inline constexpr engine::Vec4 kGearReverseColour{1.f, 0.f, 0.f, 1.f};  // red
inline constexpr engine::Vec4 kGearNeutralColour{1.f, 1.f, 1.f, 1.f};  // white

struct GearDisplay {
  std::string text;
  engine::Vec4 colour;
  bool reversing = false;  // "R" shown while moving: the automatic gearbox's reverse
};

// Whole part of 0.75 x the craft speed, toward zero.
std::string speedReadout(float speed);
// Automatic gearbox: the gear while moving forward, "R" while moving in reverse, "N" at a
// standstill. Manual: "N" in neutral, else the gear, "R" in gear 0.
GearDisplay gearDisplay(bool automaticGear, int gear, bool neutralGear, float speed);
// The needle's `thisAngle`: rpm / 20 - 175, within -180..90 (the image turns by minus it).
float revNeedleAngle(float motorRPM);
// Width share of the boost bar: a full reserve of 100 fills 100/140 of it.
float boostBarWidth(float powerShift);

}  // namespace game
