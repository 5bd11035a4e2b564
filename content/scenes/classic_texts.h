// Every text a player reads in the classic rides: the menu's entry and list, the race
// screen's labels, signs and panels, and the places. Kept together so they can move into
// the game's one table of texts as they stand.
#pragma once

#include <array>

namespace content::classic_text {

// The main menu's entry and the list it opens, one caption per scene of
// game::scene::kClassicRides, in that order.
inline constexpr const char* kMenuEntry = "Classic rides";
inline constexpr const char* kListTitle = "Classic rides";
inline constexpr std::array<const char*, 5> kRideCaptions{"Level 1 - Lagoon", "Level 2 - River",
                                                          "Level 3 - Harbour", "Level 4 - Canyon",
                                                          "Classic circuit - Night lake"};
inline constexpr const char* kBack = "Back";

// The race screen.
inline constexpr const char* kLap = "LAP";
inline constexpr const char* kGrid = "GRID";
inline constexpr const char* kRace = "RACE";
inline constexpr const char* kWrongWay = "WRONG WAY";
inline constexpr const char* kTurnLeft45 = "< 45";
inline constexpr const char* kTurnRight45 = "45 >";
inline constexpr const char* kTurnLeft90 = "<< 90";
inline constexpr const char* kTurnRight90 = "90 >>";
inline constexpr const char* kTurnLeft180 = "<<< 180";
inline constexpr const char* kTurnRight180 = "180 >>>";
inline constexpr std::array<const char*, 4> kCountdown{"3", "2", "1", "GO"};
inline constexpr const char* kAccelerate = "GAS";
inline constexpr const char* kBrake = "BRAKE";
inline constexpr const char* kSkid = "SKID";
inline constexpr const char* kPause = "II";

// The panels.
inline constexpr const char* kPaused = "Paused";
inline constexpr const char* kResume = "Resume";
inline constexpr const char* kMenu = "Menu";
inline constexpr const char* kFinished = "Finished";
inline constexpr const char* kAgain = "Race again";

// The places, first to twelfth: the finish panel and the classic kit's place pictures.
inline constexpr std::array<const char*, 12> kPlaces{"1st", "2nd", "3rd", "4th",  "5th",  "6th",
                                                     "7th", "8th", "9th", "10th", "11th", "12th"};

}  // namespace content::classic_text
