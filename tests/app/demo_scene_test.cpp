// The demo scene as the game registers it: its ride button stores a Test Ride on the first
// track, as the track screen would, and the race scene is built.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_runtime.h"
#include "content/scenes/demo_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/water_surface.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/craft/bike_control.h"
#include "game/state/keys.h"

namespace {

namespace fs = std::filesystem;

// Each test builds a headless GameRuntime over a temporary save directory, opens the saved game,
// loads the demo scene and looks its objects up by name or type. The second test also clicks the
// ride button, then reads the outcome from the save store and from the scene that has taken the
// demo's place. The runtime is a local of the test, so it is gone before TearDown removes the
// directory it was using. The directory's name holds only the process id, so tests in one process
// share the path and rely on that removal.
struct DemoSceneTest : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("spindrift-demo-" + std::to_string(::getpid()));
  void TearDown() override { fs::remove_all(dir); }
  app::Options options() {
    app::Options o;
    o.headless = true;
    o.saveDir = dir;
    return o;
  }
};

TEST_F(DemoSceneTest, ShowsWaterATitleAndTheRideButton) {
  app::GameRuntime runtime(options());
  runtime.openSavedGame();
  // Stops the test on failure, because the next line dereferences the scene.
  ASSERT_TRUE(runtime.engine().loadSceneNow(content::kDemoSceneName));
  engine::Scene& scene = *runtime.engine().scene();
  EXPECT_NE(scene.findObjectOfType<engine::WaterSurface>(), nullptr);
  const engine::GameObject* title = scene.find(content::kDemoTitleName);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getComponent<engine::UiText>()->text(), "SPINDRIFT");
  EXPECT_NE(scene.find(content::kDemoRideButtonName), nullptr);
}

TEST_F(DemoSceneTest, RideButtonStartsATestRideOnTheFirstTrack) {
  app::GameRuntime runtime(options());
  runtime.openSavedGame();
  engine::SaveStore& store = *runtime.store();
  // What an earlier quick race left behind must not come along.
  game::set(store, game::keys::ModeSel, "Quick Race");
  // The leftovers differ from what is expected below: 7 opponents must become 0 and "Quick Race"
  // must become "Test Ride", so untouched values cannot pass.
  game::set(store, game::keys::Opponents, 7);
  runtime.engine().loadSceneNow(content::kDemoSceneName);
  auto* ride = runtime.engine()
                   .scene()
                   ->find(content::kDemoRideButtonName)
                   ->getComponent<engine::UiButton>();
  ASSERT_NE(ride, nullptr);
  runtime.engine().frame(1.f / 60.f);
  EXPECT_TRUE(ride->click()) << ride->refusal();
  // The result of the click is looked for after a further frame. The scene is then fetched again,
  // and ride, which belonged to the demo scene, is not used any more.
  runtime.engine().frame(1.f / 60.f);

  EXPECT_EQ(runtime.engine().scene()->name(), "GamePlay");
  EXPECT_EQ(game::get(store, game::keys::ModeSel), "Test Ride");
  EXPECT_EQ(game::get(store, game::keys::Tracks), "First");
  EXPECT_EQ(game::get(store, game::keys::Opponents), 0);
  EXPECT_EQ(game::get(store, game::keys::DifficultySel), "Easy");
  EXPECT_EQ(game::get(store, game::keys::Laps), 1) << "the ride has laps to count";
  EXPECT_EQ(game::get(store, game::keys::playerNamee), "Guest");
  const engine::GameObject* player = runtime.engine().scene()->findWithTag("Player");
  ASSERT_NE(player, nullptr) << "the player's craft is in the race";
  EXPECT_NE(player->getComponent<game::BikeControl>(), nullptr);
}

}  // namespace
