// The splash and loading scenes each lead into the menu 2 s after they start, on game
// time.
#include "game/frontend/timed_menu_load.h"
#include "engine/core/game_object.h"
#include "tests/game/frontend/menu_fixture.h"

namespace menu_test {
namespace {

using TimedMenuLoad = MenuFixture;

TEST_F(TimedMenuLoad, SplashAndLoadingSceneLoadTheMenuAfterTwoSeconds) {
  builders["Splash"] = [](engine::Scene& s) {
    s.createObject("splash").addComponent<game::splashManager>();
  };
  builders["Loading"] = [](engine::Scene& s) {
    s.createObject("loading").addComponent<game::LoadMenu>();
  };
  parts.login = false;
  for (const char* scene : {"Splash", "Loading"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(engine.loadSceneNow(scene));
    run(1.95f);
    EXPECT_EQ(engine.scene()->name(), scene);
    // Scheduled on game time: a stopped clock holds the scene.
    engine.time().setTimeScale(0.f);
    run(1.f);
    EXPECT_EQ(engine.scene()->name(), scene);
    engine.time().setTimeScale(1.f);
    run(0.1f);
    EXPECT_EQ(engine.scene()->name(), "MainMenu");
  }
}

}  // namespace
}  // namespace menu_test
