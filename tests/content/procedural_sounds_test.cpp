// Sounds: loops join end to start without a jump, the engine layers rise in pitch,
// clicks are short, the music has its length and is not silent, and everything comes
// out the same every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "content/procedural/effect_sounds.h"
#include "content/procedural/engine_sound.h"
#include "content/procedural/menu_music.h"

namespace content {
namespace {

double rms(const Sound& s) {
  double sum = 0;
  for (std::int16_t v : s.samples) sum += double(v) * v;
  return std::sqrt(sum / std::max<std::size_t>(s.samples.size(), 1)) / 32768.0;
}

// The step from the last sample back to the first, against the steps inside the clip:
// a seamless loop's wrap is an ordinary step, not the largest jump in it.
void expectSeamless(const Sound& s, const std::string& name) {
  ASSERT_GT(s.samples.size(), 2u) << name;
  std::vector<int> steps;
  for (std::size_t i = 1; i < s.samples.size(); ++i)
    steps.push_back(std::abs(int(s.samples[i]) - int(s.samples[i - 1])));
  std::sort(steps.begin(), steps.end());
  const int typical = steps[steps.size() * 99 / 100];
  const int wrap = std::abs(int(s.samples.front()) - int(s.samples.back()));
  EXPECT_LE(wrap, typical) << name;
  // And the clip is not merely quiet at both ends.
  EXPECT_GT(rms(s), 0.05) << name;
}

// Fundamental by zero crossings of the loop low-passed well below its harmonics, with a
// little hysteresis so noise cannot count.
double fundamentalHz(const Sound& s) {
  std::vector<double> x(s.samples.begin(), s.samples.end());
  const double a = 1.0 - std::exp(-2.0 * 3.14159265 * 150.0 / s.sampleRate);
  for (int stage = 0; stage < 3; ++stage) {
    double z = 0;
    for (int pass = 0; pass < 2; ++pass)  // once round the loop to settle
      for (double& v : x) {
        z += a * (v - z);
        if (pass == 1) v = z;
      }
  }
  double level = 0;
  for (double v : x) level += v * v;
  const double band = 0.2 * std::sqrt(level / x.size());
  int crossings = 0;
  bool low = x[0] < 0;
  for (double v : x) {
    if (low && v > band) ++crossings, low = false;
    if (!low && v < -band) low = true;
  }
  return crossings / s.lengthSeconds();
}

TEST(ProceduralSounds, EngineLoopsAreSeamlessAndRiseInPitchIdleLowHigh) {
  double previous = 0;
  for (int i = 0; i < kEngineLayerCount; ++i) {
    const EngineLayer layer = EngineLayer(i);
    const Sound s = engineLoop(layer);
    const std::string name(engineLayerName(layer));
    EXPECT_EQ(s.channels, 1);
    expectSeamless(s, name);
    const double f = fundamentalHz(s);
    EXPECT_NEAR(f, engineFundamental(layer), engineFundamental(layer) * 0.1) << name;
    EXPECT_GT(f, previous * 1.3) << name;
    previous = f;
  }
}

TEST(ProceduralSounds, NitroLoopsSeamlesslyAndTheOneShotsEndQuietly) {
  for (int i = 0; i < kEffectCount; ++i) {
    const Effect e = Effect(i);
    const Sound s = effectSound(e);
    const std::string name(effectName(e));
    ASSERT_FALSE(s.samples.empty()) << name;
    EXPECT_GT(rms(s), 0.01) << name;
    const auto peak = *std::max_element(s.samples.begin(), s.samples.end(),
                                        [](auto a, auto b) { return std::abs(a) < std::abs(b); });
    EXPECT_LT(std::abs(int(peak)), 32767) << name;  // no clipping
    if (effectLoops(e)) {
      expectSeamless(s, name);
    } else {
      EXPECT_LT(std::abs(int(s.samples.back())), 300) << name;  // no click at the end
      EXPECT_LT(s.lengthSeconds(), 2.f) << name;
    }
  }
  EXPECT_TRUE(effectLoops(Effect::Nitro));
}

TEST(ProceduralSounds, ClicksAreShortAndStartAtOnce) {
  for (Effect e : {Effect::ClickConfirm, Effect::ClickRefuse}) {
    const Sound s = effectSound(e);
    EXPECT_LT(s.lengthSeconds(), 0.15f) << effectName(e);
    const auto peak = std::max_element(s.samples.begin(), s.samples.end(),
                                       [](auto a, auto b) { return std::abs(a) < std::abs(b); });
    EXPECT_LT(peak - s.samples.begin(), s.sampleRate / 50) << effectName(e);  // within 20 ms
  }
  EXPECT_NE(effectSound(Effect::ClickConfirm).samples, effectSound(Effect::ClickRefuse).samples);
}

TEST(ProceduralSounds, MenuMusicHasItsLengthIsAudibleThroughoutAndLoops) {
  const Sound s = menuMusic();
  EXPECT_NEAR(s.lengthSeconds(), menuMusicSeconds(), 1e-3f);
  EXPECT_GE(s.lengthSeconds(), 20.f);
  EXPECT_LE(s.lengthSeconds(), 40.f);
  // Every two-second stretch has something playing.
  const std::size_t chunk = std::size_t(s.sampleRate) * 2;
  for (std::size_t start = 0; start + chunk <= s.samples.size(); start += chunk) {
    Sound part;
    part.sampleRate = s.sampleRate;
    part.samples.assign(s.samples.begin() + long(start), s.samples.begin() + long(start + chunk));
    EXPECT_GT(rms(part), 0.05) << "at " << start / s.sampleRate << " s";
  }
  expectSeamless(s, "menu music");
  EXPECT_EQ(s.samples, menuMusic().samples);
}

TEST(ProceduralSounds, EverySoundComesOutTheSameTwice) {
  for (int i = 0; i < kEngineLayerCount; ++i)
    EXPECT_EQ(engineLoop(EngineLayer(i)).samples, engineLoop(EngineLayer(i)).samples);
  for (int i = 0; i < kEffectCount; ++i)
    EXPECT_EQ(effectSound(Effect(i)).samples, effectSound(Effect(i)).samples);
}

TEST(ProceduralSounds, WavWriterWritesAHeaderAndEverySample) {
  const Sound s = effectSound(Effect::GearChange);
  const std::string path = ::testing::TempDir() + "procedural_gear.wav";
  ASSERT_TRUE(writeWav(s, path));
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const auto size = std::size_t(in.tellg());
  EXPECT_EQ(size, 44 + s.samples.size() * 2);
  in.seekg(0);
  char head[12] = {};
  in.read(head, 12);
  EXPECT_EQ(std::string(head, 4), "RIFF");
  EXPECT_EQ(std::string(head + 8, 4), "WAVE");
  std::remove(path.c_str());
  EXPECT_FALSE(writeWav(Sound{0, 1, {}}, path));
}

}  // namespace
}  // namespace content
