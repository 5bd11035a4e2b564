// The OpenAL Soft backend: one AL source per sounding voice, one buffer per clip, gain and
// pitch from the voice. With no output device it writes one log line and stays silent.
// A loopback device renders on request, for tests that listen to the samples.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class OpenAlBackend : public AudioBackend {
 public:
  using LogLine = std::function<void(std::string_view)>;

  // Opens the default output device.
  explicit OpenAlBackend(LogLine log = {});
  // A device that plays only when render() is called; null (and one log line) when the
  // library has no loopback extension or cannot render stereo floats at `sampleRate`.
  static std::unique_ptr<OpenAlBackend> openLoopback(int sampleRate, LogLine log = {});
  ~OpenAlBackend() override;
  OpenAlBackend(const OpenAlBackend&) = delete;
  OpenAlBackend& operator=(const OpenAlBackend&) = delete;

  // A device and context are open: sound can come out.
  bool active() const;
  void update(std::span<const AudioVoice> voices, float dt) override;
  // Loopback only: the next `frames` stereo frames, interleaved, -1..1. Empty otherwise.
  std::vector<float> render(int frames);
  // AL sources in use now (voices that sound); for tests.
  int sourceCount() const;

 private:
  struct Impl;
  explicit OpenAlBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
