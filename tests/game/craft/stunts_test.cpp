// Swipe stunts: what counts as a swipe, a stunt in the air (hull clip, slow motion for one
// game second, nitro bar refilled) and a swipe on the water throwing the rider off.
#include <gtest/gtest.h>

#include "engine/ui/screen.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/facts/object_names.h"
#include "game/race/game_controller.h"
#include "rider_fixture.h"

namespace {

using game::SwipeDirection;

// Checks the swipe rule first on bare points, then through the whole chain: finger input, the
// stunts component, and its effect on the craft, the clock, the nitro bar and the rider. The same
// gesture ends differently by where the craft is, as a stunt in the air and a fall on the water.
// Scene tests set the screen height, the lift or the rest time before building, since the build or
// the first frame uses them.
TEST(SwipeDirection, LongerAxisPastTheThresholdDecides) {
  const struct {
    engine::Vec2 move;
    std::optional<SwipeDirection> direction;
  } cases[] = {
      {{108.f, 0.f}, std::nullopt},  // exactly the threshold is a tap
      {{0.f, -108.f}, std::nullopt},
      {{109.f, 20.f}, SwipeDirection::kRight},
      {{-109.f, 50.f}, SwipeDirection::kLeft},
      {{30.f, 109.f}, SwipeDirection::kUp},
      {{-30.f, -109.f}, SwipeDirection::kDown},
      {{150.f, 150.f}, SwipeDirection::kUp},  // a tie counts as vertical
      {{150.f, -150.f}, SwipeDirection::kDown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.move.x << ", " << c.move.y);
    // The start point is arbitrary; the expected direction depends on the move alone.
    const engine::Vec2 from{400.f, 300.f};
    EXPECT_EQ(game::swipeDirection(from, from + c.move, 108.f), c.direction);
  }
}

struct Stunts : test::RiderFixture {
  engine::UiImage* bar = nullptr;
  engine::Screen screen;

  // Provided in the constructor, so the screen is there before any scene is built.
  Stunts() { engine.services().provide<engine::Screen>(&screen); }

  // The race flow's nitro bar, as the craft reads it.
  void withNitroBar(float fill) {
    alsoBuild = [this, fill](engine::Scene& s) {
      auto& race =
          s.createObject(game::object_name::kController).addComponent<game::GameController>();
      engine::GameObject& o = s.createObject("NitroBar");
      bar = &o.addComponent<engine::UiImage>();
      bar->setFillAmount(fill);
      race.nitroBar = &o;
    };
    buildRider();
  }
  float timeScale() { return engine.time().timeScale(); }
  // Frames of 1/50 s real time until `gameSeconds` of scaled time have passed.
  void gameSeconds(float s) {
    const double end = engine.time().timeSinceSceneLoaded() + s;
    while (engine.time().timeSinceSceneLoaded() < end - 1e-6) steps(1);
  }
};

TEST_F(Stunts, ThresholdIsFifteenPercentOfTheScreenInWholePixels) {
  screen.height = 1001;  // 150.15 px: whole pixels make it 150
  buildRider();
  steps(1);
  EXPECT_EQ(stunts->dragDistance, 150.f);
  // A move of exactly 150 px is still a tap; 151 below is the first whole pixel that counts as a
  // swipe.
  swipe({500.f, 300.f}, {650.f, 300.f});
  EXPECT_TRUE(logged("Tap"));
  EXPECT_FALSE(bike().crash);
  swipe({500.f, 300.f}, {651.f, 300.f});
  EXPECT_TRUE(logged("Right Swipe"));
}

TEST_F(Stunts, AirSwipePlaysAHullStuntInSlowMotionAndRefillsTheNitro) {
  const struct {
    engine::Vec2 move;
    const char* line;
    const char* clip;
  } cases[] = {
      {{300.f, 0.f}, "Right Swipe", "stunt"},
      {{-300.f, 0.f}, "Left Swipe", "stunt3"},
      {{0.f, 300.f}, "Up Swipe", "stunt1"},
      {{0.f, -300.f}, "Down Swipe", "stunt2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Started 8 up, the craft is still falling after two steps, which the stunt needs.
    lift = 8.f;
    withNitroBar(0.2f);
    steps(2);
    ASSERT_FALSE(bike().grounded);
    swipe({600.f, 300.f}, engine::Vec2(600.f, 300.f) + c.move);
    EXPECT_TRUE(logged(c.line));
    EXPECT_TRUE(rider.hullClips->isPlaying(c.clip));
    EXPECT_FLOAT_EQ(timeScale(), game::DoStunts::kSlowMotion);
    EXPECT_FALSE(bike().crash) << "a stunt in the air keeps the rider on";

    // From 0.2 the bar lacks 0.8, so at one bar a second 0.9 s fills it while the slow motion
    // still runs.
    gameSeconds(0.9f);
    EXPECT_FLOAT_EQ(timeScale(), game::DoStunts::kSlowMotion);
    EXPECT_NEAR(bar->fillAmount(), 1.f, 0.01f) << "refilled at one bar a game second";
    // Together 1.05 game seconds, just past the one second of slow motion.
    gameSeconds(0.15f);
    EXPECT_FLOAT_EQ(timeScale(), 1.f);
    EXPECT_FALSE(stunts->nitro) << "the craft takes the refill once the bar is full";
  }
}

// Keyboard and gamepad players get the same four stunts from one key, in turn, each
// with its name on screen; on the water the key does nothing (no throw-off by a key).
TEST_F(Stunts, StuntKeyPlaysTheSwipesStuntsInTurnInTheAirOnly) {
  engine::UiText* name = nullptr;
  alsoBuild = [&](engine::Scene& s) {
    engine::GameObject& o = s.createObject("stuntName");
    name = &o.addComponent<engine::UiText>();
  };
  lift = 70.f;  // high enough for four stunts, low enough to land without a bounce
  buildRider();
  stunts->stuntKeys = {"f", "gamepad x"};
  stunts->stuntLabel = name;
  steps(2);
  ASSERT_FALSE(bike().grounded);
  const struct {
    const char* key;
    const char* clip;
    const char* shown;
  } turns[] = {{"f", "stunt", "BARREL ROLL"},
               {"gamepad x", "stunt1", "BACKFLIP"},
               {"f", "stunt3", "REVERSE ROLL"},
               {"f", "stunt2", "NOSE DIVE"}};
  for (const auto& t : turns) {
    SCOPED_TRACE(t.clip);
    stunts->nitro = false;
    input.pressKey(t.key);
    steps(1);
    input.releaseKey(t.key);
    EXPECT_TRUE(rider.hullClips->isPlaying(t.clip));
    EXPECT_TRUE(stunts->nitro) << "fills the nitro bar like a swipe";
    EXPECT_TRUE(name->gameObject().activeSelf());
    EXPECT_EQ(name->text(), t.shown);
    gameSeconds(0.2f);
    ASSERT_FALSE(bike().grounded);
  }
  gameSeconds(1.6f);
  EXPECT_FALSE(name->gameObject().activeSelf()) << "the name goes once the stunt is done";
  EXPECT_FLOAT_EQ(timeScale(), 1.f);

  secondsUntil([this] { return bike().grounded; }, 10.f);
  steps(2);
  stunts->nitro = false;
  input.pressKey("f");
  steps(1);
  EXPECT_FALSE(stunts->nitro);
  EXPECT_FALSE(bike().crash) << "a key on the water throws nobody off";
  EXPECT_FALSE(name->gameObject().activeSelf());
}

TEST_F(Stunts, SwipeOnTheWaterThrowsTheRiderOff) {
  riderOptions.restTime = 1.f;
  buildRider();
  secondsUntil([this] { return bike().grounded; }, 2.f);
  steps(5);
  // A head-on hit needs a speed above 50 to throw the rider; a swipe on the water needs none.
  ASSERT_LT(bike().speed, 1.f) << "at a standstill, all the same";
  swipe({600.f, 300.f}, {600.f, 50.f});
  EXPECT_TRUE(logged("Down Swipe"));
  EXPECT_FLOAT_EQ(timeScale(), 1.f);
  EXPECT_TRUE(bike().crash);
  EXPECT_EQ(seat().state(), game::RiderState::kOff);
  EXPECT_TRUE(rider.ragdoll->activeSelf());
  EXPECT_FALSE(rider.rider->activeSelf());
  // No impact: the figures stay on the craft.
  EXPECT_EQ(rider.ragdoll->transform().parent(), &mount().transform());
  EXPECT_EQ(rider.rider->transform().parent(), &mount().transform());
  // The ragdoll's bodies are loose even though it keeps the mount as its parent.
  EXPECT_FALSE(ragdollPelvis().isKinematic());
  // Just past the rest time of 1 s, so the rider is seated again.
  seconds(1.1f);
  EXPECT_TRUE(riderOn());
}

TEST_F(Stunts, TwoFingersMakeNoGesture) {
  lift = 8.f;
  buildRider();
  steps(2);
  // Finger 1 stays down while finger 0 makes a move that alone would be a right swipe, so neither
  // a swipe nor a tap is logged.
  input.touchBegin(1, {100.f, 100.f});
  swipe({600.f, 300.f}, {900.f, 300.f});
  EXPECT_FALSE(logged("Right Swipe"));
  EXPECT_FALSE(logged("Tap"));
  EXPECT_FLOAT_EQ(timeScale(), 1.f);
}

}  // namespace
