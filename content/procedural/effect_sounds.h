// The craft's and the menus' short sounds: the nitro whoosh (a seamless loop), crash,
// gear change, splash, landing and the two button clicks.
#pragma once

#include <string_view>

#include "content/procedural/sound.h"

namespace content {

enum class Effect {
  Nitro,         // loops while the boost burns
  Crash,         // splash and thud when the rider is thrown off
  GearChange,    // short clunk
  Splash,        // spray at a wheel
  Landing,       // water slap after a jump
  ClickConfirm,  // menu confirm click
  ClickRefuse,   // menu refuse click
};
inline constexpr int kEffectCount = int(Effect::ClickRefuse) + 1;

std::string_view effectName(Effect e);
// True for the effects made to loop seamlessly.
bool effectLoops(Effect e);
Sound effectSound(Effect e);

}  // namespace content
