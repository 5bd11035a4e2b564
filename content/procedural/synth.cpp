/*
 * Supplies the parts for building sounds one float sample at a time: oscillators driven by phase,
 * filters, envelopes and a wrapping mixer. Oscillators and envelopes depend on their arguments
 * alone, while filters remember past samples, so a signal must pass through its own filter in
 * order. Levels may go beyond 1 on the way, since toSound rescales to the peak at the end.
 */
#include "content/procedural/synth.h"

#include <algorithm>
#include <cmath>

namespace content::synth {

namespace {

// Rounding down also wraps negative phases forwards: -0.25 becomes 0.75.
float frac(float x) {
  return x - std::floor(x);
}

// The polyBLEP correction that rounds off a saw's jump near phase 0.
float blep(float t, float dt) {
  if (dt <= 0.f) return 0.f;
  // The correction acts within one step of the jump, going to +1 just before it and starting from
  // -1 just after. At phase 0 the saw's -1 thus becomes 0, the middle of its jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.f;
  }
  if (t > 1.f - dt) {
    t = (t - 1.f) / dt;
    return t * t + t + t + 1.f;
  }
  return 0.f;
}

}  // namespace

int samplesFor(float seconds) {
  return int(std::lround(seconds * kSampleRate));
}

float sine(float phase) {
  return std::sin(kTwoPi * frac(phase));
}

float triangle(float phase) {
  const float p = frac(phase);
  return p < 0.5f ? 4.f * p - 1.f : 3.f - 4.f * p;
}

float saw(float phase, float step) {
  const float p = frac(phase);
  return 2.f * p - 1.f - blep(p, step);
}

float square(float phase, float step, float duty) {
  const float p = frac(phase);
  // The rise at phase 0 adds the correction and the fall at `duty` subtracts it.
  return (p < duty ? 1.f : -1.f) + blep(p, step) - blep(frac(p - duty + 1.f), step);
}

void OnePole::setCutoff(float hz) {
  a_ = 1.f - std::exp(-kTwoPi * std::clamp(hz, 1.f, kSampleRate * 0.49f) / kSampleRate);
}

float OnePole::lowpass(float x) {
  z_ += a_ * (x - z_);
  return z_;
}

void Biquad::design(float hz) {
  // kind_ and q_ must be set before this runs. The clamp keeps the frequency above zero and below
  // half the sample rate.
  const float w = kTwoPi * std::clamp(hz, 10.f, kSampleRate * 0.45f) / kSampleRate;
  const float cw = std::cos(w), alpha = std::sin(w) / (2.f * q_);
  float b0, b1, b2;
  switch (kind_) {
    case Kind::Low:
      b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
      break;
    case Kind::High:
      b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
      break;
    default:
      b0 = alpha, b1 = 0, b2 = -alpha;
      break;
  }
  // Dividing by a0 here spares process a division per sample.
  const float a0 = 1 + alpha;
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
  a1_ = -2 * cw / a0, a2_ = (1 - alpha) / a0;
}

Biquad Biquad::lowpass(float hz, float q) {
  Biquad f;
  f.kind_ = Kind::Low, f.q_ = q;
  f.design(hz);
  return f;
}

Biquad Biquad::highpass(float hz, float q) {
  Biquad f;
  f.kind_ = Kind::High, f.q_ = q;
  f.design(hz);
  return f;
}

Biquad Biquad::bandpass(float hz, float q) {
  Biquad f;
  f.kind_ = Kind::Band, f.q_ = q;
  f.design(hz);
  return f;
}

void Biquad::retune(float hz) {
  design(hz);
}

float Biquad::process(float x) {
  const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
  return y;
}

float expDecay(float t, float tau) {
  return t < 0.f ? 0.f : std::exp(-t / tau);
}

float adsr(float t, float attack, float decay, float sustain, float release, float gate) {
  if (t < 0.f) return 0.f;
  auto held = [&](float u) {
    if (u < attack) return u / attack;
    return sustain + (1.f - sustain) * std::exp(-(u - attack) / std::max(decay, 1e-4f));
  };
  if (t < gate) return held(t);
  // Release starts from the level reached at the gate: an attack of 0.1 cut off at 0.05 fades from
  // 0.5, without a jump.
  return held(gate) * std::exp(-(t - gate) / std::max(release, 1e-4f));
}

void mixWrapped(Buffer& dst, const Buffer& src, long offset, float gain) {
  const long n = long(dst.size());
  if (n == 0) return;
  // The second modulo handles negative offsets: -3 in a buffer of 10 starts at 7.
  long i = ((offset % n) + n) % n;
  for (float s : src) {
    dst[std::size_t(i)] += s * gain;
    if (++i == n) i = 0;
  }
}

Sound toSound(const Buffer& buf, float peak) {
  float top = 0.f;
  for (float s : buf) top = std::max(top, std::abs(s));
  // A silent buffer gets scale 0 instead of a division by zero.
  const float scale = top > 0.f ? peak * 32767.f / top : 0.f;
  Sound out;
  out.sampleRate = kSampleRate;
  out.channels = 1;
  out.samples.reserve(buf.size());
  for (float s : buf)
    out.samples.push_back(std::int16_t(std::clamp(std::lround(s * scale), -32767L, 32767L)));
  return out;
}

}  // namespace content::synth
