// The game's UI skin: panels, buttons, bars, the rev and speed dials with their needle,
// the nitro bar and the on-screen driving buttons. Bright, rounded, readable at a glance.
#pragma once

#include <string_view>

#include "content/procedural/image.h"

namespace content {

enum class UiImage {
  Panel,          // 9-slice panel, kPanelBorder pixels of corner
  ButtonNormal,   // 9-slice button
  ButtonPressed,  // same size, pushed in
  BarFrame,       // horizontal bar, the fill image sits on it
  BarFill,        // same size as the frame; show a part of it by fill amount
  RevDial,        // rev gauge face, 0..8 thousand rpm, red from 6.5
  RevNeedle,      // pointing up; pivot at kNeedlePivot
  Speedometer,    // speed dial face 0..240 with a readout window
  NitroBarFrame,  // vertical
  NitroBarFill,   // vertical, fills from the bottom
  NitroButton,
  BrakeButton,
  PauseIcon,
  ArrowLeft,
  ArrowRight,
  SteerLeft,
  SteerRight,
};
inline constexpr int kUiImageCount = int(UiImage::SteerRight) + 1;

std::string_view uiImageName(UiImage which);
Image uiImage(UiImage which);

// The panels' cyan rim: also for what is drawn in plain colour over the skin, the small
// labels and the ring round what the keys have focused.
inline constexpr Rgba kSkinRim = hex(0x3CCBFF);

inline constexpr int kPanelBorder = 24;
inline constexpr int kButtonBorder = 20;
// The needle is drawn at the dials' scale: put its pivot (pixels from its top-left) on
// the dial's centre and turn it; 0 degrees is straight up.
inline constexpr float kNeedlePivotX = 16.f;
inline constexpr float kNeedlePivotY = 116.f;
// The dials sweep 270 degrees: the lowest mark at -135 degrees from straight up, the
// highest at +135 (clockwise).
inline constexpr float kDialSweepDegrees = 270.f;

}  // namespace content
