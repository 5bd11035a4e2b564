// A first run through the front end, driven as a tester drives it through the automation
// protocol: the splash, the menu, the profile dialog that opens by itself, a typed name,
// a quick race set up on the third track and on to the rider garage. The saved game is
// checked at every step.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/automation/automation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/state/menu_requests.h"
#include "tests/scenario/journey_fixture.h"

namespace {

class MenuJourney : public scenario::Journey {};

TEST_F(MenuJourney, FirstRunFromTheSplashToTheRiderGarage) {
  ASSERT_TRUE(engine.loadSceneNow("Splash"));
  seconds(1.9f);
  EXPECT_EQ(engine.scene()->name(), "Splash") << "the splash stays its two seconds";
  seconds(0.2f);
  ASSERT_EQ(engine.scene()->name(), "MainMenu");
  EXPECT_FALSE(shown("loginDlg"));
  EXPECT_EQ(storedString("once"), "done") << "the first-run volumes are set";
  EXPECT_FLOAT_EQ(store->getFloat("GameMusic", -1.f), 0.2f);
  EXPECT_FLOAT_EQ(store->getFloat("GameSounds", -1.f), 0.2f);

  // One second into the menu the profile dialog opens by itself, showing the defaults.
  seconds(1.05f);
  ASSERT_TRUE(shown("loginDlg"));
  EXPECT_EQ(storedString("login"), "done");
  EXPECT_EQ(storedString("playerNamee"), "Guest");
  EXPECT_EQ(storedString("countryNamee"), "America");
  EXPECT_EQ(storedString("playerAge"), "N/A");
  EXPECT_EQ(text("playerName"), "Guest");

  // The name field has the typing at once, and the menu behind is out of reach.
  json focus = send({{"cmd", "focus"}});
  EXPECT_EQ(focus["object"], "Name");
  EXPECT_TRUE(focus["editing"].get<bool>());
  for (const auto& path : focus["focusables"])
    EXPECT_NE(path.get<std::string>().find("loginDlg"), std::string::npos) << path;
  EXPECT_EQ(send({{"cmd", "type"}, {"text", "Marina V\u00e9lez"}})["text"], "Marina V\u00e9lez");
  EXPECT_EQ(storedString("playerNamee"), "Guest") << "kept only once confirmed";
  send({{"cmd", "key"}, {"name", "return"}});
  EXPECT_EQ(storedString("playerNamee"), "Marina V\u00e9lez");
  EXPECT_EQ(text("playerNameAtMenu"), "Marina V\u00e9lez");
  click("crossBtn");
  EXPECT_FALSE(shown("loginDlg"));

  click("quickRace");
  EXPECT_EQ(storedString("ModeSel"), "Quick Race");
  ASSERT_TRUE(shown("lodtracksPanel"));
  EXPECT_FALSE(shown("mainMenu"));
  EXPECT_EQ(text("lapsText"), "1");
  EXPECT_EQ(text("oppText"), "9");
  EXPECT_EQ(storedInt("Laps"), 1);
  EXPECT_EQ(storedInt("Opponents"), 9);
  EXPECT_EQ(storedString("DifficultySel"), "Easy");
  EXPECT_EQ(storedString("Tracks"), "First");
  EXPECT_TRUE(shown("track1"));
  EXPECT_FALSE(shown("trackPrevFtn"));

  click("trackNextFtn");
  EXPECT_EQ(storedString("Tracks"), "Second");
  click("trackNextFtn");
  EXPECT_EQ(storedString("Tracks"), "Three");
  EXPECT_TRUE(shown("track3"));
  EXPECT_FALSE(shown("track1") || shown("track2"));
  EXPECT_TRUE(shown("trackPrevFtn"));

  click("playbtnFtn");
  EXPECT_TRUE(shown("garagePlayer"));
  EXPECT_TRUE(shown("garageObjs"));
  EXPECT_FALSE(shown("lodtracksPanel") || shown("mainMenu"));
  EXPECT_FALSE(object("backImg")->getComponent<engine::UiImage>()->enabled())
      << "the garage shows its turntable unshaded";
  // Everything chosen is still in the saved game.
  EXPECT_EQ(storedString("ModeSel"), "Quick Race");
  EXPECT_EQ(storedString("Tracks"), "Three");
  EXPECT_EQ(storedInt("Laps"), 1);
  EXPECT_EQ(storedInt("Opponents"), 9);
  EXPECT_EQ(storedString("playerNamee"), "Marina V\u00e9lez");
}

// The back key closes the top dialog, else asks to quit; the quit button asks the same.
TEST_F(MenuJourney, BackKeyAndQuitButtonAskBeforeLeaving) {
  store->setString("login", "done");
  ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
  seconds(1.2f);
  click("settingOpenClose");
  seconds(0.5f);
  click("helpOpen");
  back();
  EXPECT_FALSE(shown("profilePanel"));
  EXPECT_FALSE(shown("quitPanel")) << "one press does one thing";
  back();
  EXPECT_TRUE(shown("quitPanel"));
  click("quitNo");
  click("quitBtn");
  EXPECT_TRUE(shown("quitPanel"));
  click("quitYes");
  EXPECT_TRUE(engine.quitRequested());
}

// Without a finger: Tab walks the focus to a mode, the gamepad's A picks it, and the back
// key comes back from the track screen to the main menu.
TEST_F(MenuJourney, KeysAndGamepadReachTheTrackScreenAndBack) {
  store->setString("login", "done");
  ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
  seconds(1.2f);
  std::string at;
  for (int i = 0; i < 20 && at != "quickRace"; ++i) {
    send({{"cmd", "key"}, {"name", "tab"}});
    const json focus = send({{"cmd", "focus"}});
    at = focus["object"].is_null() ? "" : focus["object"].get<std::string>();
  }
  ASSERT_EQ(at, "quickRace") << "Tab never reached the mode";
  send({{"cmd", "key"}, {"name", "gamepad a"}, {"device", "gamepad"}});
  send({{"cmd", "frames"}, {"n", 2}});  // the click on A's release, then the focus moves
  EXPECT_EQ(storedString("ModeSel"), "Quick Race");
  ASSERT_TRUE(shown("lodtracksPanel"));
  const json focus = send({{"cmd", "focus"}});
  EXPECT_TRUE(focus["shown"].get<bool>());
  EXPECT_NE(focus["path"].get<std::string>().find("lodtracksPanel"), std::string::npos)
      << "the focus follows onto the track screen";
  back();
  EXPECT_TRUE(shown("mainMenu"));
  EXPECT_FALSE(shown("lodtracksPanel"));
  EXPECT_FALSE(shown("quitPanel")) << "the back key that left the track screen asks nothing";
}

// The game's loading scene shows the loading screen and leads into the menu after 2 s.
TEST_F(MenuJourney, TheLoadingSceneLeadsIntoTheMenu) {
  ASSERT_TRUE(engine.loadSceneNow("Loading"));
  EXPECT_EQ(text("LoadingText"), "Loading...");
  seconds(1.9f);
  EXPECT_EQ(engine.scene()->name(), "Loading");
  seconds(0.2f);
  EXPECT_EQ(engine.scene()->name(), "MainMenu");
}

// Back from a race the menu opens on the track screen, running again after the race's
// stopped time; the back key leads to the main menu.
TEST_F(MenuJourney, AfterARaceTheMenuOpensOnTheTrackScreen) {
  store->setString("login", "done");
  store->setString("ModeSel", "Time Attack");
  engine.time().setTimeScale(0.f);
  game::menu_requests::isLodtracksShow = true;
  ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
  send({{"cmd", "frames"}, {"n", 1}});
  EXPECT_FALSE(game::menu_requests::isLodtracksShow) << "the request is taken once";
  EXPECT_EQ(engine.time().timeScale(), 1.f);
  ASSERT_TRUE(shown("lodtracksPanel"));
  EXPECT_FALSE(shown("mainMenu"));
  EXPECT_EQ(text("lapsText"), "5");
  back();
  EXPECT_TRUE(shown("mainMenu"));
  EXPECT_FALSE(shown("quitPanel"));
}

}  // namespace
