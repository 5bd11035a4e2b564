#include "content/procedural/engine_sound.h"

#include <cmath>
#include <vector>

#include "content/procedural/synth.h"

namespace content {

using namespace synth;

namespace {

struct EngineVoice {
  int fundamental;  // whole hertz, so one second holds whole cycles
  float rolloff;    // harmonic amplitudes fall as 1 / h^rolloff
  float formant;    // exhaust resonance, Hz
  float roughness;  // cycle-to-cycle loudness wobble
  float pops;       // exhaust pop noise per firing
  float hiss;       // steady intake and water noise
};

constexpr EngineVoice kVoices[kEngineLayerCount] = {
    {40, 1.15f, 380.f, 0.28f, 0.35f, 0.05f},  // idle: slow, lumpy
    {72, 1.0f, 620.f, 0.14f, 0.3f, 0.08f},    // low
    {118, 0.9f, 950.f, 0.07f, 0.25f, 0.12f},  // high: bright, smooth
};

constexpr float kLoopSeconds = 1.f;
// The loop starts half a cycle in, where the wave is smooth, not on a firing edge.
constexpr double kStartPhase = 0.5;

double cyclePhase(const EngineVoice& v, int i) {
  return double(v.fundamental) * i / kSampleRate + kStartPhase;
}

// The buzz: harmonics in phase, as a saw's, lifted round the exhaust's resonance.
Buffer harmonics(const EngineVoice& v, int n) {
  Buffer out(std::size_t(n), 0.f);
  for (int h = 1; h * v.fundamental < 5000; ++h) {
    const float f = float(h * v.fundamental);
    const float lift = 1.f + 1.6f * std::exp(-std::pow((f - v.formant) / (v.formant * 0.5f), 2.f));
    const float amp = lift / std::pow(float(h), v.rolloff) * (h == 1 ? 1.4f : 1.f);
    // Turned on by a fixed step per sample instead of a sine per sample: a hundred
    // harmonics over a second of samples was a fifth of a race scene's build.
    const double step = 2.0 * 3.14159265358979323846 * f / kSampleRate;
    const double rc = std::cos(step), rs = std::sin(step);
    const double start = 2.0 * 3.14159265358979323846 * std::fmod(h * kStartPhase, 1.0);
    double c = std::cos(start), s = std::sin(start);
    for (int i = 0; i < n; ++i) {
      out[std::size_t(i)] += amp * float(s);
      const double next = c * rc - s * rs;
      s = s * rc + c * rs;
      c = next;
    }
  }
  return out;
}

// Loudness per firing, eased between cycles and wrapping round the loop.
float cycleGain(const std::vector<float>& gains, float phase) {
  const int cycles = int(gains.size());
  const int k = int(std::floor(phase));
  const float t = phase - float(k);
  const float ease = 0.5f - 0.5f * std::cos(t * 3.14159265f);
  const float a = gains[std::size_t(k % cycles)], b = gains[std::size_t((k + 1) % cycles)];
  return a + (b - a) * ease;
}

}  // namespace

std::string_view engineLayerName(EngineLayer layer) {
  static constexpr std::string_view names[kEngineLayerCount] = {"engine_idle", "engine_low",
                                                                "engine_high"};
  return names[int(layer)];
}

float engineFundamental(EngineLayer layer) {
  return float(kVoices[int(layer)].fundamental);
}

Sound engineLoop(EngineLayer layer) {
  const EngineVoice& v = kVoices[int(layer)];
  const int n = samplesFor(kLoopSeconds);
  const int cycles = int(v.fundamental * kLoopSeconds);
  engine::Random random(1000u + std::uint32_t(layer));
  std::vector<float> gains(static_cast<std::size_t>(cycles));
  for (float& g : gains) g = 1.f + v.roughness * random.range(-1.f, 1.f);

  Buffer buzz = harmonics(v, n);
  // Exhaust pops: a burst of noise at every firing, shaped by the resonance.
  Noise noise(77u + std::uint32_t(layer));
  Buffer pops(static_cast<std::size_t>(n)), hiss(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double phase = cyclePhase(v, i);
    const float inCycle = float(phase - std::floor(phase));
    const float burst = std::min(inCycle * 40.f, 1.f) * std::exp(-inCycle * 7.f);
    pops[std::size_t(i)] = noise.next() * burst;
    hiss[std::size_t(i)] = noise.next();
  }
  Biquad popFilter = Biquad::bandpass(v.formant * 2.f, 1.2f);
  auto popStep = [&](float x) { return popFilter.process(x); };
  filterLoop(pops, popStep);
  Biquad hissFilter = Biquad::bandpass(2500.f, 0.7f);
  auto hissStep = [&](float x) { return hissFilter.process(x); };
  filterLoop(hiss, hissStep);

  Buffer out(static_cast<std::size_t>(n));
  float buzzPeak = 0.f;
  for (float s : buzz) buzzPeak = std::max(buzzPeak, std::abs(s));
  for (int i = 0; i < n; ++i) {
    const std::size_t k = std::size_t(i);
    out[k] =
        cycleGain(gains, float(cyclePhase(v, i))) * (buzz[k] / buzzPeak + v.pops * 3.f * pops[k]) +
        v.hiss * 2.f * hiss[k];
  }
  return toSound(out, 0.8f);
}

}  // namespace content
