// The stored vocabularies and their lookups, as a table of cases.
#include "game/state/vocabulary.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// Accepted strings share tables with near misses that differ in case, spacing or spelling, which
// holds the predicates to exact matching. Track and scene lookups run in both directions and give
// an empty optional for an unknown name. Where a table's order counts, it is compared index by
// index. The tests share no state and can run in any order.
TEST(Vocabulary, ModesAreTheFiveStoredStrings) {
  EXPECT_EQ(mode::kAll.size(), 5u);
  const std::pair<std::string_view, bool> cases[] = {
      {"Quick Race", true}, {"Time Attack", true},   {"ChampionShip", true}, {"KnockOut", true},
      {"Test Ride", true},  {"Championship", false}, {"QuickRace", false},   {"quick race", false},
      {"", false},          {"Knockout", false},     {"Test Ride ", false},
  };
  // The quotes make a trailing space or an empty string visible in the failure message.
  for (const auto& [text, valid] : cases) EXPECT_EQ(isMode(text), valid) << '"' << text << '"';
}

TEST(Vocabulary, DifficultiesAreEasyMediumHard) {
  const std::pair<std::string_view, bool> cases[] = {
      {"Easy", true},  {"Medium", true},  {"Hard", true},
      {"easy", false}, {"Normal", false}, {"", false},
  };
  for (const auto& [text, valid] : cases)
    EXPECT_EQ(isDifficulty(text), valid) << '"' << text << '"';
}

TEST(Vocabulary, TracksAndScenesLookUpBothWays) {
  // The scene number runs one behind the track's position: "Second" is "GamePlay 1", and the first
  // scene has no number.
  const std::pair<std::string_view, std::string_view> pairs[] = {
      {"First", "GamePlay"},  {"Second", "GamePlay 1"}, {"Three", "GamePlay 2"},
      {"Four", "GamePlay 3"}, {"Five", "GamePlay 4"},
  };
  ASSERT_EQ(track::kAll.size(), std::size(pairs));
  for (std::size_t i = 0; i < std::size(pairs); ++i) {
    const auto [name, scene] = pairs[i];
    EXPECT_EQ(track::kAll[i].name, name);
    EXPECT_EQ(sceneForTrack(name), scene);
    EXPECT_EQ(trackForScene(scene), name);
    EXPECT_TRUE(isTrack(name));
    EXPECT_TRUE(isRaceScene(scene));
  }
  // "GamePlay" is a valid scene but not a track name, so the two vocabularies must not be mixed.
  for (std::string_view notTrack : {"Third", "Two", "first", "GamePlay", ""}) {
    EXPECT_FALSE(sceneForTrack(notTrack).has_value()) << notTrack;
    EXPECT_FALSE(isTrack(notTrack)) << notTrack;
  }
  for (std::string_view notScene :
       {"GamePlay 5", "GamePlay1", "MainMenu", "store", "Selection", ""}) {
    EXPECT_FALSE(trackForScene(notScene).has_value()) << notScene;
    EXPECT_FALSE(isRaceScene(notScene)) << notScene;
  }
}

TEST(Vocabulary, TheElevenOpponentsInTableOrder) {
  const std::string_view expected[] = {"Anderson", "Jessy", "Stark", "Peter",  "Elliot", "Rock",
                                       "Clark",    "Aaron", "Sammy", "Edward", "Hector"};
  ASSERT_EQ(kOpponentNames.size(), std::size(expected));
  // Pins positions as well as membership, so inserting or swapping a name fails even if the set of
  // names stays valid.
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(kOpponentNames[i], expected[i]);
    EXPECT_TRUE(isOpponentName(expected[i]));
  }
  // The player's rider name in the per-rider keys is not an opponent.
  EXPECT_FALSE(isOpponentName("Guest"));
  EXPECT_FALSE(isOpponentName("anderson"));
}

TEST(Vocabulary, MarksAndSettingsAreTheStoredStrings) {
  EXPECT_EQ(knockout_mark::kNothing, "nothing");
  // The same text as the knock-out mode's string, though the two are separate constants.
  EXPECT_EQ(knockout_mark::kKnockOut, "KnockOut");
  EXPECT_EQ(kChampTrackDone, "Done");
  EXPECT_EQ(series::kContinue, "continue");
  EXPECT_EQ(series::kReset, "reset");
  EXPECT_EQ(steering::kTilt, "Tilt");
  EXPECT_EQ(steering::kButtons, "Buttons");
  // Differs from the track mark "Done" only in case, so the two are not interchangeable.
  EXPECT_EQ(kFirstRunDone, "done");
  EXPECT_EQ(kFirstRunDoneInt, 5);
}

}  // namespace
}  // namespace game
