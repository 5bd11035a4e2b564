// The race tuning file: the shipped numbers, and every part required and checked, since
// the game keeps no copy of them.
#include "content/prefabs/race_tuning.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/files/data_file_error.h"
#include "tests/content/expect_problem.h"

namespace content {
namespace {

// The cases below edit this text by exact match, so its spacing and key order matter: a change
// here has to be repeated in the pieces they search for.
const char* kGood = R"({
  "opponentTopSpeeds": {"Easy": {"from": 25, "below": 39}, "Medium": {"from": 35, "below": 44},
                        "Hard": {"from": 40, "below": 49}},
  "reward": {"cashPerLap": 200, "placeBonus": [500, 400, 300, 200]}})";

// Changes the first occurrence only. When "from" isn't in the text, find gives npos and replace
// throws std::out_of_range, so an edit that has stopped matching ends the test instead of quietly
// parsing the unchanged text.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
  return s.replace(s.find(from), from.size(), to);
}

// An accepted text gives an empty string, which is what the first case expects. An exception of
// another type isn't caught here and fails the test.
std::string errorOf(const std::string& text) {
  try {
    parseRaceTuning(nlohmann::json::parse(text), "race.json");
  } catch (const DataFileError& e) {
    return e.what();
  }
  return "";
}

TEST(RaceTuning, TheShippedFileHoldsTheRangesAndTheReward) {
  const RaceTuning& t = raceTuning();
  // An ASSERT, because the loop below indexes three entries and must not run on a shorter list.
  ASSERT_EQ(t.opponentTopSpeeds.size(), 3u);
  const int ranges[3][2] = {{25, 39}, {35, 44}, {40, 49}};
  const char* names[3] = {"Easy", "Medium", "Hard"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t.opponentTopSpeeds[i].difficulty, names[i]);
    EXPECT_EQ(t.opponentTopSpeeds[i].min, ranges[i][0]);
    EXPECT_EQ(t.opponentTopSpeeds[i].max, ranges[i][1]);
  }
  EXPECT_EQ(t.cashPerLap, 200);
  EXPECT_EQ(t.placeBonus, (std::vector<int>{500, 400, 300, 200}));
}

TEST(RaceTuning, EveryPartIsRequiredAndChecked) {
  struct Case {
    std::string text;
    const char* message;
  };
  // Each edit leaves valid JSON, so the tuning checks are reached and not a syntax error: the
  // removed "from" and "cashPerLap" take their trailing comma with them. The misspelt "Hrad" is
  // reported as Hard missing, and equal bounds (35 and 35) are refused.
  const Case cases[] = {
      {kGood, ""},
      {replaced(kGood, R"("Hard": {"from": 40, "below": 49})",
                R"("Hrad": {"from": 40, "below": 49})"),
       "race.json: opponentTopSpeeds.Hard: missing"},
      {replaced(kGood, R"("from": 35, "below": 44)", R"("from": 35, "below": 35)"),
       "race.json: opponentTopSpeeds.Medium.below: must be above \"from\""},
      {replaced(kGood, R"("from": 25, )", ""), "race.json: opponentTopSpeeds.Easy.from: missing"},
      {replaced(kGood, R"("cashPerLap": 200, )", ""), "race.json: reward.cashPerLap: missing"},
      {replaced(kGood, "[500, 400, 300, 200]", "[500, 400.5]"),
       "race.json: reward.placeBonus: expected whole numbers"},
      {replaced(kGood, "[500, 400, 300, 200]", "[500, -1]"),
       "race.json: reward.placeBonus: expected whole numbers"},
      {replaced(kGood, R"("placeBonus")", R"("placeBonuses")"),
       "race.json: reward.placeBonus: missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    expectProblem(errorOf(c.text), c.message);
  }
}

}  // namespace
}  // namespace content
