// Scenes: loading at the end of the frame, what a load discards and keeps, weak
// instance handles, find, copy from a template and messages by name.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "recorder.h"

namespace {

using test::Journal;
using test::Recorder;

// A controller of the kind the game keeps a static `instance` of.
struct Controller : engine::ComponentOf<Controller> {
  static inline engine::Weak<Controller> instance;
  static inline int processWideCounter = 0;
  void onStart() override {
    instance = this;
    ++processWideCounter;
  }
};

struct SceneTest : ::testing::Test {
  Journal journal;  // outlives the engine, whose scene still writes to it at the end
  engine::Engine engine;

  void SetUp() override {
    engine.scenes().add("first", [this](engine::Scene& s) {
      auto& root = s.createObject("root");
      root.setTag("Player");
      root.addComponent<Recorder>(&journal, "first");
      root.addComponent<Controller>();
      auto& hidden = s.createObject("hidden", &root);
      hidden.setActive(false);
      hidden.setTag("Player");
    });
    engine.scenes().add("second", [](engine::Scene& s) { s.createObject("other"); });
  }
};

TEST_F(SceneTest, RegistryKnowsNamesAndBuildIndices) {
  EXPECT_EQ(engine.scenes().find("second")->buildIndex, 1);
  EXPECT_EQ(engine.scenes().find(0)->name, "first");
  EXPECT_EQ(engine.scenes().find("nope"), nullptr);
  EXPECT_FALSE(engine.loadScene("nope"));
  EXPECT_FALSE(engine.loadScene(7));
}

TEST_F(SceneTest, LoadTakesEffectAtTheEndOfTheFrameAndDiscardsEverything) {
  engine.loadSceneNow("first");
  engine.frame(0.02f);
  ASSERT_TRUE(Controller::instance);
  const int countBefore = Controller::processWideCounter;

  ASSERT_TRUE(engine.loadScene("second"));
  EXPECT_EQ(engine.scene()->name(), "first");  // still the old scene this frame
  journal.clear();
  engine.frame(0.001f);
  EXPECT_EQ(engine.scene()->name(), "second");
  EXPECT_EQ(engine.scene()->buildIndex(), 1);
  EXPECT_EQ(engine.scene()->find("root"), nullptr);
  // The old scene's components were told, and the weak instance reads empty.
  EXPECT_EQ(journal, (Journal{"first:update", "first:late", "first:disable", "first:destroy"}));
  EXPECT_FALSE(Controller::instance);
  // Process-wide statics survive the load.
  EXPECT_EQ(Controller::processWideCounter, countBefore);
}

TEST_F(SceneTest, ReloadByBuildIndexStartsAfresh) {
  engine.loadSceneNow("first");
  engine.advance(1.f);
  EXPECT_GT(engine.time().timeSinceSceneLoaded(), 0.9);
  engine.loadScene(engine.scene()->buildIndex());
  engine.frame(0.02f);
  EXPECT_EQ(engine.scene()->name(), "first");
  EXPECT_DOUBLE_EQ(engine.time().timeSinceSceneLoaded(), 0.0);
}

TEST_F(SceneTest, FindSeesActiveObjectsOnly) {
  engine.loadSceneNow("first");
  engine::Scene& s = *engine.scene();
  EXPECT_NE(s.find("root"), nullptr);
  EXPECT_EQ(s.find("hidden"), nullptr);
  EXPECT_EQ(s.findAllWithTag("Player").size(), 1u);
  // The transform still finds hidden children by name.
  EXPECT_NE(s.find("root")->transform().find("hidden"), nullptr);
}

TEST_F(SceneTest, CopyFromTemplateClonesTreeAndRemapsReferences) {
  engine.loadSceneNow("first");
  engine::Scene& s = *engine.scene();
  engine::GameObject& root = *s.find("root");
  Recorder& original = *root.getComponent<Recorder>();
  original.partner = &s.find("root")->transform().child(0).gameObject();
  engine::GameObject* outside = &s.createObject("outside");

  journal.clear();
  engine::GameObject& copy = s.instantiate(root);
  EXPECT_EQ(journal, (Journal{"first:create", "first:enable"}));  // hooks of the copy
  ASSERT_EQ(copy.transform().childCount(), 1);
  EXPECT_FALSE(copy.transform().child(0).gameObject().activeSelf());
  Recorder& twin = *copy.getComponent<Recorder>();
  EXPECT_NE(&twin, &original);
  EXPECT_EQ(twin.partner, &copy.transform().child(0).gameObject());

  original.partner = outside;  // references out of the tree are kept
  EXPECT_EQ(s.instantiate(root).getComponent<Recorder>()->partner, outside);
}

// Lookups are kept between calls, so every change to an object's components must show
// in the very next one: an add, a removal queued this frame, the removal itself.
TEST_F(SceneTest, ComponentLookupsFollowEveryChangeToTheObject) {
  engine.loadSceneNow("first");
  engine::Scene& s = *engine.scene();
  engine::GameObject& root = *s.find("root");
  engine::GameObject& other = s.createObject("other");
  for (int i = 0; i < 3; ++i) {  // more than once, so the kept answers are the ones read
    EXPECT_EQ(other.getComponent<Controller>(), nullptr);
    EXPECT_NE(root.getComponent<Recorder>(), nullptr);
    EXPECT_EQ(root.getComponent<engine::Component>(), root.getComponent<Recorder>());
  }
  Controller& first = other.addComponent<Controller>();
  EXPECT_EQ(other.getComponent<Controller>(), &first);
  Controller& second = other.addComponent<Controller>();
  EXPECT_EQ(other.getComponent<Controller>(), &first);  // the first one still answers
  s.destroy(first);
  EXPECT_EQ(other.getComponent<Controller>(), &second);  // queued: already left out
  engine.frame(0.01f);
  EXPECT_EQ(other.getComponent<Controller>(), &second);
  s.destroy(other);
  EXPECT_EQ(other.getComponent<Controller>(), nullptr);
  EXPECT_NE(root.getComponent<Controller>(), nullptr);
}

TEST_F(SceneTest, MessagesByNameReachTheObjectAndEverythingBelowIt) {
  engine.scenes().add("tree", [this](engine::Scene& s) {
    auto& top = s.createObject("top");
    top.addComponent<Recorder>(&journal, "top");
    auto& mid = s.createObject("mid", &top);
    mid.addComponent<Recorder>(&journal, "mid");
    auto& off = s.createObject("off", &mid);
    off.addComponent<Recorder>(&journal, "off");
    off.setActive(false);
  });
  engine.loadSceneNow("tree");
  journal.clear();
  engine::GameObject& top = *engine.scene()->find("top");
  EXPECT_TRUE(top.broadcastMessage("say", std::string("hi")));
  EXPECT_EQ(journal, (Journal{"top:say hi", "mid:say hi"}));
  journal.clear();
  EXPECT_TRUE(engine.sendMessage("mid", "count", 3));
  EXPECT_EQ(journal, (Journal{"mid:count 3"}));
  EXPECT_FALSE(engine.sendMessage("mid", "noSuchStep"));
  EXPECT_FALSE(engine.sendMessage("nobody", "ping"));
}

}  // namespace
