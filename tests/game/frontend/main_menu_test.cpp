// The main menu: what its start reads, the volume bars, the dialogs and their back-key
// order, the steering marks, the mode buttons, quit, the store pages and the resets.
#include <cmath>

#include "engine/core/game_object.h"
#include "game/state/vocabulary.h"
#include "tests/game/frontend/menu_fixture.h"

namespace menu_test {
namespace {

namespace keys = game::keys;
namespace mode = game::mode;

// Exercises the main menu by calling its steps, by name or directly, and comparing panels, volume
// bars, store and clicks. Values that the menu reads at its start must be stored before
// openMenu(), so the table tests on volumes reload the scene for each row; the others load it once
// and carry its state along. Clicks are drained after loading, which leaves just those of the step
// under test.
class MainMenuTest : public MenuFixture {
 protected:
  MainMenuTest() { parts.login = false; }  // its set-up 1 s in would click too
  // Volumes already set up, so the menu audio's first run stays out of the way.
  void storeVolumes(float sounds, float music) {
    // The three go together: without the first-run mark the menu audio would set up volumes of its
    // own over these.
    game::set(*store, keys::once, game::kFirstRunDone);
    game::set(*store, keys::GameSounds, sounds);
    game::set(*store, keys::GameMusic, music);
  }
};

TEST_F(MainMenuTest, StartShowsTheStoredVolumesAndSteeringMode) {
  struct Row {
    float sounds, music;
    const char* steering;  // stored "BikeControl", null for none
    const char* soundBars;
    const char* musicBars;
    bool tilt;
    const char* steeringAfter;
  };
  // 0.26 is 2.6 segments and lights three, so the fraction is not simply dropped. A missing or
  // unknown steering mode ends as Tilt, on screen and in the store.
  const Row rows[] = {
      {0.3f, 1.f, "Buttons", "1110000000", "1111111111", false, "Buttons"},
      {0.f, 0.26f, "Tilt", "0000000000", "1110000000", true, "Tilt"},
      {0.5f, 0.5f, nullptr, "1111100000", "1111100000", true, "Tilt"},
      {0.5f, 0.5f, "Sideways", "1111100000", "1111100000", true, "Tilt"},
      // Damaged volumes read as 0, never past the ten segments.
      {7.f, -1.f, "Buttons", "0000000000", "0000000000", false, "Buttons"},
      {NAN, 0.1f, "Tilt", "0000000000", "1000000000", true, "Tilt"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.steering ? row.steering : "no steering");
    storeVolumes(row.sounds, row.music);
    // Written even when the row has none: the store outlives the reload, and the mode from the row
    // before would otherwise still be there.
    game::set(*store, keys::BikeControl, row.steering ? row.steering : "");
    // Must come before the load, as it is the menu's start that has to bring the time scale and
    // the master volume back to 1.
    engine.time().setTimeScale(0.f);  // as a race's pause leaves it
    audio.setMasterVolume(0.f);
    openMenu();
    // The volume panel is closed at this point; the pattern still works because it reads each
    // bar's own active flag.
    EXPECT_EQ(shownPattern(menu->soundBars), row.soundBars);
    EXPECT_EQ(shownPattern(menu->musicBars), row.musicBars);
    EXPECT_EQ(shown(menu->tiltGlow), row.tilt);
    EXPECT_EQ(shown(menu->buttonsGlow), !row.tilt);
    EXPECT_EQ(game::get(*store, keys::BikeControl), row.steeringAfter);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.f);
    EXPECT_FLOAT_EQ(audio.masterVolume(), 1.f);
    // Each row builds a new menu, and the shared instance must follow to the latest one.
    EXPECT_EQ(game::MainMenu::instance.get(), menu);
  }
}

TEST_F(MainMenuTest, VolumeStepsRedrawClickAndStore) {
  struct Row {
    const char* step;
    float before;
    float stored;
    const char* bars;  // the bar the step works on, afterwards
    std::vector<std::string> clicks;
  };
  // A step moves the volume by 0.1, one segment. At either end the value stays put and the refusal
  // click "no" is heard, except for the sound volume at 0.
  const Row rows[] = {
      {"soundInc", 0.3f, 0.4f, "1111000000", {"yes"}},
      {"soundInc", 1.f, 1.f, "1111111111", {"no"}},  // stored again
      {"soundDec", 0.3f, 0.2f, "1100000000", {"yes"}},
      {"soundDec", 0.f, 0.f, "0000000000", {}},  // silent at 0
      {"musicInc", 0.9f, 1.f, "1111111111", {"yes"}},
      {"musicInc", 1.f, 1.f, "1111111111", {"no"}},
      {"musicDec", 0.5f, 0.4f, "1111000000", {"yes"}},
      {"musicDec", 0.f, 0.f, "0000000000", {"no"}},  // music refuses aloud
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.step) + " from " + std::to_string(row.before));
    // The step's name decides which volume gets the starting value, and later which key and which
    // bar are checked.
    const bool sound = std::string_view(row.step).starts_with("sound");
    // The clicks sound at the click volume: keep it audible whatever the row changes.
    storeVolumes(sound ? row.before : 0.5f, sound ? 0.5f : row.before);
    openMenu();
    clicks();
    ASSERT_TRUE(menu->callStep(row.step));
    const auto& key = sound ? keys::GameSounds : keys::GameMusic;
    // Compared as floats with a tolerance, since steps of 0.1 are not exact in binary.
    EXPECT_FLOAT_EQ(game::get(*store, key), row.stored);
    EXPECT_EQ(shownPattern(sound ? menu->soundBars : menu->musicBars), row.bars);
    EXPECT_EQ(clicks(), row.clicks);
  }
}

TEST_F(MainMenuTest, DialogButtons) {
  struct Row {
    const char* step;
    // A pointer to member, so the table can name a panel without a menu object to hand; it is
    // applied to the loaded menu in the loop.
    engine::Weak<engine::GameObject> game::MainMenu::*panel;
    bool shownAfter;
    bool clicks;
  };
  using M = game::MainMenu;
  // The rows run on one menu, so each close row finds the panel its open row has just shown. The
  // quit dialog starts hidden, and its row checks that it stays so and that the button clicks.
  const Row rows[] = {
      {"soundDlgOpen", &M::soundPanel, true, true},
      {"soundDlgClose", &M::soundPanel, false, true},
      {"controlDlgOpen", &M::controlPanel, true, true},
      {"controlDlgClose", &M::controlPanel, false, true},
      {"helpOpen", &M::profilePanel, true, true},
      {"helpClose", &M::profilePanel, false, true},
      {"moreDlgShow", &M::morePanel, true, false},
      {"moreDlgClose", &M::morePanel, false, false},
      {"quitNo", &M::quitPanel, false, true},
  };
  storeVolumes(0.3f, 0.6f);
  openMenu();
  clicks();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    ASSERT_TRUE(menu->callStep(row.step));
    EXPECT_EQ(shown(menu->*row.panel), row.shownAfter);
    // clicks() also empties the record, so a silent row is not charged with the click of the row
    // before.
    EXPECT_EQ(clicks().size(), row.clicks ? 1u : 0u);
  }
  for (const char* clickOnly : {"driveAssistOpen", "driveAssistClose"}) {
    ASSERT_TRUE(menu->callStep(clickOnly));
    EXPECT_EQ(clicks(), std::vector<std::string>{"yes"}) << clickOnly;
  }
  // These steps can be called by name but make no sound.
  for (const char* nothing : {"share", "showNative", "hideNative"}) {
    ASSERT_TRUE(menu->callStep(nothing));
    EXPECT_TRUE(clicks().empty()) << nothing;
  }
  // Opening and closing the volume panel leaves the stored volumes as they were.
  EXPECT_FLOAT_EQ(game::get(*store, keys::GameSounds), 0.3f);
  EXPECT_FLOAT_EQ(game::get(*store, keys::GameMusic), 0.6f);
}

// The volumes stored after the menu started (the menu audio's first run) show when the
// volume panel opens.
TEST_F(MainMenuTest, TheVolumePanelShowsTheVolumesStoredNow) {
  storeVolumes(0.f, 0.f);
  openMenu();
  // Changed behind the menu's back: the bars were drawn at 0, so two lit segments below can only
  // come from a redraw when the panel opens.
  storeVolumes(0.2f, 0.2f);
  menu->soundDlgOpen();
  EXPECT_EQ(shownPattern(menu->soundBars), "1100000000");
  EXPECT_EQ(shownPattern(menu->musicBars), "1100000000");
}

TEST_F(MainMenuTest, BackKeyClosesTheTopDialogOrAsksToQuit) {
  storeVolumes(0.5f, 0.5f);
  openMenu();
  // Shown directly, not through the opening steps, which puts all four on view at once whatever
  // those steps do besides.
  for (auto* p : {&menu->profilePanel, &menu->morePanel, &menu->controlPanel, &menu->soundPanel})
    (*p)->setActive(true);
  clicks();
  // Help, more games, steering, volumes, then the quit dialog, which the next back closes
  // and the one after opens again.
  const char* expected[] = {"00111", "00011", "00001", "00000", "10000", "00000", "10000"};
  for (const char* pattern : expected) {
    back();
    EXPECT_EQ(shownPattern(std::array{menu->quitPanel, menu->profilePanel, menu->morePanel,
                                      menu->controlPanel, menu->soundPanel}),
              pattern);
    EXPECT_EQ(clicks(), std::vector<std::string>{"yes"}) << pattern;
  }
  // The quit dialog closes first, whatever else is open.
  menu->helpOpen();
  clicks();
  back();
  // The loop ended with the quit dialog open, so this press closes that one and leaves the help
  // just opened beneath it.
  EXPECT_TRUE(shown(menu->profilePanel));
  EXPECT_FALSE(shown(menu->quitPanel));
}

TEST_F(MainMenuTest, SteeringButtonsMarkAndStoreTheMode) {
  openMenu();
  clicks();
  // Buttons come first because a fresh save starts on tilt; in this order both presses change the
  // marks.
  menu->ButtonsSel();
  EXPECT_FALSE(shown(menu->tiltGlow));
  EXPECT_TRUE(shown(menu->buttonsGlow));
  EXPECT_EQ(game::get(*store, keys::BikeControl), game::steering::kButtons);
  menu->tiltSel();
  EXPECT_TRUE(shown(menu->tiltGlow));
  EXPECT_FALSE(shown(menu->buttonsGlow));
  EXPECT_EQ(game::get(*store, keys::BikeControl), game::steering::kTilt);
  EXPECT_EQ(clicks(), (std::vector<std::string>{"yes", "yes"}));
}

TEST_F(MainMenuTest, SettingsBarSlidesOutThenBack) {
  openMenu();
  clicks();
  menu->settingOpenClose();
  EXPECT_TRUE(settingBar->isPlaying("settingAppearAnim"));
  // No frame runs between the presses, so the 0.5 s opening clip has not ended; the hiding clip
  // has to replace it, not play beside it.
  menu->settingOpenClose();
  EXPECT_TRUE(settingBar->isPlaying("settingHideAnim"));
  EXPECT_FALSE(settingBar->isPlaying("settingAppearAnim"));
  menu->settingOpenClose();
  EXPECT_TRUE(settingBar->isPlaying("settingAppearAnim"));
  EXPECT_EQ(clicks().size(), 3u);
}

TEST_F(MainMenuTest, ModeButtonsStoreTheModeAndOpenTheTrackScreenOrTheAskPanel) {
  struct Row {
    const char* step;
    int champTrackNo;
    const char* series;
    std::string_view mode;
    bool asks;
  };
  // Championship asks while the track number is 1 to 4, and not at 0, 5 or a negative number.
  // Knock-out asks when its series is marked "continue". The first three rows have both under way
  // and still go straight to the tracks, since those modes have no series to resume.
  const Row rows[] = {
      {"testRide", 2, "continue", mode::kTestRide, false},
      {"quickRace", 2, "continue", mode::kQuickRace, false},
      {"timeTrial", 2, "continue", mode::kTimeAttack, false},
      {"championShip", 0, "", mode::kChampionShip, false},
      {"championShip", 1, "", mode::kChampionShip, true},
      {"championShip", 4, "", mode::kChampionShip, true},
      {"championShip", 5, "", mode::kChampionShip, false},
      {"championShip", -2, "", mode::kChampionShip, false},  // damaged: none under way
      {"knockOut", 2, "continue", mode::kKnockOut, true},
      {"knockOut", 0, "reset", mode::kKnockOut, false},
      {"knockOut", 0, "", mode::kKnockOut, false},
  };
  openMenu();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.step) + " " + std::to_string(row.champTrackNo) + " " + row.series);
    // The scene is loaded once for the table, and the row before left the tracks or the ask panel
    // on view, so the menu is brought back by hand.
    panels->activeMenu();
    panels->askPanel->setActive(false);  // as its own buttons leave it
    clicks();
    game::set(*store, keys::champTrackNo, row.champTrackNo);
    game::set(*store, keys::isKnockOut, row.series);
    ASSERT_TRUE(menu->callStep(row.step));
    EXPECT_EQ(game::get(*store, keys::ModeSel), row.mode);
    EXPECT_EQ(shown(panels->askPanel), row.asks);
    // One or the other opens, not both; the menu is hidden in either case.
    EXPECT_EQ(shown(panels->lodtracksPanel), !row.asks);
    EXPECT_FALSE(shown(panels->mainMenu));
    EXPECT_EQ(clicks(), std::vector<std::string>{"yes"});
  }
}

TEST_F(MainMenuTest, QuitAndTheStorePages) {
  openMenu();
  clicks();
  menu->RateUsBtn();
  EXPECT_EQ(clicks(), std::vector<std::string>{"yes"});
  menu->tryIt();
  EXPECT_TRUE(clicks().empty());
  // The opener keeps the order of the calls: the rating page first, then the maker's page.
  EXPECT_EQ(urls.opened, (std::vector<std::string>{"https://example.org/spindrift",
                                                   "https://example.org/maker"}));
  // Only web addresses reach the opener.
  menu->storePageUrl = "file:///etc/passwd";
  menu->moreGamesUrl = "";
  menu->RateUsBtn();
  menu->tryIt();
  // Still the two from before: a file address and an empty one are dropped without being recorded.
  EXPECT_EQ(urls.opened.size(), 2u);
  // Checked before quitYes(), so the request seen afterwards can only be its doing.
  EXPECT_FALSE(engine.quitRequested());
  menu->quitYes();
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(MainMenuTest, ResetsEndTheSeriesSilently) {
  openMenu();
  clicks();
  // Each opponent is marked as knocked out first, so that the loop after the reset shows every
  // mark cleared and not merely unset.
  for (std::string_view rider : game::kOpponentNames)
    game::set(*store, game::knockOutMarkKey(rider), game::knockout_mark::kKnockOut);
  game::set(*store, keys::isKnockOut, game::series::kContinue);
  game::set(*store, keys::champTrackNo, 3);
  menu->resetKnockout();
  for (std::string_view rider : game::kOpponentNames)
    EXPECT_EQ(game::get(*store, game::knockOutMarkKey(rider)), game::knockout_mark::kNothing);
  EXPECT_EQ(game::get(*store, keys::isKnockOut), game::series::kReset);
  // The two series are independent: ending the knock-out leaves the championship at track 3, and
  // only resetChampionShip() takes it to 0.
  EXPECT_EQ(game::get(*store, keys::champTrackNo), 3);
  menu->resetChampionShip();
  EXPECT_EQ(game::get(*store, keys::champTrackNo), 0);
  EXPECT_TRUE(clicks().empty());
}

TEST_F(MainMenuTest, AgeTextFollowsTheStoreEveryFrameAndReadsNAWhenNoneIsStored) {
  openMenu();
  frames(1);
  EXPECT_EQ(textOf(menu->ageText), "N/A");  // a fresh save, before the profile's set-up
  game::set(*store, keys::playerAge, "17");
  // The text is refreshed by the menu's frame and not by the store, so a frame has to pass between
  // the write and the check.
  frames(1);
  EXPECT_EQ(textOf(menu->ageText), "17");
  // An age stored as empty reads the same as one that was not stored.
  game::set(*store, keys::playerAge, "");
  frames(1);
  EXPECT_EQ(textOf(menu->ageText), "N/A");
}

}  // namespace
}  // namespace menu_test
