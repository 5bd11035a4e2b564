/*
 * Renders the whole loop into one float buffer, then converts it to a Sound. menuMusic() sizes the
 * buffer, and drums, bass, chords, arpeggio and lead each render notes into small buffers and mix
 * them in at times given by at(). The chordal parts read kChords, one entry per bar, while the
 * lead has its own note list. Notes go through mixWrapped, so a tail past the last bar lands at
 * the start. Saturation comes last, over the summed parts.
 */
#include "content/procedural/menu_music.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/procedural/synth.h"

namespace content {

using namespace synth;

namespace {

// An eighth is half a beat: 60 / 120 / 2 = 0.25 s, which makes a bar of eight last 2 s.
constexpr float kEighth = 60.f / kMenuMusicBpm / 2.f;
constexpr float kBar = kEighth * 8.f;

float hz(int midi) {
  return 440.f * std::pow(2.f, (midi - 69) / 12.f);
}
// Seconds from the loop start. Fractions of an eighth are allowed: bar 7 at 6.5 is 14 + 1.625 =
// 15.625 s.
float at(int bar, float eighth) {
  return bar * kBar + eighth * kEighth;
}

// Chord roots (MIDI) and qualities per bar: C G Am F | C G F G | Am F C G | F G Am G.
struct Chord {
  int root;
  bool minor;
};
// Sized by kMenuMusicBars: with a larger count this still compiles but leaves the extra bars at
// root 0, so extend the table and the melody together with it.
constexpr std::array<Chord, kMenuMusicBars> kChords{{{48, false},
                                                     {43, false},
                                                     {45, true},
                                                     {41, false},
                                                     {48, false},
                                                     {43, false},
                                                     {41, false},
                                                     {43, false},
                                                     {45, true},
                                                     {41, false},
                                                     {48, false},
                                                     {43, false},
                                                     {41, false},
                                                     {43, false},
                                                     {45, true},
                                                     {43, false}}};

struct Note {
  int bar;
  float start, length;  // in eighths
  int midi;
};

// The tune: a friendly first half, a brighter, higher second half.
const std::vector<Note>& melody() {
  static const std::vector<Note> notes = {
      {0, 0, 2, 76},  {0, 2, 2, 79},  {0, 4, 1, 76},  {0, 5, 1, 74},  {0, 6, 2, 72},
      {1, 0, 2, 74},  {1, 2, 2, 71},  {1, 4, 3, 67},  {2, 0, 2, 72},  {2, 2, 2, 76},
      {2, 4, 3, 81},  {2, 7, 1, 79},  {3, 0, 2, 77},  {3, 2, 1, 76},  {3, 3, 1, 74},
      {3, 4, 4, 72},  {4, 0, 2, 76},  {4, 2, 1, 79},  {4, 3, 1, 81},  {4, 4, 2, 79},
      {4, 6, 2, 76},  {5, 0, 2, 74},  {5, 2, 2, 79},  {5, 4, 2, 71},  {5, 6, 2, 74},
      {6, 0, 2, 72},  {6, 2, 2, 69},  {6, 4, 2, 77},  {6, 6, 1, 76},  {6, 7, 1, 74},
      {7, 0, 4, 74},  {7, 4, 2, 71},  {7, 6, 2, 67},  {8, 0, 3, 81},  {8, 3, 1, 79},
      {8, 4, 2, 76},  {8, 6, 2, 72},  {9, 0, 2, 77},  {9, 2, 2, 81},  {9, 4, 3, 84},
      {9, 7, 1, 81},  {10, 0, 3, 79}, {10, 3, 1, 76}, {10, 4, 2, 79}, {10, 6, 2, 84},
      {11, 0, 2, 83}, {11, 2, 1, 81}, {11, 3, 1, 79}, {11, 4, 4, 74}, {12, 0, 2, 81},
      {12, 2, 2, 84}, {12, 4, 2, 81}, {12, 6, 2, 77}, {13, 0, 2, 79}, {13, 2, 2, 83},
      {13, 4, 2, 86}, {13, 6, 2, 83}, {14, 0, 3, 84}, {14, 3, 1, 83}, {14, 4, 2, 81},
      {14, 6, 2, 76}, {15, 0, 2, 74}, {15, 2, 2, 79}, {15, 4, 4, 74},
  };
  return notes;
}

std::array<int, 3> triad(const Chord& c) {
  return {c.root, c.root + (c.minor ? 3 : 4), c.root + 7};
}

// Renders one note of `seconds` with a voice function into a buffer with its tail.
template <class Voice>
Buffer renderNote(float seconds, float tail, Voice voice) {
  // Voices are called once per sample in rising time from 0; the filters and running phases they
  // capture depend on that order.
  Buffer b(std::size_t(samplesFor(seconds + tail)));
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = voice(float(i) / kSampleRate);
  return b;
}

void kick(Buffer& out, float t0) {
  float phase = 0.f;
  Buffer b(std::size_t(samplesFor(0.3f)));
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = float(i) / kSampleRate;
    // The pitch falls towards 48 Hz during the hit, so phase is summed per sample; frequency times
    // t would give the wrong pitch curve.
    phase += (48.f + 110.f * expDecay(t, 0.03f)) / kSampleRate;
    // The ramp reaches full level after a third of a millisecond, so the hit starts from zero
    // without a click.
    b[i] = sine(phase) * std::min(t * 3000.f, 1.f) * expDecay(t, 0.11f);
  }
  mixWrapped(out, b, samplesFor(t0), 0.8f);
}

// Filtered noise plus a short 185 Hz tone. The generator comes in by reference, so successive hits
// continue one noise sequence instead of repeating the same burst.
void snare(Buffer& out, float t0, Noise& noise, float gain = 0.5f) {
  Biquad band = Biquad::bandpass(2200.f, 0.8f);
  Buffer b(std::size_t(samplesFor(0.22f)));
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = float(i) / kSampleRate;
    b[i] = (band.process(noise.next()) * 1.6f * expDecay(t, 0.06f) +
            0.5f * sine(185.f * t) * expDecay(t, 0.04f)) *
           std::min(t * 4000.f, 1.f);
  }
  mixWrapped(out, b, samplesFor(t0), gain);
}

void hat(Buffer& out, float t0, Noise& noise, bool open) {
  Biquad high = Biquad::highpass(7000.f);
  Buffer b(std::size_t(samplesFor(open ? 0.18f : 0.05f)));
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = float(i) / kSampleRate;
    b[i] = high.process(noise.next()) * expDecay(t, open ? 0.06f : 0.012f);
  }
  mixWrapped(out, b, samplesFor(t0), open ? 0.16f : 0.13f);
}

void drums(Buffer& out) {
  Noise noise(1201u);
  for (int bar = 0; bar < kMenuMusicBars; ++bar) {
    for (int beat = 0; beat < 4; ++beat) kick(out, at(bar, beat * 2.f));
    // True for bars 7 and 15, the last of each eight-bar phrase; the final hat stays closed there,
    // under the roll.
    const bool fill = bar % 8 == 7;
    snare(out, at(bar, 2), noise);
    snare(out, at(bar, 6), noise);
    if (fill)  // a little roll into the next phrase
      for (float e : {6.5f, 7.f, 7.5f}) snare(out, at(bar, e), noise, 0.3f);
    for (int e = 0; e < 8; ++e) hat(out, at(bar, e + 0.f), noise, e == 7 && !fill);
  }
}

void bass(Buffer& out) {
  // Root, root, octave ... with a fifth to lead into the next bar.
  constexpr int kPattern[8] = {0, 0, 12, 0, 0, 12, 0, 7};
  for (int bar = 0; bar < kMenuMusicBars; ++bar)
    for (int e = 0; e < 8; ++e) {
      // An octave below the chord root: bar 0 starts at 48 - 12 = 36, about 65 Hz.
      const float f = hz(kChords[bar].root - 12 + kPattern[e]);
      OnePole lp;
      lp.setCutoff(700.f);
      const float step = f / kSampleRate;
      Buffer b = renderNote(kEighth * 0.9f, 0.05f, [&](float t) {
        const float env = adsr(t, 0.004f, 0.08f, 0.6f, 0.03f, kEighth * 0.85f);
        return lp.lowpass(saw(f * t, step) * 0.7f + square(f * t, step) * 0.3f) * env;
      });
      mixWrapped(out, b, samplesFor(at(bar, float(e))), 0.5f);
    }
}

void chords(Buffer& out) {
  for (int bar = 0; bar < kMenuMusicBars; ++bar) {
    const auto notes = triad(kChords[bar]);
    // Off-beat stabs all through; a soft pad under the second half.
    for (int beat = 0; beat < 4; ++beat)
      for (int midi : notes) {
        const float f = hz(midi + 24);
        OnePole lp;
        lp.setCutoff(2400.f);
        Buffer b = renderNote(kEighth * 0.6f, 0.08f, [&](float t) {
          // Two saws 0.6% apart drift in and out of phase, which thickens the tone; at 440 Hz they
          // beat about 2.6 times a second.
          const float s = saw(f * t, f / kSampleRate) + saw(f * 1.006f * t, f / kSampleRate);
          return lp.lowpass(s) * adsr(t, 0.003f, 0.06f, 0.3f, 0.05f, kEighth * 0.5f);
        });
        mixWrapped(out, b, samplesFor(at(bar, beat * 2.f + 1.f)), 0.08f);
      }
    if (bar < 8) continue;
    for (int midi : notes) {
      const float f = hz(midi + 12);
      OnePole lp;
      lp.setCutoff(1200.f);
      // Lasts 2.4 s in a 2 s bar, so neighbouring pads overlap and bar 15's tail wraps into bar 0.
      Buffer b = renderNote(kBar, 0.4f, [&](float t) {
        const float s = saw(f * t, f / kSampleRate) + saw(f * 0.995f * t, f / kSampleRate);
        return lp.lowpass(s) * adsr(t, 0.25f, 0.5f, 0.8f, 0.3f, kBar * 0.95f);
      });
      mixWrapped(out, b, samplesFor(at(bar, 0.f)), 0.05f);
    }
  }
}

void arpeggio(Buffer& out) {
  // Sixteenth-note plucks over the chord in the bars that build up to each phrase end.
  for (int bar = 0; bar < kMenuMusicBars; ++bar) {
    // Leaves bars 4 to 7 and 12 to 15.
    if (bar % 8 < 4) continue;
    const auto notes = triad(kChords[bar]);
    const int order[4] = {0, 1, 2, 1};
    for (int s = 0; s < 16; ++s) {
      const float f = hz(notes[std::size_t(order[s % 4])] + 36);
      Buffer b = renderNote(0.1f, 0.05f, [&](float t) {
        return triangle(f * t) * std::min(t * 2000.f, 1.f) * expDecay(t, 0.05f);
      });
      mixWrapped(out, b, samplesFor(at(bar, s * 0.5f)), 0.1f);
    }
  }
}

void lead(Buffer& out) {
  // Kept apart from the mix because the echo below must repeat the tune alone, without the parts
  // already in `out`.
  Buffer dry(out.size(), 0.f);
  for (const Note& n : melody()) {
    const float f = hz(n.midi), len = n.length * kEighth;
    const bool bright = n.bar >= 8;
    OnePole lp;
    lp.setCutoff(bright ? 3500.f : 2200.f);
    float phase = 0.f;
    Buffer b = renderNote(len, 0.25f, [&](float t) {
      // Vibrato that comes in as a long note is held.
      const float vib = 1.f + 0.006f * std::min(t / 0.3f, 1.f) * std::sin(kTwoPi * 5.5f * t);
      // Accumulated because vibrato varies the frequency; multiplying by t instead would make the
      // wobble grow as the note goes on.
      phase += f * vib / kSampleRate;
      const float step = f / kSampleRate;
      const float tone = bright ? square(phase, step, 0.3f) * 0.6f + saw(phase, step) * 0.4f
                                : triangle(phase) * 0.7f + square(phase, step, 0.5f) * 0.3f;
      return lp.lowpass(tone) * adsr(t, 0.008f, 0.15f, 0.7f, 0.08f, len * 0.92f);
    });
    mixWrapped(dry, b, samplesFor(at(n.bar, n.start)), bright ? 0.32f : 0.36f);
  }
  // A dotted-eighth echo, wrapped round the loop like everything else.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] += dry[i];
  // Three eighths is 0.75 s, so the taps fall at 0.75, 1.5, 2.25 and 3 s, with gains of about
  // 0.35, 0.16, 0.07 and 0.03.
  const long delay = samplesFor(kEighth * 3.f);
  float gain = 0.35f;
  for (int tap = 1; tap <= 4; ++tap, gain *= 0.45f) mixWrapped(out, dry, delay * tap, gain);
}

}  // namespace

float menuMusicSeconds() {
  return kBar * kMenuMusicBars;
}

Sound menuMusic() {
  // Must have its full length first: the parts only add into it, and lead() sizes its dry buffer
  // from it.
  Buffer out(std::size_t(samplesFor(menuMusicSeconds())), 0.f);
  drums(out);
  bass(out);
  chords(out);
  arpeggio(out);
  lead(out);
  // Gentle saturation glues the mix and tames the drum peaks.
  for (float& s : out) s = std::tanh(s * 1.1f);
  return toSound(out, 0.85f);
}

}  // namespace content
