// A tiny deterministic synthesiser for the game's sounds: oscillators, noise, envelopes
// and filters over float buffers, with helpers for seamless loops (mixing that wraps
// round the end, filters run round the loop) and the conversion to a Sound.
#pragma once

#include <cstdint>
#include <vector>

#include "content/procedural/sound.h"
#include "engine/core/random.h"

namespace content::synth {

inline constexpr int kSampleRate = 22050;
inline constexpr float kTwoPi = 6.28318530718f;

using Buffer = std::vector<float>;

int samplesFor(float seconds);

// Oscillators over a phase in cycles (any real; the whole part is ignored).
float sine(float phase);
float triangle(float phase);
// Band-limited saw and square (polyBLEP), `step` = frequency / sample rate.
float saw(float phase, float step);
float square(float phase, float step, float duty = 0.5f);

// White noise in -1..1 from a seeded stream.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : random_(seed) {}
  float next() { return random_.range(-1.f, 1.f); }

 private:
  engine::Random random_;
};

// One-pole low-pass; high-pass is the input minus it.
class OnePole {
 public:
  void setCutoff(float hz);
  float lowpass(float x);
  float highpass(float x) { return x - lowpass(x); }

 private:
  float a_ = 1.f, z_ = 0.f;
};

// A biquad filter (the usual cookbook shapes).
class Biquad {
 public:
  static Biquad lowpass(float hz, float q = 0.707f);
  static Biquad highpass(float hz, float q = 0.707f);
  static Biquad bandpass(float hz, float q);
  // Changes the centre while keeping the state, for sweeps.
  void retune(float hz);
  float process(float x);

 private:
  enum class Kind { Low, High, Band } kind_ = Kind::Low;
  float q_ = 0.707f;
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
  void design(float hz);
};

// Envelopes over time t in seconds.
float expDecay(float t, float tau);  // 1 at t = 0, falling by e every tau
// Attack, decay to sustain, held until `gate`, release after it.
float adsr(float t, float attack, float decay, float sustain, float release, float gate);

// Adds `src` × gain into `dst` from `offset`, wrapping round the end of `dst` so tails
// that run past the end of a loop land at its start.
void mixWrapped(Buffer& dst, const Buffer& src, long offset, float gain = 1.f);

// Runs `filter` over the buffer as if it looped: once to settle, then for real, so the
// end of the result flows into its start.
template <class Filter>
void filterLoop(Buffer& buf, Filter& filter) {
  for (float x : buf) (void)filter(x);
  for (float& x : buf) x = filter(x);
}

// Scales the buffer so its peak is `peak` (0..1 of full scale) and converts it.
Sound toSound(const Buffer& buf, float peak = 0.9f);

}  // namespace content::synth
