// The whole journey of a player, headless, from a fresh saved game: the splash, the menu,
// a quick race set up on the track screen, both garages, the race ridden by the autopilot
// to its panel, the cash it paid spent on an upgrade; and a championship of five races
// through its continues, the ask panel and the champion's banner. Every step is a click
// by object name, a key or the autopilot on the player's own controls.
#include <string>

#include "engine/ui/ui_text.h"

#include "game/race/bikers_standings.h"
#include "game/state/vocabulary.h"
#include "tests/scenario/journey_fixture.h"

namespace scenario {
namespace {

class WholeJourney : public Journey {
 protected:
  // A click that loads a scene: the load is done once the frame after it has run.
  void clickToScene(const char* button, const char* scene) {
    click(button);
    for (int i = 0; i < 10 && sceneName() != scene; ++i) frames(1);
    ASSERT_EQ(sceneName(), scene) << "after " << button;
    frames(1);  // the new scene's first frame: its components start
  }
  // The player's place on the complete or fail panel, "P/M" as the race positions wrote it.
  int placeOnPanel() {
    const std::string pos = text(phase() == game::RacePhase::kComplete ? "compPos" : "failPos");
    return std::stoi(pos.substr(0, pos.find('/')));
  }
  game::bikersStandings* standings() {
    engine::GameObject* panel = object("statPanel");
    return panel ? panel->getComponent<game::bikersStandings>() : nullptr;
  }
  // From the track screen through both garages to the race scene the craft garage picks.
  void throughTheGarages(const char* raceScene) {
    click("playbtnFtn");
    ASSERT_TRUE(shown("garagePlayer"));
    ASSERT_NO_FATAL_FAILURE(throughTheRiderGarage(raceScene));
  }
  void throughTheRiderGarage(const char* raceScene) {
    ASSERT_NO_FATAL_FAILURE(clickToScene("nextBtn", "store"));
    ASSERT_NO_FATAL_FAILURE(clickToScene("nextBtn", raceScene));
  }
  // A championship race to its complete panel, which offers only the continue button.
  void rideAChampionshipRace() {
    ASSERT_TRUE(rideTheRace());
    ASSERT_EQ(phase(), game::RacePhase::kComplete) << "a championship race always completes";
    EXPECT_TRUE(shown("continueBtn"));
    EXPECT_FALSE(shown("compRestartBtn") || shown("compMenuBtn"));
  }
  // Mid-race, the pause panel's menu button: the menu opens on its main panel.
  void leaveForTheMenu() {
    for (int i = 0; i < 60 * 5 && !shown("startBtn"); ++i) frames(1);
    click("startBtn");
    for (int i = 0; i < 60 * 10 && phase() != game::RacePhase::kRunning; ++i) frames(1);
    ASSERT_EQ(phase(), game::RacePhase::kRunning);
    click("pauseBtn");
    ASSERT_TRUE(shown("pausePanel"));
    ASSERT_NO_FATAL_FAILURE(clickToScene("menuBtn", "MainMenu"));
    EXPECT_TRUE(shown("mainMenu"));
  }
};

TEST_F(WholeJourney, AQuickRaceFromAFreshSaveToAnUpgradeBoughtWithItsCash) {
  ASSERT_TRUE(engine.loadSceneNow("Splash"));
  seconds(1.9f);
  EXPECT_EQ(sceneName(), "Splash");
  seconds(0.2f);
  ASSERT_EQ(sceneName(), "MainMenu");
  EXPECT_TRUE(shown("mainMenu"));
  EXPECT_FLOAT_EQ(store->getFloat("GameMusic", -1.f), 0.2f);
  EXPECT_FLOAT_EQ(store->getFloat("GameSounds", -1.f), 0.2f);
  EXPECT_FALSE(shown("loginDlg"));
  seconds(1.05f);
  ASSERT_TRUE(shown("loginDlg")) << "the profile opens by itself on a first run";
  click("crossBtn");
  EXPECT_FALSE(shown("loginDlg"));
  EXPECT_FALSE(store->hasKey("TotalCash")) << "a fresh save has no cash";

  click("quickRace");
  ASSERT_TRUE(shown("lodtracksPanel"));
  EXPECT_FALSE(shown("mainMenu"));
  click("trackNextFtn");
  click("trackNextFtn");
  EXPECT_TRUE(shown("track3"));
  for (int i = 0; i < 4; ++i) click("OppMinus");
  EXPECT_EQ(text("oppText"), "5");
  EXPECT_EQ(text("lapsText"), "1");
  EXPECT_EQ(storedString("ModeSel"), "Quick Race");
  EXPECT_EQ(storedString("Tracks"), "Three");
  EXPECT_EQ(storedInt("Opponents"), 5);
  EXPECT_EQ(storedInt("Laps"), 1);
  EXPECT_EQ(storedString("DifficultySel"), "Easy");

  click("playbtnFtn");
  ASSERT_TRUE(shown("garagePlayer"));
  EXPECT_FALSE(shown("lodtracksPanel"));
  EXPECT_EQ(storedInt("upgradeXp"), 1) << "the rider garage's first start sets the levels";
  ASSERT_NO_FATAL_FAILURE(clickToScene("nextBtn", "store"));
  EXPECT_TRUE(shown("upgradesOpen"));
  EXPECT_EQ(storedInt("upgradeSpeed"), 1);
  engine.random().seed(39);  // the field's top speeds; the place is asserted by the rules
  ASSERT_NO_FATAL_FAILURE(clickToScene("nextBtn", "GamePlay 2"));
  seconds(2.1f);
  EXPECT_TRUE(shown("statPanel")) << "the start list, 2 s into the race scene";
  EXPECT_FALSE(shown("compPanel") || shown("failPanel"));

  ASSERT_TRUE(rideTheRace());
  const int place = placeOnPanel();
  const bool podium = place <= 3;
  EXPECT_EQ(phase(), podium ? game::RacePhase::kComplete : game::RacePhase::kFailed);
  EXPECT_EQ(shown("compPanel"), podium);
  EXPECT_EQ(shown("failPanel"), !podium);
  EXPECT_FALSE(shown("statPanel"));
  // One lap pays 200 and the place 500, 400, 300 or 200 for first to fourth, on either panel.
  const int paid = 200 + (place <= 4 ? 600 - 100 * place : 0);
  EXPECT_EQ(storedInt("TotalCash"), paid) << "place " << place;
  EXPECT_GT(storedInt("TotalCash"), 0);

  ASSERT_NO_FATAL_FAILURE(clickToScene(podium ? "continueBtn" : "failContinueBtn", "MainMenu"));
  EXPECT_TRUE(shown("lodtracksPanel")) << "back from a quick race on the track screen";
  EXPECT_FALSE(shown("mainMenu"));
  EXPECT_EQ(engine.time().timeScale(), 1.f);
  // A menu loaded afresh opens its track screen on the first track, and stores it.
  EXPECT_TRUE(shown("track1"));
  EXPECT_EQ(storedString("Tracks"), "First");

  click("playbtnFtn");
  ASSERT_TRUE(shown("garagePlayer"));
  EXPECT_EQ(text("cashText"), std::to_string(paid));
  // A one-lap race pays 700 at best and a level costs 1000: the rest are earlier savings.
  const int savings = std::max(0, 1000 - paid);
  store->setInt("TotalCash", paid + savings);
  click("openUpgrades");
  ASSERT_TRUE(shown("bikerUpgrade"));
  click("purchaseXp");
  EXPECT_EQ(storedInt("upgradeXp"), 2);
  EXPECT_EQ(storedInt("TotalCash"), paid + savings - 1000);
  EXPECT_FALSE(shown("cashShortDialog"));
  frames(1);
  EXPECT_EQ(text("cashText"), std::to_string(paid + savings - 1000));
  EXPECT_EQ(text("XpPriceText"), "2000");
  click("closeUpgrades");
  click("backBtn");
  EXPECT_TRUE(shown("lodtracksPanel"));
  EXPECT_FALSE(shown("garagePlayer"));
}

// Races of 1 lap against one opponent on Easy, the fewest the track screen offers. The first series
// is restarted from the ask panel after one race; the second is left after one race and taken up
// again, and runs to the champion's banner.
TEST_F(WholeJourney, AChampionshipOfFiveRacesThroughTheAskPanelToTheChampion) {
  store->setString("login", "done");
  ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
  seconds(1.2f);
  engine.random().seed(7);
  click("championShip");
  EXPECT_EQ(storedString("ModeSel"), "ChampionShip");
  ASSERT_TRUE(shown("lodtracksPanel")) << "no championship under way";
  for (int i = 0; i < 8; ++i) click("OppMinus");
  EXPECT_EQ(text("oppText"), "1");
  EXPECT_FALSE(shown("OppMinus")) << "one opponent is the fewest";
  EXPECT_EQ(storedInt("Opponents"), 1);
  EXPECT_EQ(storedInt("Laps"), 1);
  EXPECT_EQ(storedString("DifficultySel"), "Easy");
  ASSERT_NO_FATAL_FAILURE(throughTheGarages("GamePlay"));
  ASSERT_NO_FATAL_FAILURE(rideAChampionshipRace());
  ASSERT_NO_FATAL_FAILURE(clickToScene("continueBtn", "GamePlay 1"));
  EXPECT_EQ(storedInt("champTrackNo"), 1);
  EXPECT_EQ(storedString("GamePlay"), "Done");

  // Under way, the mode asks; starting again opens the track screen with the count at 0.
  ASSERT_NO_FATAL_FAILURE(leaveForTheMenu());
  click("championShip");
  ASSERT_TRUE(shown("askPanel"));
  EXPECT_FALSE(shown("mainMenu") || shown("lodtracksPanel"));
  click("restartBtnFtn");
  EXPECT_FALSE(shown("askPanel"));
  EXPECT_TRUE(shown("lodtracksPanel"));
  EXPECT_EQ(storedInt("champTrackNo"), 0);
  EXPECT_EQ(storedString("GamePlay"), "Done") << "the marks are never cleared";
  // With the count at 0 the craft garage goes by the track chosen, marked or not.
  ASSERT_NO_FATAL_FAILURE(throughTheGarages("GamePlay"));
  ASSERT_NO_FATAL_FAILURE(rideAChampionshipRace());
  ASSERT_NO_FATAL_FAILURE(clickToScene("continueBtn", "GamePlay 1"));
  EXPECT_EQ(storedInt("champTrackNo"), 1);

  // Going on leads through the rider garage to the first track not done.
  ASSERT_NO_FATAL_FAILURE(leaveForTheMenu());
  click("championShip");
  ASSERT_TRUE(shown("askPanel"));
  click("continueBtnFtn");
  EXPECT_FALSE(shown("askPanel"));
  ASSERT_TRUE(shown("garagePlayer"));
  ASSERT_NO_FATAL_FAILURE(throughTheRiderGarage("GamePlay 1"));

  const char* next[] = {"GamePlay 2", "GamePlay 3", "GamePlay 4"};
  for (int race = 2; race <= 4; ++race) {
    SCOPED_TRACE(sceneName());
    ASSERT_NO_FATAL_FAILURE(rideAChampionshipRace());
    EXPECT_FALSE(standings()->winnerText->activeSelf());
    ASSERT_NO_FATAL_FAILURE(clickToScene("continueBtn", next[race - 2]));
    EXPECT_EQ(storedInt("champTrackNo"), race);
  }
  for (const char* done : {"GamePlay", "GamePlay 1", "GamePlay 2", "GamePlay 3"})
    EXPECT_EQ(storedString(done), "Done") << done;
  EXPECT_EQ(storedString("GamePlay 4"), "");

  // The fifth race's standings name the champion.
  ASSERT_TRUE(rideToTheStandings());
  ASSERT_TRUE(shown("winnerText"));
  const std::string banner = standings()
                                 ->winnerText->transform()
                                 .child(0)
                                 .gameObject()
                                 .getComponent<engine::UiText>()
                                 ->text();
  EXPECT_EQ(banner.rfind("ChampionShip \nEnded. \nWinner is \n ", 0), 0u) << banner;
  const std::string champion = banner.substr(banner.rfind(' ') + 1);
  bool rode = false;
  for (const auto& rider : positions()->allRaceBikes) rode |= rider && rider->name() == champion;
  EXPECT_TRUE(rode) << "the champion rode the race: " << champion;
  click("startBtn");
  ASSERT_EQ(phase(), game::RacePhase::kComplete);
  ASSERT_NO_FATAL_FAILURE(clickToScene("continueBtn", "MainMenu"));
  EXPECT_EQ(storedInt("champTrackNo"), 0);
  EXPECT_EQ(storedString("GamePlay 4"), "") << "the fifth race is not marked";
  EXPECT_TRUE(shown("mainMenu")) << "the end of a championship opens the main menu";
  EXPECT_FALSE(shown("lodtracksPanel"));
  click("championShip");
  EXPECT_TRUE(shown("lodtracksPanel")) << "over: nothing to ask";
  EXPECT_FALSE(shown("askPanel"));
}

}  // namespace
}  // namespace scenario
