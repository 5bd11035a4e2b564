// The exact strings the game stores in its saved values: race modes, tracks and their race
// scenes, difficulties, the computer riders' names and the marks. They are the save format,
// spelling and spaces included ("ChampionShip", "Three"), so nothing here is to be tidied.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/facts/tracks.h"

namespace game {

// Race mode, stored in "ModeSel".
namespace mode {
inline constexpr std::string_view kQuickRace = "Quick Race";
inline constexpr std::string_view kTimeAttack = "Time Attack";
inline constexpr std::string_view kChampionShip = "ChampionShip";
inline constexpr std::string_view kKnockOut = "KnockOut";
inline constexpr std::string_view kTestRide = "Test Ride";
inline constexpr std::array<std::string_view, 5> kAll{kQuickRace, kTimeAttack, kChampionShip,
                                                      kKnockOut, kTestRide};
}  // namespace mode

// The tracks ("Tracks") and their race scenes: game::track::kAll in game/facts/tracks.h.

// Opponent difficulty, stored in "DifficultySel".
namespace difficulty {
inline constexpr std::string_view kEasy = "Easy";
inline constexpr std::string_view kMedium = "Medium";
inline constexpr std::string_view kHard = "Hard";
inline constexpr std::array<std::string_view, 3> kAll{kEasy, kMedium, kHard};
}  // namespace difficulty

// Laps of a race, stored in "Laps". The set-up screen opens on one lap, five in "Time
// Attack"; an absent "Laps" reads 0, and the lap display would show 1/0 for ever.
namespace laps {
inline constexpr int kMin = 1;
inline constexpr int kMax = 10;
inline constexpr int kOpening = 1;
inline constexpr int kOpeningTimeAttack = 5;
}  // namespace laps

// The computer riders' object names, in the order of the rider table. Each is also the
// rider-name part of that rider's keys.
inline constexpr std::array<std::string_view, 11> kOpponentNames{
    "Anderson", "Jessy", "Stark", "Peter",  "Elliot", "Rock",
    "Clark",    "Aaron", "Sammy", "Edward", "Hector"};

// A rider's knock-out mark (the key is the rider's name).
namespace knockout_mark {
inline constexpr std::string_view kNothing = "nothing";    // still in the series
inline constexpr std::string_view kKnockOut = "KnockOut";  // out of the running series
}  // namespace knockout_mark

// Stored under a race scene's name once its championship race has been raced.
inline constexpr std::string_view kChampTrackDone = "Done";

// Knock-out series state, stored in "isKnockOut".
namespace series {
inline constexpr std::string_view kContinue = "continue";
inline constexpr std::string_view kReset = "reset";
}  // namespace series

// Steering mode, stored in "BikeControl".
namespace steering {
inline constexpr std::string_view kTilt = "Tilt";
inline constexpr std::string_view kButtons = "Buttons";
}  // namespace steering

// First-run markers: "once" and "login" hold the string, "OnceAgain" and "OnlyOnce" the int.
inline constexpr std::string_view kFirstRunDone = "done";
inline constexpr int kFirstRunDoneInt = 5;

// The profile's entries as stored when found empty: "playerNamee", "countryNamee", "playerAge".
namespace profile {
inline constexpr std::string_view kGuest = "Guest";
inline constexpr std::string_view kAmerica = "America";
inline constexpr std::string_view kNoAge = "N/A";
}  // namespace profile

bool isMode(std::string_view s);
bool isDifficulty(std::string_view s);
bool isLaps(int laps);
// The laps the set-up screen opens on for a mode.
int openingLaps(std::string_view mode);
bool isTrack(std::string_view s);
bool isRaceScene(std::string_view s);
bool isOpponentName(std::string_view s);
// "Second" -> "GamePlay 1"; nothing for a name that is not a track.
std::optional<std::string_view> sceneForTrack(std::string_view track);
// "GamePlay 1" -> "Second"; nothing for a scene that is not a race scene.
std::optional<std::string_view> trackForScene(std::string_view scene);

}  // namespace game
