/*
 * Synthesizes the effect clips from sines and filtered noise. effectSound picks a recipe by
 * Effect; the recipe fills a buffer sized by samplesFor, in most cases by adding layers over each
 * other, and passes it to toSound. The one-shot clips finish with fadeTail, while the nitro is
 * made to loop and has no fade. Noise and bubbles run from fixed seeds, a different one per layer,
 * and no state is kept between calls.
 */
#include "content/procedural/effect_sounds.h"

#include <cmath>

#include "content/procedural/synth.h"

namespace content {

using namespace synth;

namespace {

// Air and spray rushing past: band-passed noise whose centre sways, over a rumble.
Sound nitro() {
  const float seconds = 1.5f;
  const int n = samplesFor(seconds);
  Noise noise(501u);
  Buffer raw(static_cast<std::size_t>(n)), out(static_cast<std::size_t>(n), 0.f);
  // Both passes filter this same noise. Pass 1 therefore starts with the filters just as the last
  // sample left them, and fresh noise in the second pass would bring the seam back.
  for (float& s : raw) s = noise.next();
  Biquad band = Biquad::bandpass(1500.f, 0.9f), rumble = Biquad::lowpass(220.f);
  Biquad air = Biquad::highpass(4000.f);
  // Two passes round the loop (the first only settles the filters), so the seam is smooth.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < n; ++i) {
      // t stops one step short of 1, so the sample after the last is t = 0 again. The multipliers
      // 2 and 18 must stay whole numbers: over 1.5 s they give a sway of 1.33 Hz and a flutter of
      // 12 Hz.
      const float t = float(i) / n;  // whole cycles of every sway per loop
      band.retune(1500.f + 700.f * std::sin(kTwoPi * 2.f * t));
      const float x = raw[std::size_t(i)];
      const float flutter = 1.f + 0.25f * std::sin(kTwoPi * 18.f * t);
      const float y = band.process(x) * flutter + 1.6f * rumble.process(x) + 0.3f * air.process(x);
      if (pass == 1) out[std::size_t(i)] = y;
    }
  return toSound(out, 0.75f);
}

// Little bubbles: short sine chirps rising in pitch, scattered between t0 and t1.
void droplets(Buffer& out, int count, float t0, float t1, float gain, std::uint32_t seed) {
  engine::Random random(seed);
  for (int k = 0; k < count; ++k) {
    // The order of these draws is part of the sound: swapping or adding one changes every later
    // bubble.
    const float start = random.range(t0, t1), f = random.range(700.f, 2400.f);
    const float len = random.range(0.02f, 0.06f), amp = gain * random.range(0.3f, 1.f);
    Buffer blip(std::size_t(samplesFor(len)));
    float phase = 0.f;
    for (std::size_t i = 0; i < blip.size(); ++i) {
      const float t = float(i) / kSampleRate;
      // Phase is summed in cycles because the pitch moves: it climbs from f to 3.5 f over the
      // blip, so 700 Hz ends near 2450 Hz.
      phase += f * (1.f + 2.5f * t / len) / kSampleRate;
      blip[i] = amp * sine(phase) * std::min(t * 2000.f, 1.f) * expDecay(t, len * 0.35f);
    }
    // Callers leave room for the longest blip, 0.06 s, after t1: the crash's bubbles end by 1.26 s
    // of its 1.4 s.
    mixWrapped(out, blip, samplesFor(start));
  }
}

// A noise body through a filter with an envelope: attack, then exponential decay.
void noiseBurst(Buffer& out, float start, float attack, float tau, float gain, Biquad filter,
                std::uint32_t seed) {
  Noise noise(seed);
  // A start beyond the clip adds nothing. The filter is this call's own copy, so its state never
  // carries over to another burst.
  const int s0 = samplesFor(start);
  for (int i = s0; i < int(out.size()); ++i) {
    const float t = float(i - s0) / kSampleRate;
    const float env = std::min(t / std::max(attack, 1e-4f), 1.f) * expDecay(t - attack, tau);
    out[std::size_t(i)] += gain * env * filter.process(noise.next());
  }
}

// A low sine whose pitch drops as it dies: thuds and thumps.
void thump(Buffer& out, float start, float f0, float f1, float tau, float gain) {
  const int s0 = samplesFor(start);
  float phase = 0.f;
  for (int i = s0; i < int(out.size()); ++i) {
    const float t = float(i - s0) / kSampleRate;
    // The pitch settles from f0 to f1 faster than the loudness dies, at 0.6 of tau, so the drop is
    // heard before the thump fades.
    phase += (f1 + (f0 - f1) * expDecay(t, tau * 0.6f)) / kSampleRate;
    out[std::size_t(i)] += gain * sine(phase) * std::min(t * 800.f, 1.f) * expDecay(t, tau);
  }
}

// Fades the last few milliseconds so nothing clicks when a clip ends.
void fadeTail(Buffer& out, float seconds = 0.01f) {
  // A clip shorter than the fade is faded whole. The very last sample is multiplied by 0.
  const int n = std::min(int(out.size()), samplesFor(seconds));
  for (int i = 0; i < n; ++i) out[out.size() - 1 - std::size_t(i)] *= float(i) / n;
}

Sound crash() {
  Buffer out(std::size_t(samplesFor(1.4f)), 0.f);
  thump(out, 0.f, 95.f, 38.f, 0.22f, 1.f);
  thump(out, 0.12f, 80.f, 45.f, 0.15f, 0.6f);
  noiseBurst(out, 0.f, 0.002f, 0.08f, 0.6f, Biquad::lowpass(900.f), 601u);
  // Rises to its peak at 0.05 s, after the impact, and the bubbles follow from 0.15 s.
  noiseBurst(out, 0.01f, 0.04f, 0.45f, 0.55f, Biquad::bandpass(1400.f, 0.6f), 602u);
  droplets(out, 28, 0.15f, 1.2f, 0.12f, 603u);
  fadeTail(out);
  return toSound(out);
}

Sound gearChange() {
  Buffer out(std::size_t(samplesFor(0.18f)), 0.f);
  thump(out, 0.f, 140.f, 100.f, 0.035f, 1.f);
  noiseBurst(out, 0.f, 0.001f, 0.015f, 0.5f, Biquad::lowpass(1600.f), 701u);
  thump(out, 0.004f, 1850.f, 1800.f, 0.025f, 0.12f);  // metal ring of the selector
  thump(out, 0.004f, 2650.f, 2600.f, 0.018f, 0.08f);
  fadeTail(out);
  return toSound(out, 0.8f);
}

Sound splash() {
  Buffer out(std::size_t(samplesFor(0.9f)), 0.f);
  Noise noise(801u);
  Biquad band = Biquad::bandpass(2500.f, 0.8f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kSampleRate;
    // Retuned for every sample, from 2500 Hz down towards 900 Hz, which noiseBurst with its fixed
    // filter can't do.
    band.retune(900.f + 1600.f * expDecay(t, 0.25f));  // the hiss falls as the spray settles
    out[i] = band.process(noise.next()) * std::min(t / 0.02f, 1.f) * expDecay(t, 0.3f);
  }
  droplets(out, 14, 0.08f, 0.75f, 0.1f, 802u);
  fadeTail(out);
  return toSound(out, 0.85f);
}

Sound landing() {
  Buffer out(std::size_t(samplesFor(0.6f)), 0.f);
  noiseBurst(out, 0.f, 0.0008f, 0.05f, 1.f, Biquad::lowpass(3000.f), 901u);  // the slap
  thump(out, 0.f, 75.f, 45.f, 0.12f, 0.8f);
  noiseBurst(out, 0.03f, 0.02f, 0.2f, 0.35f, Biquad::bandpass(2000.f, 0.7f), 902u);
  droplets(out, 8, 0.08f, 0.5f, 0.08f, 903u);
  fadeTail(out);
  return toSound(out);
}

Sound click(bool confirm) {
  const float len = confirm ? 0.05f : 0.09f;
  Buffer out(std::size_t(samplesFor(len)), 0.f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kSampleRate;
    float s;
    if (confirm) {  // a bright rising blip
      // The squared term makes the pitch rise: the slope of 1500 t + 8000 t² is 1500 + 16000 t, so
      // 1500 Hz reaches 2300 Hz at 0.05 s.
      s = sine(1500.f * t + 800.f * t * t * 10.f) + 0.5f * sine(2250.f * t);
      s *= std::min(t * 1500.f, 1.f) * expDecay(t, 0.012f);
    } else {  // two soft low notes, falling
      const float f = t < 0.04f ? 420.f : 300.f;
      // Time restarts at 0.04 s, giving the second note its own attack and decay from silence.
      const float local = t < 0.04f ? t : t - 0.04f;
      s = triangle(f * t) * std::min(local * 1200.f, 1.f) * expDecay(local, 0.018f);
    }
    out[i] = s;
  }
  // The default 10 ms fade would take a fifth of the 50 ms confirm click.
  fadeTail(out, 0.005f);
  return toSound(out, 0.7f);
}

}  // namespace

std::string_view effectName(Effect e) {
  // Indexed by the enum's value, so the order here must follow Effect's.
  static constexpr std::string_view names[kEffectCount] = {
      "nitro", "crash", "gear_change", "splash", "landing", "click_confirm", "click_refuse"};
  return names[int(e)];
}

bool effectLoops(Effect e) {
  return e == Effect::Nitro;
}

Sound effectSound(Effect e) {
  switch (e) {
    case Effect::Nitro:
      return nitro();
    case Effect::Crash:
      return crash();
    case Effect::GearChange:
      return gearChange();
    case Effect::Splash:
      return splash();
    case Effect::Landing:
      return landing();
    case Effect::ClickConfirm:
      return click(true);
    case Effect::ClickRefuse:
      return click(false);
  }
  // Reached only by a value outside the listed effects, which gets an empty Sound.
  return {};
}

}  // namespace content
