// The animation player in a running scene: what it poses, when clips play and stop,
// cross-fades, layers, backwards play and the real-time option.
#include <gtest/gtest.h>

#include "anim_fixture.h"

namespace {

using engine::BlendMode;
using engine::PlayMode;
using engine::WrapMode;
using test::AnimFixture;
using test::slide;

using AnimationTest = AnimFixture;

// Plays short clips on a small object tree, lets a known stretch of time pass and checks the
// spine's pose and the player's states. Most tests use a slide whose spine x equals the sampled
// time, so a position reads as a clock; clips with a single key hold one x and show the blend
// weights instead. Clips are started through the player, or by enabling and weighting a state by
// hand, and the frames that follow advance the times and write the pose.
TEST_F(AnimationTest, PosesTheChildOnItsKeyframes) {
  auto clip = std::make_shared<engine::AnimationClip>("wave", 1.f, WrapMode::Once);
  clip->addPositionKey("Hips/Spine", 0.f, {0.f, 1.f, 0.f})
      .addPositionKey("Hips/Spine", 1.f, {0.f, 3.f, 0.f})
      .addEulerKey("Hips/Spine", 0.f, {0.f, 0.f, 0.f})
      .addEulerKey("Hips/Spine", 1.f, {40.f, 0.f, 0.f})
      .addScaleKey("Hips", 0.f, {1.f, 1.f, 1.f})
      .addScaleKey("Hips", 1.f, {3.f, 3.f, 3.f})
      .addActiveKey("Hips/Spine", 0.f, true)
      .addActiveKey("Hips/Spine", 0.5f, false);
  anim->addClip(clip);
  ASSERT_TRUE(anim->play("wave"));
  // A quarter of the way between the keys: y is 1 + 0.25 × 2 = 1.5, the angle is 0.25 × 40 = 10
  // degrees and the scale is 1 + 0.25 × 2 = 1.5. The active flag steps instead of blending.
  run(0.25f);
  EXPECT_FLOAT_EQ(spine->localPosition().y, 1.5f);
  EXPECT_NEAR(spine->localEulerAngles().x, 10.f, 1e-3f);
  EXPECT_FLOAT_EQ(spine->parent()->localScale().x, 1.5f);
  EXPECT_TRUE(spine->gameObject().activeSelf());
  run(0.375f);
  EXPECT_FALSE(spine->gameObject().activeSelf());
  EXPECT_FALSE(anim->play("no such clip"));
}

// Runs a 1 s slide for 1.25 s in each mode. Once and ClampForever hold x at 1, Loop gives 1.25 - 1
// = 0.25, and PingPong is on its way back at 2 - 1.25 = 0.75.
TEST_F(AnimationTest, WrapModesDecidePlayingAndPoseAfterTheEnd) {
  struct Case {
    WrapMode mode;
    bool playing;
    float x;  // spine x reads the sampled time of a 1 s slide
  } cases[] = {
      {WrapMode::Once, false, 1.f},         // stops, the last pose stays
      {WrapMode::ClampForever, true, 1.f},  // plays on, holding the end
      {WrapMode::Loop, true, 0.25f},
      {WrapMode::PingPong, true, 0.75f},
  };
  for (const auto& c : cases) {
    anim->stop();
    // A value the slide cannot produce, so a pose left by the previous case cannot pass for this
    // one's.
    spine->setLocalPosition({-9.f, 0.f, 0.f});
    anim->addClip(slide("clip", 1.f, c.mode));
    anim->play("clip");
    run(1.25f);
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_EQ(anim->isPlaying("clip"), c.playing);
    EXPECT_EQ(anim->isPlaying(), c.playing);
    EXPECT_FLOAT_EQ(spineX(), c.x);
  }
  // A once clip that ran out starts over when played again.
  run(0.125f);
  anim->addClip(slide("again", 1.f, WrapMode::Default));  // the player's default: once
  anim->play("again");
  // Lands exactly on the clip's length, which already counts as the end: the clip stops here and
  // not a frame later.
  run(1.f);
  EXPECT_FALSE(anim->isPlaying("again"));
  EXPECT_FLOAT_EQ(anim->state("again")->time(), 0.f);  // rewound by the stop
  anim->play("again");
  run(0.5f);
  EXPECT_FLOAT_EQ(spineX(), 0.5f);
}

TEST_F(AnimationTest, CrossFadeBlendsThenStopsTheOldClip) {
  anim->addClip(slide("old", 1.f, WrapMode::ClampForever));
  auto high = std::make_shared<engine::AnimationClip>("new", 1.f, WrapMode::Loop);
  high->addPositionKey("Hips/Spine", 0.f, {4.f, 0.f, 0.f});
  anim->addClip(high);
  anim->play("old");
  run(1.f);  // old holds x = 1
  ASSERT_TRUE(anim->crossFade("new", 0.5f, PlayMode::StopSameLayer));
  // Halfway through the 0.5 s fade. The old clip counts as playing until its weight reaches 0.
  run(0.25f);
  const auto* oldState = anim->state("old");
  const auto* newState = anim->state("new");
  EXPECT_FLOAT_EQ(oldState->weight(), 0.5f);
  EXPECT_FLOAT_EQ(newState->weight(), 0.5f);
  EXPECT_TRUE(anim->isPlaying("old"));
  EXPECT_FLOAT_EQ(spineX(), 2.5f);  // half of 1, half of 4
  run(0.25f);
  EXPECT_FALSE(anim->isPlaying("old"));
  EXPECT_FLOAT_EQ(oldState->weight(), 0.f);
  EXPECT_FLOAT_EQ(oldState->time(), 0.f);
  EXPECT_FLOAT_EQ(newState->weight(), 1.f);
  EXPECT_FLOAT_EQ(spineX(), 4.f);
  // A cross-fade to the playing clip keeps its time.
  const float before = newState->time();
  // No frame runs before the check, so a restart would show as time 0 instead of 0.5.
  anim->crossFade("new", 0.2f);
  EXPECT_FLOAT_EQ(newState->time(), before);
}

TEST_F(AnimationTest, NegativeSpeedPlaysBackFromTheEnd) {
  anim->addClip(slide("rise", 1.f, WrapMode::Once));
  auto* rise = anim->state("rise");
  // Started from a stop at time 0: runs from the end down to 0, then stops.
  rise->setSpeed(-1.f);
  // The fade is over by the first check, so x is the clip's own pose: 1 - 0.25 = 0.75.
  anim->crossFade("rise", 0.125f, PlayMode::StopAll);
  run(0.25f);
  EXPECT_FLOAT_EQ(spineX(), 0.75f);
  run(0.75f);
  EXPECT_FLOAT_EQ(spineX(), 0.f);
  EXPECT_FALSE(anim->isPlaying("rise"));

  // The game's way: forwards part-way, then turn round from where it is.
  rise->setSpeed(1.f);
  anim->play("rise");
  run(0.5f);
  // The state is still playing at 0.5, so the cross-fade keeps that time and does not jump to the
  // end: 0.5 - 0.25 = 0.25.
  rise->setSpeed(-1.f);
  anim->crossFade("rise", 0.125f);
  run(0.25f);
  EXPECT_FLOAT_EQ(spineX(), 0.25f);
  // Or from its end set by hand.
  anim->stop("rise");
  // Comes after the stop because a stop rewinds to 0. The speed is still -1, so half a second
  // takes the time from 1 to 0.5.
  rise->setNormalizedTime(1.f);
  anim->play("rise");
  run(0.5f);
  EXPECT_FLOAT_EQ(spineX(), 0.5f);
}

TEST_F(AnimationTest, NormalizedTimePosesAStillClip) {
  anim->addClip(slide("lean", 2.f, WrapMode::ClampForever));
  auto* lean = anim->state("lean");
  lean->setSpeed(0.f);
  // Without play(), the state has to be enabled and given weight by hand before its time shows in
  // the pose.
  lean->setEnabled(true);
  lean->setWeight(1.f);
  lean->setNormalizedTime(0.25f);
  EXPECT_FLOAT_EQ(lean->time(), 0.5f);
  anim->sample();
  EXPECT_FLOAT_EQ(spineX(), 0.5f);
  run(1.f);
  EXPECT_FLOAT_EQ(lean->normalizedTime(), 0.25f);  // speed 0: it stays put
  lean->setNormalizedTime(3.f);                    // past the end: the end pose
  // Normalized 3 is 6 s on this 2 s clip; ClampForever samples it at 2 and the clip still counts
  // as playing.
  run(0.125f);
  EXPECT_FLOAT_EQ(spineX(), 2.f);
  EXPECT_TRUE(anim->isPlaying("lean"));
}

// The riding set-up: a base clip on layer 0, a still additive lean on a high layer.
TEST_F(AnimationTest, AdditiveLayerRidesOnTopAndSurvivesASameLayerFade) {
  auto ride = std::make_shared<engine::AnimationClip>("ride", 1.f, WrapMode::Loop);
  ride->addPositionKey("Hips/Spine", 0.f, {1.f, 0.f, 0.f});
  ride->addEulerKey("Hips/Spine", 0.f, {0.f, 30.f, 0.f});
  auto stand = std::make_shared<engine::AnimationClip>("stand", 1.f, WrapMode::Loop);
  stand->addPositionKey("Hips/Spine", 0.f, {3.f, 0.f, 0.f});
  stand->addEulerKey("Hips/Spine", 0.f, {0.f, 30.f, 0.f});
  auto lean = slide("lean", 1.f, WrapMode::ClampForever);  // adds x = its time
  lean->addEulerKey("Hips/Spine", 0.f, {0.f, 0.f, 0.f})
      .addEulerKey("Hips/Spine", 1.f, {0.f, 0.f, 20.f});
  anim->addClip(ride);
  anim->addClip(stand);
  auto& leanState = anim->addClip(lean);
  leanState.setLayer(11);
  leanState.setBlendMode(BlendMode::Additive);
  // Speed 0 freezes the lean halfway, where it adds 0.5 to x and 10 degrees about z to whichever
  // base clip plays.
  leanState.setSpeed(0.f);
  leanState.setNormalizedTime(0.5f);
  leanState.setEnabled(true);
  leanState.setWeight(1.f);

  anim->play("ride");
  run(0.125f);
  EXPECT_FLOAT_EQ(spineX(), 1.5f);
  EXPECT_NEAR(spine->localEulerAngles().y, 30.f, 1e-3f);
  EXPECT_NEAR(spine->localEulerAngles().z, 10.f, 1e-3f);

  // This mode fades out ride but leaves the lean on layer 11 alone, giving 3 + 0.5. StopAll
  // further down reaches across layers, so the lean goes too.
  anim->crossFade("stand", 0.25f, PlayMode::StopSameLayer);
  run(0.5f);
  EXPECT_TRUE(anim->isPlaying("lean"));
  EXPECT_FALSE(anim->isPlaying("ride"));
  EXPECT_FLOAT_EQ(spineX(), 3.5f);

  anim->crossFade("ride", 0.25f, PlayMode::StopAll);
  run(0.5f);
  EXPECT_FALSE(anim->isPlaying("lean"));
  EXPECT_FLOAT_EQ(spineX(), 1.f);
}

TEST_F(AnimationTest, HigherLayerOverridesByItsWeight) {
  auto base = std::make_shared<engine::AnimationClip>("base", 1.f, WrapMode::Loop);
  base->addPositionKey("Hips/Spine", 0.f, {2.f, 0.f, 0.f});
  auto a = std::make_shared<engine::AnimationClip>("a", 1.f, WrapMode::Loop);
  a->addPositionKey("Hips/Spine", 0.f, {6.f, 0.f, 0.f});
  auto b = std::make_shared<engine::AnimationClip>("b", 1.f, WrapMode::Loop);
  b->addPositionKey("Hips/Spine", 0.f, {10.f, 0.f, 0.f});
  anim->addClip(base);
  anim->addClip(a).setLayer(1);
  anim->addClip(b).setLayer(1);
  anim->play("base");
  for (const char* name : {"a", "b"}) {
    anim->state(name)->setEnabled(true);
    anim->state(name)->setWeight(0.25f);
  }
  run(0.125f);
  // Layer 1 holds 0.5 of the pose, shared evenly between a and b.
  EXPECT_FLOAT_EQ(spineX(), 0.5f * 2.f + 0.5f * 8.f);
  anim->state("a")->setWeight(1.f);
  anim->state("b")->setWeight(1.f);  // above 1 in all: shared out, base hidden
  // The weights add up to 2, so each clip gets half of the layer: 0.5 × 6 + 0.5 × 10 = 8.
  run(0.125f);
  EXPECT_FLOAT_EQ(spineX(), 8.f);
}

TEST_F(AnimationTest, RealTimeClipRunsWhileTheGameIsPaused) {
  auto* other = &engine.scene()->createObject("other");
  auto* otherSpine = &engine.scene()->createObject("Spine", other).transform();
  auto& countdown = other->addComponent<engine::Animation>();
  countdown.addClip(slide("count", 2.f, WrapMode::Once, "Spine"));
  countdown.setUseRealTime(true);
  anim->addClip(slide("ride", 2.f, WrapMode::Once));
  anim->play("ride");
  countdown.play("count");

  // Game time stands still while the countdown moves a full second. At scale 0.5 the next second
  // takes the countdown to 2 but the ride only to 0.5.
  engine.time().setTimeScale(0.f);
  run(1.f);
  EXPECT_FLOAT_EQ(otherSpine->localPosition().x, 1.f);
  EXPECT_FLOAT_EQ(anim->state("ride")->time(), 0.f);
  engine.time().setTimeScale(0.5f);
  run(1.f);
  EXPECT_FLOAT_EQ(otherSpine->localPosition().x, 2.f);
  EXPECT_FLOAT_EQ(spineX(), 0.5f);
}

TEST_F(AnimationTest, PlayAutomaticallyRestartsTheDefaultClipOnEveryEnable) {
  anim->addClip(slide("idle", 1.f, WrapMode::ClampForever));
  anim->addClip(slide("other", 1.f, WrapMode::Loop));
  EXPECT_EQ(anim->defaultClip(), "idle");  // the first clip added
  anim->setPlayAutomatically(true);
  // The object was already active when the flag was set, so it is hidden and shown to bring about
  // an enable.
  rider->setActive(false);
  rider->setActive(true);
  EXPECT_TRUE(anim->isPlaying("idle"));
  run(0.5f);
  rider->setActive(false);
  run(0.5f);  // hidden: nothing advances
  EXPECT_FLOAT_EQ(anim->state("idle")->time(), 0.5f);
  rider->setActive(true);
  EXPECT_FLOAT_EQ(anim->state("idle")->time(), 0.f);
}

TEST_F(AnimationTest, CopyFromATemplatePosesItsOwnTree) {
  anim->addClip(slide("clip", 1.f, WrapMode::Loop));
  anim->play("clip");
  run(0.25f);
  // Copied with the clip at 0.25, and the copy carries on from there: a fresh start would put its
  // spine at 0.25 after the next run, not 0.5.
  auto& copy = engine.scene()->instantiate(*rider);
  auto* copySpine = copy.transform().find("Hips/Spine");
  ASSERT_NE(copySpine, nullptr);
  run(0.25f);
  EXPECT_FLOAT_EQ(copySpine->localPosition().x, 0.5f);
  EXPECT_FLOAT_EQ(spineX(), 0.5f);
  // Stops the copy alone: its spine keeps the last pose while the original goes on to 0.75.
  copy.getComponent<engine::Animation>()->stop();
  run(0.25f);
  EXPECT_FLOAT_EQ(spineX(), 0.75f);
  EXPECT_FLOAT_EQ(copySpine->localPosition().x, 0.5f);
}

}  // namespace
