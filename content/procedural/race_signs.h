// The race's big signs: the four countdown images ("3", "2", "1", "GO") shown one a
// second before the start, and the chequered banner of the finish gantry.
#pragma once

#include <array>
#include <string_view>

#include "content/procedural/image.h"

namespace content {

inline constexpr int kCountdownStepCount = 4;
inline constexpr int kCountdownWidth = 320;
inline constexpr int kCountdownHeight = 256;

// The text of countdown step `step` (0 "3", 1 "2", 2 "1", 3 "GO").
std::string_view countdownText(int step);
// Step `step` (clamped to 0..3): bold outlined characters on a transparent background.
Image countdownImage(int step);

inline constexpr int kFinishBannerWidth = 512;
inline constexpr int kFinishBannerHeight = 128;
Image finishBannerImage();

}  // namespace content
