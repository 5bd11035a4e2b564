// Clip data on its own: keyframe sampling, where a running time falls in each wrap
// mode, and which events a step of playback crosses.
#include <gtest/gtest.h>

#include "engine/anim/clip_time.h"
#include "engine/core/math.h"

namespace {

using engine::AnimationClip;
using engine::WrapMode;

float yawOf(const engine::Quat& q) {
  float y = engine::toEuler(q).y;
  return y > 180.f ? y - 360.f : y;
}

TEST(ClipKeys, SampleInterpolatesAndHoldsTheEnds) {
  AnimationClip clip("c");
  clip.addPositionKey("a", 1.f, {2.f, 0.f, 0.f})
      .addPositionKey("a", 0.f, {0.f, 4.f, 0.f})  // out of order on purpose
      .addEulerKey("a", 0.f, {0.f, 0.f, 0.f})
      .addEulerKey("a", 1.f, {0.f, 270.f, 0.f})
      .addRotationKey("b", 0.f, engine::fromEuler({0.f, 0.f, 0.f}))
      .addRotationKey("b", 1.f, engine::fromEuler({0.f, 270.f, 0.f}));
  ASSERT_EQ(clip.tracks().size(), 2u);
  const auto& a = clip.tracks()[0];
  const auto& b = clip.tracks()[1];
  EXPECT_FLOAT_EQ(clip.length(), 1.f);  // stretched to the last key

  const engine::Vec3 mid = a.position.sample(0.25f);
  EXPECT_FLOAT_EQ(mid.x, 0.5f);
  EXPECT_FLOAT_EQ(mid.y, 3.f);
  EXPECT_FLOAT_EQ(a.position.sample(-1.f).y, 4.f);
  EXPECT_FLOAT_EQ(a.position.sample(5.f).x, 2.f);
  // Euler keys turn through the angles as written; quaternions take the short way.
  EXPECT_NEAR(yawOf(a.sampleRotation(0.5f)), 135.f, 1e-3f);
  EXPECT_NEAR(yawOf(b.sampleRotation(0.5f)), -45.f, 1e-3f);
}

TEST(ClipKeys, ActiveFlagStepsAndKeysAtOneTimeReplace) {
  AnimationClip clip("c");
  clip.addActiveKey("a", 0.f, false).addActiveKey("a", 0.5f, true).addActiveKey("a", 0.5f, false);
  const auto& active = clip.tracks()[0].active;
  EXPECT_EQ(active.keys().size(), 2u);
  EXPECT_FALSE(active.sample(0.49f));
  EXPECT_FALSE(active.sample(0.6f));  // the replaced key
}

TEST(ClipTime, LocalTimePerWrapMode) {
  struct Case {
    WrapMode mode;
    float time, expected;
  } cases[] = {
      {WrapMode::Once, 2.5f, 2.f},        {WrapMode::ClampForever, -1.f, 0.f},
      {WrapMode::ClampForever, 7.f, 2.f}, {WrapMode::Loop, 2.5f, 0.5f},
      {WrapMode::Loop, -0.5f, 1.5f},      {WrapMode::PingPong, 2.5f, 1.5f},
      {WrapMode::PingPong, 4.5f, 0.5f},   {WrapMode::Once, 1.25f, 1.25f},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(engine::clipLocalTime(c.time, c.mode, 2.f), c.expected)
        << static_cast<int>(c.mode) << " at " << c.time;
}

TEST(ClipTime, CrossedEventsFireOncePerCrossingInPlaybackOrder) {
  AnimationClip clip("c", 1.f);
  clip.addEvent(0.f, "start").addEvent(0.5f, "mid").addEvent(1.f, "end");
  struct Case {
    WrapMode mode;
    float from, to;
    bool includeStart;
    std::vector<int> expected;
  } cases[] = {
      {WrapMode::Once, 0.f, 0.5f, false, {1}},        // the end of a step counts
      {WrapMode::Once, 0.5f, 1.f, false, {2}},        // its start does not
      {WrapMode::Once, 0.f, 0.25f, true, {0}},        // unless the clip just started
      {WrapMode::Once, 1.f, 0.25f, false, {1}},       // backwards
      {WrapMode::Once, 1.f, -0.5f, true, {2, 1, 0}},  // backwards from the end
      {WrapMode::ClampForever, 0.75f, 9.f, false, {2}},
      {WrapMode::Loop, 0.75f, 2.75f, false, {2, 0, 1, 2, 0, 1}},  // every lap
      {WrapMode::PingPong, 0.75f, 1.25f, false, {2}},             // a turn fires once
      {WrapMode::PingPong, 0.25f, 2.25f, false, {1, 2, 1, 0}},
      {WrapMode::Loop, 0.6f, 0.6f, false, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::crossedEvents(clip, c.mode, c.from, c.to, c.includeStart), c.expected)
        << static_cast<int>(c.mode) << " " << c.from << " -> " << c.to;
}

}  // namespace
