// The order the engine calls component hooks in, and what it skips while a component
// is disabled or its object hidden.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "recorder.h"

namespace {

using test::Journal;
using test::Recorder;

// Each test builds a small scene of recorders, drives the engine frame by frame with chosen
// lengths, and compares the whole journal, so a missing, extra or misplaced hook fails it. The
// loader registers the builder, loads at once instead of at the end of a frame, and hands back the
// first recorder it finds. Tests usually empty the journal after loading, because create and
// enable are written during the load and would otherwise lead the expected list.
struct LifecycleTest : ::testing::Test {
  Journal journal;  // outlives the engine, whose scene still writes to it at the end
  engine::Engine engine;

  // Registers a scene and loads it; the first recorder in it, if any.
  Recorder* loadWith(std::function<void(engine::Scene&, Journal&)> build) {
    // The builder is copied into the stored function because the registry keeps it after this call
    // returns, when the parameter is gone. The journal is reached through the fixture.
    engine.scenes().add("test", [&, build](engine::Scene& s) { build(s, journal); });
    engine.loadSceneNow("test");
    return engine.scene()->findObjectOfType<Recorder>();
  }
};

TEST_F(LifecycleTest, HooksRunInContractOrder) {
  loadWith(
      [](engine::Scene& s, Journal& j) { s.createObject("a").addComponent<Recorder>(&j, "a"); });
  EXPECT_EQ(journal, (Journal{"a:create", "a:enable"}));
  journal.clear();
  engine.frame(0.02f);  // exactly one fixed step
  // Start is held back from the load to the first frame, where it comes before the fixed step.
  EXPECT_EQ(journal, (Journal{"a:start", "a:fixed", "a:update", "a:late"}));
}

TEST_F(LifecycleTest, ExecutionOrderBeatsCreationOrder) {
  loadWith([](engine::Scene& s, Journal& j) {
    // Created in the order 10, -5, 0, so creation order cannot give the expected result by
    // accident.
    s.createObject("late").addComponent<Recorder>(&j, "late", 10);
    s.createObject("early").addComponent<Recorder>(&j, "early", -5);
    s.createObject("plain").addComponent<Recorder>(&j, "plain");
  });
  journal.clear();
  engine.frame(0.001f);  // no fixed step
  // Sorted as -5, 0, 10 within each phase, and a phase finishes for all three components before
  // the next begins.
  EXPECT_EQ(journal,
            (Journal{"early:start", "plain:start", "late:start", "early:update", "plain:update",
                     "late:update", "early:late", "plain:late", "late:late"}));
}

TEST_F(LifecycleTest, NothingRunsWhileDisabledOrHidden) {
  Recorder& r = *loadWith([](engine::Scene& s, Journal& j) {
    auto& parent = s.createObject("parent");
    s.createObject("child", &parent).addComponent<Recorder>(&j, "c");
  });
  // Uses up the one-time start, so it cannot turn up in the lists below.
  engine.frame(0.02f);
  journal.clear();

  r.setEnabled(false);
  engine.frame(0.02f);
  // A live recorder would have added fixed, update and late for this 0.02 s frame.
  EXPECT_EQ(journal, (Journal{"c:disable"}));

  r.setEnabled(true);
  journal.clear();
  engine.scene()->find("parent")->setActive(false);  // hides the child too
  engine.frame(0.02f);
  EXPECT_EQ(journal, (Journal{"c:disable"}));
  EXPECT_FALSE(r.isLive());

  journal.clear();
  // By-name lookup skips inactive objects, so the hidden parent is fetched from the object list,
  // where it was created first. Enable then arrives inside setActive, with no frame in between.
  engine.scene()->objects().front()->setActive(true);
  EXPECT_EQ(journal, (Journal{"c:enable"}));
}

TEST_F(LifecycleTest, DisabledComponentStartsWhenFirstEnabled) {
  Recorder& r = *loadWith([](engine::Scene& s, Journal& j) {
    s.createObject("a").addComponent<Recorder>(&j, "a").setEnabled(false);
  });
  EXPECT_EQ(journal, (Journal{"a:create"}));  // created though disabled
  engine.frame(0.02f);
  EXPECT_EQ(journal.size(), 1u);
  journal.clear();
  r.setEnabled(true);
  engine.frame(0.001f);
  // Enable is written by setEnabled itself, start waits for the frame, and create is not repeated.
  EXPECT_EQ(journal, (Journal{"a:enable", "a:start", "a:update", "a:late"}));
}

TEST_F(LifecycleTest, HiddenObjectIsCreatedWhenFirstShown) {
  loadWith([](engine::Scene& s, Journal& j) {
    auto& o = s.createObject("a");
    o.addComponent<Recorder>(&j, "a");
    o.setActive(false);
  });
  // Hiding the object holds back even create, unlike disabling the component, which still gets it.
  EXPECT_TRUE(journal.empty());
  engine.scene()->objects().front()->setActive(true);
  EXPECT_EQ(journal, (Journal{"a:create", "a:enable"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
  Recorder& r = *loadWith(
      [](engine::Scene& s, Journal& j) { s.createObject("a").addComponent<Recorder>(&j, "a"); });
  engine.advance(1.f, 0.01f);  // 100 frames, 50 fixed steps
  EXPECT_EQ(r.fixedSteps, 50);
  EXPECT_EQ(r.updates, 100);

  engine.time().setTimeScale(0.f);
  engine.advance(1.f, 0.01f);
  EXPECT_EQ(r.fixedSteps, 50);  // none while the time scale is 0
  EXPECT_EQ(r.updates, 200);    // frames still run
  EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.f);

  engine.time().setTimeScale(0.5f);
  engine.advance(1.f, 0.01f);
  // One second at half speed is 0.5 s of scaled time, or 25 steps of 0.02 s on top of the 50.
  EXPECT_EQ(r.fixedSteps, 75);
}

TEST_F(LifecycleTest, LongFrameIsCapped) {
  Recorder& r = *loadWith(
      [](engine::Scene& s, Journal& j) { s.createObject("a").addComponent<Recorder>(&j, "a"); });
  engine.frame(5.f);  // a stall: counts as a third of a second
  EXPECT_NEAR(engine.time().deltaTime(), 1.f / 3.f, 1e-6);
  // A third of a second holds 16.67 steps of 0.02 s, and only the whole ones run.
  EXPECT_EQ(r.fixedSteps, 16);
}

TEST_F(LifecycleTest, ComponentAddedMidFrameWaitsForItsStart) {
  struct Spawner : engine::ComponentOf<Spawner> {
    Journal* j = nullptr;
    void frameStep() override {
      // The flag limits this to one new recorder, however many frames run.
      if (!done) gameObject().addComponent<Recorder>(j, "new");
      done = true;
    }
    bool done = false;
  };
  loadWith(
      [](engine::Scene& s, Journal& j) { s.createObject("a").addComponent<Spawner>().j = &j; });
  engine.frame(0.001f);
  // Create and enable come at once from addComponent. The update phase is already under way, so
  // the newcomer gets no update this frame, but it is started before its first late step.
  EXPECT_EQ(journal, (Journal{"new:create", "new:enable", "new:start", "new:late"}));
}

TEST_F(LifecycleTest, RemovalAtEndOfFrameRunsDisableThenDestroy) {
  loadWith([](engine::Scene& s, Journal& j) {
    auto& parent = s.createObject("parent");
    parent.addComponent<Recorder>(&j, "p");
    s.createObject("child", &parent).addComponent<Recorder>(&j, "c");
  });
  engine.frame(0.001f);
  journal.clear();
  engine::GameObject* parent = engine.scene()->find("parent");
  engine::Weak<engine::GameObject> child(engine.scene()->find("child"));
  // Only queues the removal; the weak handle below still reads as set.
  engine.scene()->destroy(*parent);
  EXPECT_TRUE(child);  // still there until the frame ends
  engine.frame(0.001f);
  // No update or late appears, so a queued object sits out its last frame. Both disables come
  // before the first destroy, parent ahead of child each time.
  EXPECT_EQ(journal, (Journal{"p:disable", "c:disable", "p:destroy", "c:destroy"}));
  EXPECT_FALSE(child);
  EXPECT_EQ(engine.scene()->find("child"), nullptr);
}

}  // namespace
