// Clip events call public steps by name on the animated object's components, once per
// crossing, and a chain of real-time clips can run the game while it is paused.
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/core/audience.h"

namespace {

using engine::StepValue;
using engine::WrapMode;
using test::AnimFixture;
using test::slide;

using EventsTest = AnimFixture;
using Log = std::vector<std::string>;

TEST_F(EventsTest, OnceClipFiresEachEventOnceWithItsValue) {
  auto clip = slide("wave", 1.f, WrapMode::Once);
  clip->addEvent(1.f, "say", StepValue{std::string("end")})
      .addEvent(0.f, "say", StepValue{std::string("start")})
      .addEvent(0.5f, "mark")
      .addEvent(0.5f, "noSuchStep");  // nobody has it: nothing happens
  anim->addClip(clip);
  anim->crossFade("wave", 0.25f);  // fading in from weight 0 still counts
  run(2.f);
  EXPECT_EQ(events, (Log{"start", "mark", "end"}));
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(EventsTest, LoopsFireEveryLapAndBackwardsCrossingsCount) {
  auto clip = slide("spin", 1.f, WrapMode::Loop);
  clip->addEvent(0.25f, "mark");
  anim->addClip(clip);
  anim->play("spin");
  run(3.f);
  EXPECT_EQ(events.size(), 3u);
  anim->state("spin")->setSpeed(-1.f);
  run(1.f);  // back over 0.25 once
  EXPECT_EQ(events.size(), 4u);
  anim->state("spin")->setSpeed(0.f);
  anim->state("spin")->setNormalizedTime(0.1f);  // a jump crosses nothing
  run(1.f);
  EXPECT_EQ(events.size(), 4u);
}

// A player marked for it leaves its transforms alone while nobody watches the run, and
// only then: its clock, its end and its events are the same either way.
TEST_F(EventsTest, AnUnwatchedRunSkipsOnlyThePoseOfPlayersThatAskIt) {
  struct Case {
    const char* name;
    bool cull;
    bool audience;  // an Audience service is there at all
    bool watching;
    bool posed;
  };
  const Case cases[] = {{"no audience", true, false, false, true},
                        {"watched", true, true, true, true},
                        {"unwatched", true, true, false, false},
                        {"unwatched, not asked", false, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Audience audience{c.watching};
    engine.services().provide<engine::Audience>(c.audience ? &audience : nullptr);
    engine.loadSceneNow("test");
    events.clear();
    auto clip = slide("wave", 1.f, WrapMode::Once);
    clip->addEvent(0.5f, "mark");
    anim->addClip(clip);
    anim->setCullWhenUnwatched(c.cull);
    anim->play("wave");
    run(0.75f);
    EXPECT_EQ(spineX(), c.posed ? 0.75f : 0.f);
    EXPECT_EQ(events, Log{"mark"});
    EXPECT_FLOAT_EQ(anim->state("wave")->time(), 0.75f);
    run(0.5f);
    EXPECT_FALSE(anim->isPlaying());
    audience.watching = true;  // once watched, the pose follows the states again
    anim->play("wave");
    anim->state("wave")->setTime(0.25f);
    run(0.125f);
    EXPECT_EQ(spineX(), 0.375f);
    engine.services().provide<engine::Audience>(nullptr);
  }
}

// One step of the resume countdown: at the end of its clip it hides itself and shows
// the next; "GO" gives the game its time back.
class CountdownStep : public engine::ComponentOf<CountdownStep> {
 public:
  explicit CountdownStep(engine::GameObject* next) : next_(next) {}
  const engine::StepTable& steps() const override {
    static const engine::StepTable table =
        engine::StepTable::of<CountdownStep>().add("callOther", &CountdownStep::callOther);
    return table;
  }
  void callOther() {
    if (gameObject().name() == "GO") engine().time().setTimeScale(1.f);
    gameObject().setActive(false);
    if (next_) next_->setActive(true);
  }

 private:
  engine::GameObject* next_;
};

TEST_F(EventsTest, RealTimeCountdownChainRunsAtTimeScaleZeroEveryTime) {
  engine::GameObject* next = nullptr;
  engine::GameObject* first = nullptr;
  for (const char* name : {"GO", "1", "2", "3"}) {
    auto& step = engine.scene()->createObject(name);
    auto clip = std::make_shared<engine::AnimationClip>("count", 1.f, WrapMode::Once);
    clip->addEvent(1.f, "callOther");
    auto& player = step.addComponent<engine::Animation>();
    player.addClip(clip);
    player.setUseRealTime(true);
    player.setPlayAutomatically(true);
    step.addComponent<CountdownStep>(next);
    step.setActive(false);
    next = first = &step;
  }
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    engine.time().setTimeScale(0.f);
    first->setActive(true);
    run(3.875f);
    EXPECT_EQ(engine.time().timeScale(), 0.f);
    ASSERT_NE(engine.scene()->find("GO"), nullptr);
    run(0.125f);
    EXPECT_EQ(engine.time().timeScale(), 1.f);
    for (const char* name : {"GO", "1", "2", "3"}) EXPECT_EQ(engine.scene()->find(name), nullptr);
  }
}

}  // namespace
