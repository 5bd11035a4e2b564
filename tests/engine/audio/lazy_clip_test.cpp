// A clip synthesised on first need: nothing is made until its samples or length are asked
// for, it is made once however many threads ask at the same time, and it then reads exactly
// like the same clip made up front (stereo frames averaged, a partial frame dropped).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace {

TEST(LazyClip, IsMadeOnceOnFirstNeedAndReadsLikeAnEagerClip) {
  std::atomic<int> made{0};
  const std::vector<float> samples{0.f, 1.f, 0.5f, 0.5f, 0.25f};  // two stereo frames and a half
  const engine::ClipRef lazy = engine::AudioClip::lazy("Hum", [&] {
    ++made;
    return engine::AudioClip::Pcm{2, 4, samples};
  });
  const engine::ClipRef eager = engine::AudioClip::make("Hum", 2, 4, samples);

  EXPECT_EQ(lazy->name(), "Hum");
  EXPECT_NE(lazy->id(), eager->id());
  EXPECT_EQ(made, 0) << "the name and id must not make the clip";

  std::vector<std::thread> askers;
  for (int i = 0; i < 4; ++i) askers.emplace_back([&] { (void)lazy->length(); });
  for (std::thread& t : askers) t.join();
  EXPECT_EQ(made, 1);

  EXPECT_EQ(lazy->channels(), eager->channels());
  EXPECT_EQ(lazy->sampleRate(), eager->sampleRate());
  EXPECT_EQ(lazy->frames(), 2);
  EXPECT_EQ(lazy->samples(), eager->samples());
  EXPECT_DOUBLE_EQ(lazy->length(), eager->length());
  for (double t : {0.0, 0.125, 0.25, 0.6}) EXPECT_FLOAT_EQ(lazy->monoAt(t), eager->monoAt(t));
  EXPECT_EQ(made, 1);
}

}  // namespace
