// The "Selection" scene's selector: its start, the laps, opponents, difficulty and mode
// steps, the two pages, and the race it loads. It stays silent even beside menu audio.
#include "game/frontend/sel_controller.h"
#include "engine/core/game_object.h"
#include "game/state/vocabulary.h"
#include "tests/game/frontend/menu_fixture.h"

namespace menu_test {
namespace {

namespace keys = game::keys;
namespace mode = game::mode;

// Builds the selection scene by hand and drives its selector as the buttons would, then compares
// three views of each choice: the text on screen, the stored key and the objects left visible.
// open() loads the scene, which runs build() and points sel at the new component. The tests then
// call steps directly or by name through callStep(). Loading again replaces the selector, so a
// pointer or count taken from an earlier open() no longer applies. The store belongs to the
// fixture and carries its values from one load to the next within a test.
class Selector : public MenuFixture {
 protected:
  // The builder is only registered here and runs on each later load, so sel stays null until the
  // first open().
  Selector() {
    builders["Selection"] = [this](engine::Scene& s) { build(s); };
    game::set(*store, keys::once, game::kFirstRunDone);
    game::set(*store, keys::GameSounds, 0.5f);
  }
  // A failed ASSERT_TRUE leaves only this helper, and the calling test goes on. The result of
  // clicks() is dropped here; the tests assert on a later call, made after their steps.
  void open() {
    ASSERT_TRUE(engine.loadSceneNow("Selection"));
    frames(1);
    clicks();
  }
  std::string secondPage() const {
    // Gives one character per object, 1 for shown and 0 for hidden, in the order listed. The mode
    // page reads "0001001": only modePanel and NextBtn are on. Changing this order means rewriting
    // the patterns in the page table.
    return shownPattern(std::array{sel->LapsPanel, sel->diffPanel, sel->OppPanel, sel->modePanel,
                                   sel->playBtn, sel->BackBtn, sel->NextBtn});
  }

  game::selController* sel = nullptr;

 private:
  void build(engine::Scene& s) {
    engine::GameObject& root = s.createObject("Selection");
    sel = &root.addComponent<game::selController>();
    auto object = [&](const char* name, bool shown) {
      engine::GameObject& o = s.createObject(name, &root);
      o.setActive(shown);
      return &o;
    };
    auto text = [&](const char* name) {
      return &s.createObject(name, &root).addComponent<engine::UiText>();
    };
    sel->laps_plus = object("laps_plus", true);
    // An arrow starts hidden where its value opens at the lower end: 1 lap and "Easy". Opponents
    // and mode open with room on both sides, so both their arrows are on.
    sel->laps_minus = object("laps_minus", false);
    sel->opp_plus = object("opp_plus", true);
    sel->opp_minus = object("opp_minus", true);
    sel->diff_plus = object("diff_plus", true);
    sel->diff_minus = object("diff_minus", false);
    sel->mode_plus = object("mode_plus", true);
    sel->mode_minus = object("mode_minus", true);
    // These starting states form the first page, the same one backToMode() has to restore.
    sel->LapsPanel = object("LapsPanel", false);
    sel->diffPanel = object("diffPanel", false);
    sel->OppPanel = object("OppPanel", false);
    sel->modePanel = object("modePanel", true);
    sel->playBtn = object("playBtn", false);
    sel->BackBtn = object("BackBtn", false);
    sel->NextBtn = object("NextBtn", true);
    sel->lapsText = text("lapsText");
    sel->difficultyText = text("difficultyText");
    sel->modeText = text("modeText");
    sel->oppText = text("oppText");
    // Menu audio beside it, to show the selector never clicks.
    engine::GameObject& audioRoot = s.createObject("MenuAudio");
    audioRoot.addComponent<engine::AudioSource>();
    auto& setter = audioRoot.addComponent<game::GameMusicSetter>();
    setter.audioSound = &audioRoot.addComponent<engine::AudioSource>();
    setter.buttonClick1 = engine::AudioClip::make("yes", 1, 8000, std::vector<float>(400, 0.1f));
  }
};

TEST_F(Selector, StartShowsAndStoresTheOpeningChoices) {
  // KnockOut is stored before the scene starts, yet "Quick Race" is expected afterwards: the start
  // overwrites an earlier choice instead of resuming it.
  game::set(*store, keys::ModeSel, mode::kKnockOut);
  open();
  EXPECT_EQ(textOf(sel->lapsText), "1");
  EXPECT_EQ(textOf(sel->oppText), "9");
  EXPECT_EQ(textOf(sel->difficultyText), "Easy");
  EXPECT_EQ(textOf(sel->modeText), "Quick Race");
  EXPECT_EQ(game::get(*store, keys::Laps), 1);
  EXPECT_EQ(game::get(*store, keys::Opponents), 9);
  EXPECT_EQ(game::get(*store, keys::DifficultySel), "Easy");
  EXPECT_EQ(game::get(*store, keys::ModeSel), "Quick Race");
  EXPECT_EQ(store->pendingWrites(), 0u);
}

TEST_F(Selector, DifficultyAndModeWalkTheirListsAndStopAtTheEnds) {
  open();
  struct Row {
    const char* step;
    const char* text;
    const char* arrows;  // plus, minus
  };
  const Row difficulty[] = {
      {"difficultyPlus", "Medium", "11"}, {"difficultyPlus", "Hard", "01"},
      {"difficultyPlus", "Hard", "01"},   {"difficultyMinus", "Medium", "11"},
      {"difficultyMinus", "Easy", "10"},  {"difficultyMinus", "Easy", "10"},
  };
  // The rows are one continuous walk, so each expects the state the row before left behind. Adding
  // or moving a row shifts the ones after it.
  for (const Row& row : difficulty) {
    SCOPED_TRACE(std::string(row.step) + " to " + row.text);
    // The step is called even when its arrow is hidden, so the stop at "Hard" or "Easy" has to
    // come from the step itself.
    ASSERT_TRUE(sel->callStep(row.step));
    EXPECT_EQ(textOf(sel->difficultyText), row.text);
    EXPECT_EQ(game::get(*store, keys::DifficultySel), row.text);
    EXPECT_EQ(shownPattern(std::array{sel->diff_plus, sel->diff_minus}), row.arrows);
    EXPECT_EQ(store->pendingWrites(), 0u);
  }
  // The mode opens on "Quick Race", in the middle of the walk.
  const Row modes[] = {
      {"modeMinus", "Time Attack", "11"},  {"modeMinus", "Test Ride", "10"},
      {"modeMinus", "Test Ride", "10"},    {"modePlus", "Time Attack", "11"},
      {"modePlus", "Quick Race", "11"},    {"modePlus", "ChampionShip", "11"},
      {"modePlus", "KnockOut", "01"},      {"modePlus", "KnockOut", "01"},
      {"modeMinus", "ChampionShip", "11"},
  };
  // From "Quick Race" two minus presses reach "Test Ride" and the third stays there. Four plus
  // presses then climb to "KnockOut", the fifth changes nothing, and one minus returns to
  // "ChampionShip".
  for (const Row& row : modes) {
    SCOPED_TRACE(std::string(row.step) + " to " + row.text);
    ASSERT_TRUE(sel->callStep(row.step));
    EXPECT_EQ(textOf(sel->modeText), row.text);
    EXPECT_EQ(game::get(*store, keys::ModeSel), row.text);
    EXPECT_EQ(shownPattern(std::array{sel->mode_plus, sel->mode_minus}), row.arrows);
  }
  EXPECT_TRUE(clicks().empty());
}

TEST_F(Selector, CountsStepWithinTheirBoundsSilently) {
  open();
  // From 9 the presses give 10, 11, 11, 11: the last two meet the upper bound.
  for (int i = 0; i < 4; ++i) sel->OppPlus();
  EXPECT_EQ(textOf(sel->oppText), "11");
  EXPECT_EQ(game::get(*store, keys::Opponents), 11);
  EXPECT_FALSE(shown(sel->opp_plus));
  // Starting at 1, nine presses reach 10 and three more are ignored. The twelve minus presses
  // below mirror this down to 1.
  for (int i = 0; i < 12; ++i) sel->lapsPlus();
  EXPECT_EQ(textOf(sel->lapsText), "10");
  EXPECT_FALSE(shown(sel->laps_plus));
  EXPECT_TRUE(shown(sel->laps_minus));
  for (int i = 0; i < 12; ++i) sel->lapsMinus();
  EXPECT_EQ(textOf(sel->lapsText), "1");
  EXPECT_EQ(game::get(*store, keys::Laps), 1);
  EXPECT_FALSE(shown(sel->laps_minus));
  EXPECT_EQ(store->pendingWrites(), 0u);
  EXPECT_TRUE(clicks().empty());
}

TEST_F(Selector, NextPageFollowsTheStoredModeAndBackReturns) {
  struct Row {
    std::string_view mode;
    const char* page;  // laps, difficulty, opponents, mode, play, back, next
    int opponents;
  };
  // Test Ride stores 0 opponents and ChampionShip 11, both with the opponents panel hidden. The
  // other modes keep the 9 stored at the start. An unknown mode such as "Sprint" opens no panel,
  // only play and back.
  const Row rows[] = {
      {mode::kTestRide, "1000110", 0},      {mode::kTimeAttack, "1110110", 9},
      {mode::kQuickRace, "1110110", 9},     {mode::kKnockOut, "1110110", 9},
      {mode::kChampionShip, "1100110", 11}, {"Sprint", "0000110", 9},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.mode));
    // Reopening per row puts the stored opponents back to 9, so the 0 from Test Ride does not leak
    // into the next row.
    open();
    // The mode is written straight to the store while the text still says "Quick Race", so the
    // page has to follow the stored key.
    game::set(*store, keys::ModeSel, row.mode);
    sel->nextAfterMode();
    EXPECT_EQ(secondPage(), row.page);
    EXPECT_EQ(game::get(*store, keys::Opponents), row.opponents);
    EXPECT_EQ(textOf(sel->oppText), "9");  // the count on screen is not changed
    sel->backToMode();
    EXPECT_EQ(secondPage(), "0001001");
  }
}

TEST_F(Selector, PlayLoadsTheFirstRaceScene) {
  open();
  ASSERT_TRUE(sel->callStep("LoadGamePlay"));
  // The new scene is looked for only after a frame has run, not straight after the step.
  frames(1);
  EXPECT_EQ(engine.scene()->name(), "GamePlay");
}

}  // namespace
}  // namespace menu_test
