// The runtime's wiring: host calls and host messages, the saved game across scene loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/game_runtime.h"
#include "app/save_notice.h"
#include "engine/core/scene.h"
#include "game/host/call_android_util.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the garage, which takes the host's video-reward message by name.
struct RewardTaker : engine::ComponentOf<RewardTaker> {
  // Empty until the step runs, so a message that does not arrive fails the comparison with "100
  // coins".
  std::string got;
  const engine::StepTable& steps() const override {
    // The table is returned by reference, so it has to outlive the call. Being static, it is built
    // on the first call and shared by all RewardTaker objects.
    static const engine::StepTable t =
        engine::StepTable::of<RewardTaker>().add("OnWatchVideo", &RewardTaker::OnWatchVideo);
    return t;
  }
  void OnWatchVideo(const std::string& text) { got = text; }
};

struct RuntimeTest : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("spindrift-runtime-" + std::to_string(::getpid()));
  void TearDown() override { fs::remove_all(dir); }
  app::Options options() {
    app::Options o;
    o.headless = o.automation = true;
    o.saveDir = o.configDir = dir;
    return o;
  }
};

TEST_F(RuntimeTest, HostMessagesReachTheNamedObjectsStep) {
  app::GameRuntime runtime(options());
  // The scene must be registered under its name before loadSceneNow asks for it.
  runtime.engine().scenes().add("garage", [](engine::Scene& s) {
    s.createObject("CarSelection").addComponent<RewardTaker>();
  });
  runtime.openSavedGame();
  runtime.engine().loadSceneNow("garage");
  // The fields are the object's name, the step's name and the text. They have to match the names
  // given to createObject and to the step table, and the result is read after one frame has run.
  runtime.host().postMessage({"CarSelection", "OnWatchVideo", "100 coins"});
  runtime.engine().frame(1.f / 60.f);
  EXPECT_EQ(runtime.engine().scene()->findObjectOfType<RewardTaker>()->got, "100 coins");
}

TEST_F(RuntimeTest, GameCallsReachTheRecordingHostOfAnAutomationRun) {
  app::GameRuntime runtime(options());
  // The call goes through a global instance and is not handed the runtime, so the runtime has to
  // be constructed first.
  game::CallAndroidUtil::GetInstance().CallAndroid("chaping");
  ASSERT_NE(runtime.recordingHost(), nullptr);
  EXPECT_EQ(runtime.recordingHost()->countCalls("chaping"), 1);
}

// A save folder that cannot be made: one warning in the log, the line on screen while
// nothing is saved, and the game goes on.
TEST_F(RuntimeTest, ProgressNotBeingSavedIsSaidOnceInTheLogAndShownOnScreen) {
  fs::create_directories(dir);
  std::ofstream(dir / "blocker") << "a file where the save folder should be";
  app::Options o = options();
  o.saveDir = dir / "blocker" / "spindrift";
  app::GameRuntime runtime(o);
  runtime.openSavedGame();
  runtime.store()->setInt("TotalCash", 700);
  runtime.engine().loadSceneNow("MainMenu");
  runtime.engine().loadSceneNow("MainMenu");
  int warnings = 0;
  for (const auto& line : runtime.engine().log().takeNew())
    warnings += line.find("not being saved") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  EXPECT_FALSE(runtime.failed());
  const auto shown = app::saveNoticeItem(runtime.store(), 1280, 720);
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->text, "Progress is not being saved");
  EXPECT_GT(shown->corners[0].y, 600.f);

  fs::remove(dir / "blocker");
  EXPECT_TRUE(runtime.store()->flush());
  EXPECT_FALSE(app::saveNoticeItem(runtime.store(), 1280, 720).has_value());
}

TEST_F(RuntimeTest, SavedGameIsOnDiskAfterASceneLoad) {
  {
    // The inner block destroys this runtime before a second one opens the same directory, so the
    // value read at the end has come through the saved files.
    app::GameRuntime runtime(options());
    runtime.openSavedGame();
    runtime.store()->setString("ModeSel", "Quick Race");
    runtime.engine().loadSceneNow("MainMenu");
    // Killed here, nothing more would be lost: the load flushed.
    EXPECT_EQ(runtime.store()->pendingWrites(), 0u);
  }
  app::GameRuntime again(options());
  again.openSavedGame();
  EXPECT_EQ(again.store()->getString("ModeSel"), "Quick Race");
}

}  // namespace
