// Test sounds made in code: a sine tone of a given pitch and length.
#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace test {

inline engine::ClipRef tone(std::string name, double hertz, double seconds, int rate = 44100,
                            float amplitude = 0.5f) {
  const auto frames = static_cast<std::size_t>(seconds * rate);
  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i)
    samples[i] =
        amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * i / rate));
  return engine::AudioClip::make(std::move(name), 1, rate, std::move(samples));
}

}  // namespace test
