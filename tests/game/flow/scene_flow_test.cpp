// What each runner does around a load: the loading screen before a scene builds, the start
// scene's data made at launch.
#include "game/flow/scene_flow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::flow::Runner;

TEST(SceneFlow, EachRunnerShowsTheLoadingScreenAndWarmsUpAsItsRulesSay) {
  struct Row {
    Runner runner;
    const char* requested;
    bool loadingScreen;
    bool warmUp;
    bool loadingScreenAtStart;  // before it as the scene the game starts in
  };
  const Row rows[] = {
      {Runner::kWindow, "MainMenu", true, false, true},
      {Runner::kWindow, "GamePlay 3", true, true, true},
      {Runner::kWindow, "Splash", true, false, false},
      {Runner::kWindowScripted, "MainMenu", true, false, true},
      {Runner::kWindowScripted, "GamePlay 3", true, true, true},
      {Runner::kWindowScripted, "Splash", true, false, false},
      {Runner::kHeadless, "MainMenu", false, false, false},
      {Runner::kHeadless, "GamePlay 3", false, false, false},
      {Runner::kHeadless, "Splash", false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.requested) + " in runner " +
                 std::to_string(static_cast<int>(row.runner)));
    EXPECT_EQ(game::flow::loadingScreenBefore(row.runner), row.loadingScreen);
    EXPECT_EQ(game::flow::warmsUpAtLaunch(row.requested, row.runner), row.warmUp);
    EXPECT_EQ(game::flow::loadingScreenBefore(row.runner, row.requested), row.loadingScreenAtStart);
  }
}

TEST(SceneFlow, EveryRaceSceneWarmsUpInTheWindowAndNoMenuDoes) {
  for (const char* race : {"GamePlay", "GamePlay 1", "GamePlay 2", "GamePlay 3", "GamePlay 4"})
    EXPECT_TRUE(game::flow::warmsUpAtLaunch(race, Runner::kWindow)) << race;
  for (const char* other : {"Splash", "MainMenu", "store", "Selection", "Loading", ""})
    EXPECT_FALSE(game::flow::warmsUpAtLaunch(other, Runner::kWindow)) << other;
}

}  // namespace
