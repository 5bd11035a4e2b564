/*
 * Keeps the master volume within 0..1 before it scales any gain.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>

namespace engine {

void AudioOutput::setMasterVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.f, 1.f);
}

}  // namespace engine
