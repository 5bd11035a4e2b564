// The OpenAL Soft backend, listened to through a loopback device: sound comes out, gain and
// master volume scale it, pitch 2 doubles the frequency and halves the length. Skipped
// when this OpenAL has no loopback device.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/openal_backend.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "tones.h"

namespace {

constexpr int kRate = 44100;
constexpr int kFramesPerFrame = kRate / 60;
// The loopback device renders audio only when asked, so every length here is a count of
// rendered samples, never a wait: the clip's end falls within the first 13,230 samples
// rendered after it, and what follows must be silence.
constexpr std::size_t kSamplesToTheClipsEnd = 13230;

// Left channel of interleaved stereo.
std::vector<float> left(const std::vector<float>& stereo, std::size_t from = 0) {
  std::vector<float> out;
  for (std::size_t i = from * 2; i < stereo.size(); i += 2) out.push_back(stereo[i]);
  return out;
}

float rms(const std::vector<float>& s) {
  double sum = 0.0;
  for (float x : s) sum += double(x) * x;
  return s.empty() ? 0.f : static_cast<float>(std::sqrt(sum / s.size()));
}

// Within a few steps of 16-bit output (one step is 3e-5): nothing sounds.
bool silent(const std::vector<float>& s) {
  return rms(s) < 1e-4f;
}

int zeroCrossings(const std::vector<float>& s) {
  int n = 0;
  for (std::size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0.f) != (s[i] < 0.f);
  return n;
}

struct OpenAlTest : ::testing::Test {
  std::unique_ptr<engine::OpenAlBackend> al;
  engine::AudioOutput output;
  std::unique_ptr<engine::Engine> engine;
  engine::AudioSource* source = nullptr;
  engine::ClipRef tone441 = test::tone("tone", 441, 0.5, kRate);

  void SetUp() override {
    al = engine::OpenAlBackend::openLoopback(kRate);
    if (!al) GTEST_SKIP() << "no OpenAL loopback device";
    output.setBackend(al.get());
    engine = std::make_unique<engine::Engine>();
    engine->services().provide<engine::AudioOutput>(&output);
    engine->scenes().add("test", [this](engine::Scene& s) {
      source = &s.createObject("speaker").addComponent<engine::AudioSource>();
      source->playWhenEnabled = false;
      source->setClip(tone441);
    });
    engine->loadSceneNow("test");
  }
  void TearDown() override { engine.reset(); }

  // Runs the game for `seconds` and returns what the device played meanwhile.
  std::vector<float> listen(float seconds) {
    std::vector<float> out;
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) {
      engine->frame(1.f / 60);
      auto block = al->render(kFramesPerFrame);
      out.insert(out.end(), block.begin(), block.end());
    }
    return out;
  }
};

TEST_F(OpenAlTest, PlayingSourceSoundsUntilItsEndThenFreesItsSource) {
  source->play();
  const auto heard = listen(0.3f);
  EXPECT_GT(rms(left(heard)), 0.1f);  // 0.5 amplitude sine: rms about 0.35
  EXPECT_EQ(al->sourceCount(), 1);
  const auto after = listen(0.5f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(silent(left(after, kSamplesToTheClipsEnd)));
  EXPECT_EQ(al->sourceCount(), 0);
}

TEST_F(OpenAlTest, GainFollowsVolumeMasterAndMute) {
  source->loop = true;
  source->play();
  const float full = rms(left(listen(0.2f), kFramesPerFrame * 2));
  struct Case {
    float volume, master;
    bool mute;
    float share;
  };
  for (const Case& c :
       {Case{0.f, 1.f, false, 0.f}, Case{1.f, 0.f, false, 0.f}, Case{1.f, 1.f, true, 0.f},
        Case{0.5f, 1.f, false, 0.5f}, Case{1.f, 0.25f, false, 0.25f}}) {
    SCOPED_TRACE(testing::Message() << c.volume << " " << c.master << " " << c.mute);
    source->setVolume(c.volume);
    output.setMasterVolume(c.master);
    source->mute = c.mute;
    // Skip the first frames: OpenAL glides gain changes over a few milliseconds.
    const float level = rms(left(listen(0.2f), kFramesPerFrame * 2));
    EXPECT_NEAR(level, full * c.share, full * 0.03f + 1e-5f);
  }
}

TEST_F(OpenAlTest, PitchTwoDoublesTheFrequencyAndHalvesTheLength) {
  source->loop = true;
  source->play();
  const int normal = zeroCrossings(left(listen(0.4f), kFramesPerFrame));
  source->setPitch(2.f);
  const int doubled = zeroCrossings(left(listen(0.4f), kFramesPerFrame));
  EXPECT_NEAR(static_cast<float>(doubled) / normal, 2.f, 0.06f);

  source->loop = false;
  source->play();  // 0.5 s of clip at pitch 2: a quarter of a second
  const auto heard = listen(0.5f);
  EXPECT_GT(rms(std::vector<float>(heard.begin(), heard.begin() + kRate / 5 * 2)), 0.1f);
  EXPECT_TRUE(silent(left(heard, kSamplesToTheClipsEnd)));
  EXPECT_FALSE(source->isPlaying());
}

TEST(OpenAlDevice, NoDeviceWritesOneLineAndStaysSilent) {
  // No such driver: the default device cannot open (unless this process already
  // started OpenAL with a working one, in which case there is simply nothing to log).
  setenv("ALSOFT_DRIVERS", "nosuchdriver", 0);
  std::vector<std::string> lines;
  engine::OpenAlBackend al([&](std::string_view line) { lines.emplace_back(line); });
  engine::AudioVoice voice;
  voice.id = 1;
  voice.generation = 1;
  voice.clip = test::tone("tone", 441, 0.1);
  for (int i = 0; i < 3; ++i) al.update({&voice, 1}, 1.f / 60);
  if (al.active()) {
    EXPECT_TRUE(lines.empty());
  } else {
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(al.sourceCount(), 0);
    EXPECT_TRUE(al.render(64).empty());
  }
}

}  // namespace
