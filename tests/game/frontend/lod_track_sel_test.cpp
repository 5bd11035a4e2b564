// The track screen: what each mode offers, the difficulty marks and the first-opening
// store, the track arrows, the laps and opponents steps, play and the back key.
#include "engine/core/game_object.h"
#include "game/state/vocabulary.h"
#include "tests/game/frontend/menu_fixture.h"

namespace menu_test {
namespace {

namespace keys = game::keys;
namespace mode = game::mode;

// Drives the track screen in a headless menu: openFor() stores a mode, loads the scene, shows the
// panel and drains the clicks heard so far. The tests then call the screen's steps and compare the
// store, the texts and short patterns of 0s and 1s that tell which objects are active. The store
// lasts for the whole test and so outlives a reload, while the widgets are built afresh by each
// openFor(). Reading clicks() also empties the record, so a check counts from the previous
// reading.
class TrackScreen : public MenuFixture {
 protected:
  TrackScreen() {
    // The profile's set-up clicks 1 s after the load and would add to the counts here.
    parts.login = false;
    // With the first run marked as done and a click volume stored, the menu audio leaves the
    // volume alone and the clicks can be heard.
    game::set(*store, keys::once, game::kFirstRunDone);
    game::set(*store, keys::GameSounds, 0.5f);
  }
  // The menu, then the track screen for `m` as a mode button opens it.
  void openFor(std::string_view m) {
    // Stored before the panel is shown, because the screen sets itself up from the mode as it
    // opens.
    game::set(*store, keys::ModeSel, m);
    openMenu();
    panels->activeLodtracks();
    clicks();
  }
  // False for an empty reference and for an object without a button, so a true result needs both
  // to be there.
  static bool interactable(const engine::Weak<engine::GameObject>& o) {
    auto* b = o ? o->getComponent<engine::UiButton>() : nullptr;
    return b && b->interactable();
  }
  // Reads each object's own active flag, so a hidden parent does not turn a digit to 0.
  std::string panelsShown() const {
    return shownPattern(std::array{tracks->LapsPanel, tracks->diffPanel, tracks->OppPanel});
  }
  std::string marks() const {
    return shownPattern(std::array{tracks->easySelct, tracks->mediumSelct, tracks->hardSelct});
  }
  std::string previews() const {
    return shownPattern(
        std::array{tracks->track1, tracks->track2, tracks->track3, tracks->track4, tracks->track5});
  }
};

TEST_F(TrackScreen, EachModeSetsUpLapsOpponentsButtonsAndPanels) {
  struct Row {
    std::string_view mode;
    const char* laps;
    const char* opponents;
    bool lapsOn, diffOn, oppOn;
    const char* panels;  // laps, difficulty, opponents
    const char* marks;   // easy, medium, hard
  };
  const Row rows[] = {
      {mode::kTestRide, "1", "0", true, false, false, "100", "000"},
      {mode::kTimeAttack, "5", "9", false, false, true, "111", "100"},
      {mode::kQuickRace, "1", "9", true, true, true, "111", "100"},
      {mode::kChampionShip, "1", "9", true, true, true, "110", "100"},
      {mode::kKnockOut, "1", "9", true, true, true, "111", "100"},
      {"Sprint", "", "", true, true, true, "000", "100"},  // only the marks change
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.mode));
    // 7 matches no row's laps or opponents, so a 7 left behind means the mode wrote nothing.
    game::set(*store, keys::Laps, 7);
    game::set(*store, keys::Opponents, 7);
    // Reloads the scene for each row, so buttons switched off by one mode do not stay off for the
    // next.
    openFor(row.mode);
    EXPECT_EQ(textOf(tracks->lapsText), row.laps);
    EXPECT_EQ(textOf(tracks->oppText), row.opponents);
    // The unknown mode has empty strings in its row, on which std::stoi would throw; there the 7
    // must survive.
    if (*row.laps) {
      EXPECT_EQ(game::get(*store, keys::Laps), std::stoi(row.laps));
      EXPECT_EQ(game::get(*store, keys::Opponents), std::stoi(row.opponents));
    } else {
      EXPECT_EQ(game::get(*store, keys::Laps), 7);
    }
    EXPECT_EQ(interactable(tracks->laps_plus), row.lapsOn);
    EXPECT_EQ(interactable(tracks->laps_minus), row.lapsOn);  // hidden, and still set
    EXPECT_EQ(interactable(difficultyButtons[1]), row.diffOn);
    EXPECT_EQ(interactable(tracks->opp_minus), row.oppOn);
    EXPECT_EQ(panelsShown(), row.panels);
    EXPECT_EQ(marks(), row.marks);
    // The step buttons and previews keep what the scene gave them.
    EXPECT_EQ(shownPattern(std::array{tracks->laps_plus, tracks->laps_minus, tracks->opp_plus,
                                      tracks->opp_minus}),
              "1001");
    EXPECT_EQ(previews(), "10000");
  }
}

TEST_F(TrackScreen, MarksFollowTheStoreAndTheFirstOpeningStoresEasyAndTheFirstTrack) {
  game::set(*store, keys::DifficultySel, game::difficulty::kHard);
  game::set(*store, keys::Tracks, game::track::kFour);
  openFor(mode::kQuickRace);
  // The marks were drawn from the stored Hard before the first opening wrote Easy, so mark and
  // store differ at this point.
  EXPECT_EQ(marks(), "001");
  EXPECT_EQ(game::get(*store, keys::DifficultySel), game::difficulty::kEasy);
  EXPECT_EQ(game::get(*store, keys::Tracks), game::track::kFirst);
  // Later openings read the marks again and store nothing of their own.
  for (auto [stored, expected] : {std::pair{"Medium", "010"}, {"Hard", "001"}, {"Expert", "100"}}) {
    game::set(*store, keys::DifficultySel, stored);
    // Leaving first matters: the marks are read as the panel comes into view, and it is still in
    // view from the last opening.
    panels->activeMenu();
    panels->activeLodtracks();
    EXPECT_EQ(marks(), expected) << stored;
  }
  // An unknown value is marked as easy and also reads back as easy afterwards.
  EXPECT_EQ(game::get(*store, keys::DifficultySel), game::difficulty::kEasy);  // "Expert" read
}

TEST_F(TrackScreen, DifficultyButtonsStoreMarkAndClick) {
  openFor(mode::kQuickRace);
  struct Row {
    const char* step;
    std::string_view stored;
    const char* marks;
  };
  // Hard comes first because the screen opens with easy marked; in this order each press moves the
  // mark.
  for (const Row& row : {Row{"hardSel", "Hard", "001"}, Row{"mediumSel", "Medium", "010"},
                         Row{"easySel", "Easy", "100"}}) {
    ASSERT_TRUE(tracks->callStep(row.step));
    EXPECT_EQ(game::get(*store, keys::DifficultySel), row.stored);
    EXPECT_EQ(marks(), row.marks);
    EXPECT_EQ(clicks(), std::vector<std::string>{"yes"}) << row.step;
  }
}

TEST_F(TrackScreen, ArrowsWalkThePreviewsAndStopAtTheEnds) {
  openFor(mode::kQuickRace);
  struct Row {
    const char* step;
    const char* previews;
    bool next, prev;
    std::string_view stored;
  };
  // One continuous walk: a row starts from the preview the row before it left, so the rows cannot
  // be reordered.
  const Row rows[] = {
      {"trackPrevFtn", "10000", true, false, "First"},  // at the first: only the click
      {"trackNextFtn", "01000", true, true, "Second"},
      {"trackNextFtn", "00100", true, true, "Three"},
      {"trackNextFtn", "00010", true, true, "Four"},
      {"trackNextFtn", "00001", false, true, "Five"},
      {"trackNextFtn", "00001", false, true, "Five"},  // at the last: only the click
      {"trackPrevFtn", "00010", true, true, "Four"},
      {"trackPrevFtn", "00100", true, true, "Three"},
      {"trackPrevFtn", "01000", true, true, "Second"},
      {"trackPrevFtn", "10000", true, false, "First"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.step) + " to " + std::string(row.stored));
    // Called by name, so a step runs even while its arrow is hidden, as in the first row and at
    // the last track.
    ASSERT_TRUE(tracks->callStep(row.step));
    EXPECT_EQ(previews(), row.previews);
    EXPECT_EQ(shown(tracks->trackNext), row.next);
    EXPECT_EQ(shown(tracks->trackPrev), row.prev);
    EXPECT_EQ(game::get(*store, keys::Tracks), row.stored);
    EXPECT_EQ(clicks(), std::vector<std::string>{"yes"});
  }
  // No preview on view: nothing changes, and the arrows still click.
  tracks->track1->setActive(false);
  game::set(*store, keys::Tracks, "");
  tracks->trackNextFtn();
  tracks->trackPrevFtn();
  EXPECT_EQ(previews(), "00000");
  EXPECT_EQ(game::get(*store, keys::Tracks), "");
  EXPECT_EQ(clicks().size(), 2u);
}

TEST_F(TrackScreen, LapsStepUpToTenAndRestartFromTheModeWhenShownAgain) {
  openFor(mode::kQuickRace);
  // From 1, nine presses reach 10; the last three change nothing but still click, which gives the
  // 12 clicks counted below.
  for (int i = 0; i < 12; ++i) tracks->lapsPlus();
  EXPECT_EQ(textOf(tracks->lapsText), "10");
  EXPECT_EQ(game::get(*store, keys::Laps), 10);
  EXPECT_EQ(store->pendingWrites(), 0u);  // written out at once
  EXPECT_FALSE(shown(tracks->laps_plus));
  EXPECT_TRUE(shown(tracks->laps_minus));
  EXPECT_EQ(clicks().size(), 12u);
  // Away and back: one lap again, the buttons as they were left.
  panels->activeMenu();
  panels->activeLodtracks();
  EXPECT_EQ(textOf(tracks->lapsText), "1");
  EXPECT_FALSE(shown(tracks->laps_plus));
  EXPECT_TRUE(shown(tracks->laps_minus));
  // Minus at 1 changes nothing and still stores 1.
  game::set(*store, keys::Laps, 4);
  // The store says 4 while the screen shows 1. A step counted from the store would give 3, so the
  // 1 stored below shows that the screen's own number is what counts.
  tracks->lapsMinus();
  EXPECT_EQ(textOf(tracks->lapsText), "1");
  EXPECT_EQ(game::get(*store, keys::Laps), 1);
  EXPECT_TRUE(shown(tracks->laps_minus));
  // The one click is lapsMinus(); switching the panels makes none.
  EXPECT_EQ(clicks().size(), 1u);
}

TEST_F(TrackScreen, OpponentsStepBetweenOneAndNine) {
  openFor(mode::kTimeAttack);
  // Opponents open at 9, so eight presses reach 1 and two more only click. The ten OppPlus() calls
  // mirror this, for 20 clicks in all.
  for (int i = 0; i < 10; ++i) tracks->OppMinus();
  EXPECT_EQ(textOf(tracks->oppText), "1");
  EXPECT_EQ(game::get(*store, keys::Opponents), 1);
  EXPECT_FALSE(shown(tracks->opp_minus));
  EXPECT_TRUE(shown(tracks->opp_plus));
  for (int i = 0; i < 10; ++i) tracks->OppPlus();
  EXPECT_EQ(textOf(tracks->oppText), "9");
  EXPECT_EQ(game::get(*store, keys::Opponents), 9);
  EXPECT_FALSE(shown(tracks->opp_plus));
  EXPECT_TRUE(shown(tracks->opp_minus));
  EXPECT_EQ(clicks().size(), 20u);
}

TEST_F(TrackScreen, PlayGoesToTheRiderGarageAndBackToTheMenu) {
  openFor(mode::kQuickRace);
  tracks->playbtnFtn();
  EXPECT_TRUE(shown(panels->garagePlayer));
  EXPECT_FALSE(shown(panels->lodtracksPanel));
  EXPECT_EQ(clicks(), std::vector<std::string>{"yes"});
  panels->activeLodtracks();
  back();
  EXPECT_TRUE(shown(panels->mainMenu));
  EXPECT_FALSE(shown(panels->lodtracksPanel));
  EXPECT_FALSE(shown(menu->quitPanel));  // the menu was hidden when the key came
  // Unlike play, leaving by the back key is silent.
  EXPECT_TRUE(clicks().empty());
}

}  // namespace
}  // namespace menu_test
