// What a race set-up leaves in the saved game: the values given, and for what was never
// chosen the defaults the set-up screens write; what a player chose before stays.
#include "game/flow/race_setup.h"

#include <gtest/gtest.h>

#include "engine/store/save_store.h"
#include "game/state/keys.h"

namespace {

namespace keys = game::keys;

// The values of the saved game the set-up touches.
struct Stored {
  std::string mode;
  int laps;
  int opponents;
  std::string difficulty;
  std::string track;
  std::string name;
};

Stored read(const engine::SaveStore& store) {
  return {game::get(store, keys::ModeSel),   game::get(store, keys::Laps),
          game::get(store, keys::Opponents), game::get(store, keys::DifficultySel),
          game::get(store, keys::Tracks),    game::get(store, keys::playerNamee)};
}

void write(const Stored& s, engine::SaveStore& store) {
  game::set(store, keys::ModeSel, s.mode);
  game::set(store, keys::Laps, s.laps);
  game::set(store, keys::Opponents, s.opponents);
  game::set(store, keys::DifficultySel, s.difficulty);
  game::set(store, keys::Tracks, s.track);
  game::set(store, keys::playerNamee, s.name);
}

TEST(RaceSetup, StoresWhatIsGivenAndTheScreensDefaultsForWhatWasNeverChosen) {
  struct Row {
    const char* what;
    Stored before;
    game::flow::RaceSetup setup;
    Stored after;
  };
  const Stored fresh{"", 0, 0, "", "", ""};
  const Stored played{"Quick Race", 4, 7, "Hard", "Three", "Ann"};
  const Row rows[] = {
      {"nothing given writes nothing", fresh, {}, fresh},
      {"a first ride", fresh, {.mode = "Test Ride"}, {"Test Ride", 1, 0, "Easy", "", "Guest"}},
      {"a first time attack opens on five laps",
       fresh,
       {.mode = "Time Attack"},
       {"Time Attack", 5, 0, "Easy", "", "Guest"}},
      {"a ride after a race rides alone and keeps the rest",
       played,
       {.mode = "Test Ride"},
       {"Test Ride", 4, 0, "Hard", "Three", "Ann"}},
      {"a race keeps the field chosen before",
       played,
       {.mode = "KnockOut"},
       {"KnockOut", 4, 7, "Hard", "Three", "Ann"}},
      {"every value given",
       fresh,
       {.mode = "Quick Race", .laps = 3, .opponents = 5, .difficulty = "Medium", .track = "Four"},
       {"Quick Race", 3, 5, "Medium", "Four", "Guest"}},
      {"stored values the screens do not know are replaced",
       {"Quick Race", 12, 3, "Tough", "", "Bo"},
       {.mode = "Quick Race"},
       {"Quick Race", 1, 3, "Easy", "", "Bo"}},
      {"values without a mode leave the mode's defaults alone",
       fresh,
       {.laps = 2, .track = "Five"},
       {"", 2, 0, "", "Five", ""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto store = engine::SaveStore::openInMemory();
    write(row.before, *store);
    game::flow::storeRaceSetup(row.setup, *store);
    const Stored got = read(*store);
    EXPECT_EQ(got.mode, row.after.mode);
    EXPECT_EQ(got.laps, row.after.laps);
    EXPECT_EQ(got.opponents, row.after.opponents);
    EXPECT_EQ(got.difficulty, row.after.difficulty);
    EXPECT_EQ(got.track, row.after.track);
    EXPECT_EQ(got.name, row.after.name);
  }
}

}  // namespace
