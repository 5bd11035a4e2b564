// Whole races with the field, ridden by the autopilot: the standings after the finish and
// the complete or fail panel they lead to, with the race's cash; the knock-out series and
// the championship across scene loads; the Time Attack eliminations.
#include <algorithm>
#include <string>

#include "engine/ui/ui_text.h"
#include "game/facts/tags.h"
#include "game/race/bikers_standings.h"
#include "game/race/comp_fail_set.h"
#include "game/state/vocabulary.h"
#include "tests/scenario/field_race.h"

namespace scenario {
namespace {

using game::RacePhase;

std::string textOf(const engine::Weak<engine::UiText>& t) {
  return t ? t->text() : std::string();
}

class RaceResults : public FieldRace {
 protected:
  game::bikersStandings* standings() {
    engine::GameObject* panel = object("statPanel");
    return panel ? panel->getComponent<game::bikersStandings>() : nullptr;
  }
  std::vector<std::string> racers() {
    std::vector<std::string> names;
    for (const auto& r : positions()->allRaceBikes)
      if (r) names.push_back(r->name());
    return names;
  }
};

// Third or better completes a quick race, fourth or worse fails it; both are paid 200 a
// lap and the place's bonus. The seeds and paces set where the autopilot finishes.
TEST_F(RaceResults, AQuickRaceEndsOnTheStandingsThenTheirButtonLeadsToTheResult) {
  struct Row {
    std::uint64_t seed;
    float pace;
    const char* difficulty;
    bool podium;
  };
  for (const Row& row : {Row{39, 1.f, "Easy", true}, Row{3, 1.f, "Hard", false}}) {
    SCOPED_TRACE(row.podium ? "podium" : "fourth or worse");
    game::set(*store, game::keys::TotalCash, 1000);
    startField({.laps = 2,
                .opponents = 9,
                .difficulty = row.difficulty,
                .seed = row.seed,
                .pace = row.pace});
    ASSERT_TRUE(runUntil(RacePhase::kStandings)) << "the autopilot did not finish";

    // The standings are on view while the copy rides on under its own camera.
    EXPECT_TRUE(object("statPanel")->activeSelf());
    EXPECT_TRUE(object("playerCopy")->activeInHierarchy());
    EXPECT_TRUE(object("copyCam")->activeInHierarchy());
    EXPECT_FALSE(object("Guest")->activeInHierarchy());
    const std::vector<std::string> order = racers();
    ASSERT_EQ(order.size(), 10u);
    const int place = int(std::find(order.begin(), order.end(), "Guest") - order.begin()) + 1;
    EXPECT_EQ(textOf(positions()->compPos), std::to_string(place) + "/10");
    const auto* table = standings();
    ASSERT_NE(table, nullptr);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(textOf(table->nameText[i]), order[i]) << i;
    EXPECT_FALSE(table->totalRacers[10]->activeSelf());

    const int bonus = place <= 4 ? 600 - 100 * place : 0;
    EXPECT_EQ(game::get(*store, game::keys::TotalCash), 1000 + 200 * 2 + bonus);
    EXPECT_EQ(place <= 3, row.podium) << "place " << place;

    // The autopilot presses the standings' button once it shows.
    ASSERT_TRUE(runUntilOver(10.f));
    EXPECT_EQ(phase(), row.podium ? RacePhase::kComplete : RacePhase::kFailed);
    EXPECT_EQ(race()->compPanel->activeSelf(), row.podium);
    EXPECT_EQ(race()->failPanel->activeSelf(), !row.podium);
    EXPECT_FALSE(object("statPanel")->activeSelf());
    EXPECT_EQ(game::get(*store, game::keys::TotalCash), 1000 + 200 * 2 + bonus) << "paid once";
  }
}

// The last rider of a knock-out race is out: the next race of the series, through the
// continue button, runs without it and with one opponent fewer.
TEST_F(RaceResults, AKnockOutRaceMarksTheLastRiderAndTheNextRaceRunsWithoutIt) {
  startField({.mode = game::mode::kKnockOut,
              .opponents = 3,
              .difficulty = "Easy",
              .seed = 4,
              .pace = 1.f});
  ASSERT_TRUE(runUntil(RacePhase::kStandings));
  const std::vector<std::string> order = racers();
  ASSERT_EQ(order.size(), 4u);
  ASSERT_NE(order.back(), "Guest") << "the seed should leave the player in the series";
  const std::string out = order.back();
  EXPECT_EQ(game::get(*store, game::knockOutMarkKey(out)), game::knockout_mark::kKnockOut);
  EXPECT_EQ(game::get(*store, game::keys::knockOutNo), 1);
  ASSERT_TRUE(runUntilOver(10.f));
  ASSERT_EQ(phase(), RacePhase::kComplete);

  race()->continueBtnFtn();
  run(0.5f);
  ASSERT_EQ(engine.scene()->name(), "GamePlay");
  ASSERT_NE(positions(), nullptr);
  const std::vector<std::string> next = racers();
  EXPECT_EQ(next.size(), 3u);
  EXPECT_EQ(std::count(next.begin(), next.end(), out), 0) << out << " raced again";
  EXPECT_EQ(game::get(*store, game::keys::Opponents), 2);
  EXPECT_FALSE(object(out)->activeSelf());
}

// Five championship races (the tester's entry stores "champTrackNo" before each): the
// totals add up race by race and the fifth names the champion.
TEST_F(RaceResults, AChampionshipAddsTheTotalsAndNamesTheChampionOnTheFifthRace) {
  const char* scenes[] = {"GamePlay", "GamePlay 2", "GamePlay 3", "GamePlay 4", "GamePlay"};
  float lastTotal = 0.f;
  for (int n = 0; n < 5; ++n) {
    SCOPED_TRACE(scenes[n]);
    game::set(*store, game::keys::champTrackNo, n);
    startField({.scene = scenes[n],
                .mode = game::mode::kChampionShip,
                .opponents = 2,
                .difficulty = "Easy",
                .seed = 1});
    ASSERT_TRUE(runUntil(RacePhase::kStandings));
    const float total = game::get(*store, game::totalTimeKey("Guest"));
    EXPECT_GT(total, lastTotal + 20.f) << "a lap takes longer than 20 s";
    lastTotal = total;
    EXPECT_EQ(game::get(*store, game::finishLinesKey("Guest")), n + 1);
    const auto* table = standings();
    EXPECT_EQ(table->winnerText->activeSelf(), n == 4);
    ASSERT_TRUE(runUntilOver(10.f));
    EXPECT_EQ(phase(), RacePhase::kComplete);
  }
  // Only riders with more than four championship laps qualify; the best total wins.
  std::string champion = "Guest";
  float best = game::get(*store, game::totalTimeKey("Guest"));
  for (std::string_view rider : {"Anderson", "Jessy"}) {
    const float t = game::get(*store, game::totalTimeKey(rider));
    if (game::get(*store, game::finishLinesKey(rider)) > 4 && t != 0.f && t < best) {
      best = t;
      champion = std::string(rider);
    }
  }
  const auto* banner = standings()->winnerText.get();
  const auto* label = banner->transform().child(0).gameObject().getComponent<engine::UiText>();
  EXPECT_NE(label->text().find(champion), std::string::npos) << label->text();
}

// Time Attack: the last rider goes every time the clock runs out; the race is complete
// when every opponent is out and failed when the player is.
TEST_F(RaceResults, TimeAttackEliminatesRidersDownToCompletionOrThePlayersFail) {
  struct Row {
    int opponents;
    std::uint64_t seed;
    float pace;
    const char* difficulty;
    RacePhase end;
  };
  for (const Row& row :
       {Row{1, 2, 1.f, "Easy", RacePhase::kComplete}, Row{3, 3, 1.f, "Hard", RacePhase::kFailed}}) {
    SCOPED_TRACE(row.opponents);
    startField({.mode = game::mode::kTimeAttack,
                .laps = 5,
                .opponents = row.opponents,
                .difficulty = row.difficulty,
                .seed = row.seed,
                .pace = row.pace});
    ASSERT_TRUE(runUntilOver());
    EXPECT_EQ(phase(), row.end);
    const auto* label = race()
                            ->EliminatedNameText->transform()
                            .child(0)
                            .gameObject()
                            .getComponent<engine::UiText>();
    int out = 0;
    for (const auto& r : positions()->allRaceBikes)
      if (r && !r->compareTag(game::tag::kPlayer) && !r->activeSelf()) ++out;
    if (row.end == RacePhase::kComplete) {
      EXPECT_EQ(out, row.opponents);
      EXPECT_TRUE(race()->compPanel->activeSelf());
    } else {
      EXPECT_EQ(label->text(), "You Are Eliminated...");
      EXPECT_TRUE(race()->failPanel->activeSelf());
    }
  }
}

}  // namespace
}  // namespace scenario
