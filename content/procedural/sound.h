// A plain sound clip: 16-bit samples at a rate, interleaved when there is more than one
// channel, and a writer to WAV files for listening and debugging.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

struct Sound {
  int sampleRate = 22050;
  int channels = 1;
  std::vector<std::int16_t> samples;

  std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  // How long the sound plays, in seconds of audio.
  float lengthSeconds() const { return sampleRate > 0 ? float(frames()) / sampleRate : 0.f; }
};

// True when the file was written.
bool writeWav(const Sound& sound, const std::string& path);

}  // namespace content
