// The classic rides' speed dial and its lamps: a round face with its scale painted where
// the ride's needle actually points (a fixed number of degrees per unit of speed), and
// the lamps that light with the pedals, unlit and lit.
#pragma once

#include "content/procedural/image.h"

namespace content {

// The face's scale: `0` at `zeroDegrees` (clockwise from straight up), `degreesPerUnit`
// clockwise for each unit of speed, numbered every `labelEvery` up to `top`, with a gold
// band from `bandFrom` (the craft's top speed) to the end.
struct RideDialScale {
  float zeroDegrees = -56.25f;
  float degreesPerUnit = 2.25f;
  int top = 50;
  int labelEvery = 10;
  int tickEvery = 5;
  float bandFrom = 40.f;
};

inline constexpr int kRideDialPixels = 256;
// Where the lamps sit on the face, pixels from the centre (right and down), and their size.
inline constexpr float kRideLampX = 46.f;
inline constexpr float kRideLampY = 58.f;
inline constexpr float kRideLampRadius = 17.f;

Image rideSpeedDial(const RideDialScale& scale);
// A round lamp, 64 pixels across: a rim, a glass in `colour`, lit (a glow and a shine)
// or dark.
Image rideLamp(Rgba colour, bool lit);

}  // namespace content
