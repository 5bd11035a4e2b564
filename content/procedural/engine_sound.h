// The craft's engine: three seamless loops (idle, low, high) of a two-stroke buzz, each
// a whole number of firing cycles long, so the game can loop them and scale their pitch.
#pragma once

#include <string_view>

#include "content/procedural/sound.h"

namespace content {

enum class EngineLayer { Idle, Low, High };
inline constexpr int kEngineLayerCount = 3;

std::string_view engineLayerName(EngineLayer layer);
// The firing frequency each loop is built on, Hz.
float engineFundamental(EngineLayer layer);
// One second of loop, mono.
Sound engineLoop(EngineLayer layer);

}  // namespace content
