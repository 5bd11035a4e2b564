// The ask panel: continue goes on to the rider garage, restart resets the series and
// opens the track screen; either way the panel closes. The mode buttons bring it up.
#include "engine/core/game_object.h"
#include "game/state/vocabulary.h"
#include "tests/game/frontend/menu_fixture.h"

namespace menu_test {
namespace {

namespace keys = game::keys;
namespace mode = game::mode;

class AskPanel : public MenuFixture {
 protected:
  AskPanel() { parts.login = false; }

  // A series under way, asked about from the menu.
  void askAbout(std::string_view m) {
    openMenu();
    game::set(*store, keys::ModeSel, m);
    game::set(*store, keys::champTrackNo, 3);
    game::set(*store, keys::isKnockOut, game::series::kContinue);
    game::set(*store, game::knockOutMarkKey("Stark"), game::knockout_mark::kKnockOut);
    panels->activeAskPanel();
  }
};

TEST_F(AskPanel, ContinueOpensTheRiderGarageForASeries) {
  struct Row {
    std::string_view mode;
    bool garage;
  };
  for (const Row& row :
       {Row{mode::kKnockOut, true}, Row{mode::kChampionShip, true}, Row{mode::kQuickRace, false}}) {
    SCOPED_TRACE(std::string(row.mode));
    askAbout(row.mode);
    ASSERT_TRUE(ask->callStep("continueBtnFtn"));
    EXPECT_EQ(shown(panels->garagePlayer), row.garage);
    EXPECT_FALSE(shown(panels->askPanel));
    // Continuing keeps the series as it stands.
    EXPECT_EQ(game::get(*store, keys::champTrackNo), 3);
    EXPECT_EQ(game::get(*store, keys::isKnockOut), game::series::kContinue);
  }
}

TEST_F(AskPanel, RestartResetsTheSeriesAndOpensTheTrackScreen) {
  struct Row {
    std::string_view mode;
    bool trackScreen;
    int champTrackNo;
    std::string_view series;
    std::string_view starkMark;
  };
  const Row rows[] = {
      {mode::kKnockOut, true, 3, game::series::kReset, game::knockout_mark::kNothing},
      {mode::kChampionShip, true, 0, game::series::kContinue, game::knockout_mark::kKnockOut},
      {mode::kTestRide, false, 3, game::series::kContinue, game::knockout_mark::kKnockOut},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.mode));
    askAbout(row.mode);
    ASSERT_TRUE(ask->callStep("restartBtnFtn"));
    EXPECT_EQ(shown(panels->lodtracksPanel), row.trackScreen);
    EXPECT_FALSE(shown(panels->askPanel));
    EXPECT_EQ(game::get(*store, keys::champTrackNo), row.champTrackNo);
    EXPECT_EQ(game::get(*store, keys::isKnockOut), row.series);
    EXPECT_EQ(game::get(*store, game::knockOutMarkKey("Stark")), row.starkMark);
  }
}

TEST_F(AskPanel, AChampionshipUnderWayIsAskedAboutThenRestarted) {
  game::set(*store, keys::champTrackNo, 2);
  openMenu();
  menu->championShip();
  ASSERT_TRUE(shown(panels->askPanel));
  ask->restartBtnFtn();
  EXPECT_TRUE(shown(panels->lodtracksPanel));
  EXPECT_EQ(game::get(*store, keys::champTrackNo), 0);
  // Asked again, it now goes straight to the track screen.
  panels->activeMenu();
  menu->championShip();
  EXPECT_FALSE(shown(panels->askPanel));
  EXPECT_TRUE(shown(panels->lodtracksPanel));
}

}  // namespace
}  // namespace menu_test
