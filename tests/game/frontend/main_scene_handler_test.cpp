// The panel switcher: its table, the two start requests that cross a scene load, and
// the three cross-promotion pages.
#include "engine/core/game_object.h"
#include "tests/game/frontend/menu_fixture.h"

namespace menu_test {
namespace {

class PanelSwitcher : public MenuFixture {
 protected:
  PanelSwitcher() { parts.login = false; }

  auto allPanels() const {
    return std::array{panels->mainMenu,       panels->garageBike, panels->garagePlayer,
                      panels->lodtracksPanel, panels->askPanel,   panels->garageObjs};
  }
  void setAll(bool shown) {
    for (const auto& p : allPanels()) p->setActive(shown);
    backImg->setEnabled(!shown);
  }
};

TEST_F(PanelSwitcher, EachStepShowsItsPanels) {
  struct Row {
    const char* step;
    const char*
        panels;  // menu, craft garage, rider garage, tracks, ask, garage objects; '-' as was
    bool backImg;
  };
  const Row rows[] = {
      {"activeMenu", "1000-0", true},          {"activeLodtracks", "0001-0", true},
      {"activeAskPanel", "000010", true},      {"activeGarageBike", "0100-1", false},
      {"activeGaragePlayer", "0010-1", false},
  };
  openMenu();
  for (const Row& row : rows) {
    for (bool before : {false, true}) {
      SCOPED_TRACE(std::string(row.step) + (before ? " over all shown" : " over all hidden"));
      setAll(before);
      ASSERT_TRUE(panels->callStep(row.step));
      std::string expected = row.panels;
      for (char& c : expected)
        if (c == '-') c = before ? '1' : '0';
      EXPECT_EQ(shownPattern(allPanels()), expected);
      EXPECT_EQ(backImg->enabled(), row.backImg);
    }
  }
}

TEST_F(PanelSwitcher, StartRequestsOpenTheirPanelOnce) {
  struct Row {
    bool lodtracks;
    bool garage;
    const char* panels;
  };
  const Row rows[] = {
      {false, false, "100000"},
      {true, false, "000100"},  // back from a race
      {false, true, "001001"},  // back from the craft garage
      {true, true, "001001"},   // both: the rider garage comes last
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.lodtracks) + std::to_string(row.garage));
    game::mainSceneHandler::isLodtracksShow = row.lodtracks;
    game::mainSceneHandler::fromGarage = row.garage;
    openMenu();
    EXPECT_EQ(shownPattern(allPanels()), row.panels);
    EXPECT_EQ(game::mainSceneHandler::instance.get(), panels);
    // Consumed: the next load opens on the main menu.
    EXPECT_FALSE(game::menu_requests::isLodtracksShow);
    EXPECT_FALSE(game::menu_requests::fromGarage);
    openMenu();
    EXPECT_EQ(shownPattern(allPanels()), "100000");
  }
}

TEST_F(PanelSwitcher, AdsOpenTheirStorePagesOnly) {
  openMenu();
  for (const char* step : {"ad1", "ad2", "ad3"}) ASSERT_TRUE(panels->callStep(step));
  EXPECT_EQ(urls.opened,
            (std::vector<std::string>{"https://example.org/ad1", "https://example.org/ad2",
                                      "https://example.org/ad3"}));
  panels->adPages = {"", "javascript:alert(1)", "https://a b"};
  panels->ad1();
  panels->ad2();
  panels->ad3();
  EXPECT_EQ(urls.opened.size(), 3u);
}

}  // namespace
}  // namespace menu_test
