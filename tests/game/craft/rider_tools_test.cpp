// The two small helpers: the lean-clip bench piece and the showroom turntable.
#include <gtest/gtest.h>

#include "content/prefabs/rider_clips.h"
#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "game/craft/anim_test.h"
#include "game/craft/rider_clip_names.h"
#include "game/craft/rotate_bike.h"

namespace {

namespace clips = game::clips;

// Builds a small scene with one object that carries the rider's clips and the helper under test,
// then drives it by frames of a chosen length. The lean bench is fed an axis value and read
// through its clip states; the turntable is read through the object's rotation.
struct Tools : ::testing::Test {
  engine::Engine engine;
  engine::Input input;
  engine::GameObject* object = nullptr;
  Tools() { engine.services().provide<engine::Input>(&input); }
  template <class T>
  T& build() {
    T* made = nullptr;
    engine.scenes().add("tools", [&](engine::Scene& s) {
      object = &s.createObject("Rider");
      auto& anim = object->addComponent<engine::Animation>();
      for (const engine::ClipPtr& clip : content::buildRiderClips()) anim.addClip(clip);
      made = &object->addComponent<T>();
      // Only the bench is given the animation here; for the turntable this branch is discarded at
      // compile time, so its type needs no such field.
      if constexpr (std::is_same_v<T, game::animTest>) made->myAnim = &anim;
    });
    engine.loadSceneNow("tools");
    return *made;
  }
};

// The axis in tenths, halves to even; the left lean follows the right one's new time.
TEST_F(Tools, AnimTestPosesTheButtonLeansFromTheAxis) {
  const struct {
    float axis;
    // An axis of 0.25 is 2.5 tenths, which rounds to 2, and the right lean lands on 0.02; 0.35 is
    // 3.5 tenths, which rounds to 4 and gives 0.04. The left time is -1.9 times the right one in
    // both cases.
    float right, left;  // lean times after one frame of 0.1 s
  } cases[] = {{0.25f, 0.02f, -0.038f}, {0.35f, 0.04f, -0.076f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.axis);
    game::animTest& bench = build<game::animTest>();
    input.setAxisImmediate("Horizontal", c.axis);
    engine.frame(0.1f);
    EXPECT_EQ(bench.tilt1, 1.f);
    EXPECT_NEAR(bench.leanRight->time(), c.right, 1e-5f);
    EXPECT_NEAR(bench.leanLeft->time(), c.left, 1e-5f);
    EXPECT_EQ(bench.leanRight->layer(), 10);
    EXPECT_EQ(bench.leanLeft->blendMode(), engine::BlendMode::Additive);
    EXPECT_TRUE(bench.leanLeft->enabled());
    EXPECT_TRUE(bench.myAnim->isPlaying(clips::kSlowRun));
  }
}

TEST_F(Tools, TurntableTurnsTwoDegreesAFrameWhateverTheFrameTime) {
  build<game::rotateBike>();
  for (float dt : {0.01f, 0.05f, 0.2f}) engine.frame(dt);
  // Three frames of -2 degrees make -6, read back as 354. The unequal frame times would show up
  // here if the turn depended on them.
  EXPECT_NEAR(object->transform().eulerAngles().y, 354.f, 1e-3f);
}

}  // namespace
