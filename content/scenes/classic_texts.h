// The text keys of what a player reads in the classic rides: the menu's entry and list, the
// race screen's labels, signs and panels, and the places. The texts themselves are in the
// game's table (content/data/texts/en.txt, "Classic rides"); read each with gameText().
#pragma once

#include <array>

namespace content::classic_text {

// The main menu's entry and the list it opens, one caption per scene of
// game::scene::kClassicRides, in that order.
inline constexpr const char* kMenuEntry = "classic_rides.menu_entry";
inline constexpr const char* kListTitle = "classic_rides.list_title";
inline constexpr std::array<const char*, 5> kRideCaptions{
    "classic_rides.ride_captions.1", "classic_rides.ride_captions.2",
    "classic_rides.ride_captions.3", "classic_rides.ride_captions.4",
    "classic_rides.ride_captions.5"};
inline constexpr const char* kBack = "classic_rides.back";

// The race screen.
inline constexpr const char* kLap = "classic_rides.lap";
inline constexpr const char* kGrid = "classic_rides.grid";
inline constexpr const char* kRace = "classic_rides.race";
inline constexpr const char* kWrongWay = "classic_rides.wrong_way";
inline constexpr const char* kTurnLeft45 = "classic_rides.turn_left_45";
inline constexpr const char* kTurnRight45 = "classic_rides.turn_right_45";
inline constexpr const char* kTurnLeft90 = "classic_rides.turn_left_90";
inline constexpr const char* kTurnRight90 = "classic_rides.turn_right_90";
inline constexpr const char* kTurnLeft180 = "classic_rides.turn_left_180";
inline constexpr const char* kTurnRight180 = "classic_rides.turn_right_180";
inline constexpr std::array<const char*, 4> kCountdown{
    "classic_rides.countdown.1", "classic_rides.countdown.2", "classic_rides.countdown.3",
    "classic_rides.countdown.4"};
inline constexpr const char* kAccelerate = "classic_rides.accelerate";
inline constexpr const char* kBrake = "classic_rides.brake";
inline constexpr const char* kSkid = "classic_rides.skid";
inline constexpr const char* kPause = "classic_rides.pause";

// The panels.
inline constexpr const char* kPaused = "classic_rides.paused";
inline constexpr const char* kResume = "classic_rides.resume";
inline constexpr const char* kMenu = "classic_rides.menu";
inline constexpr const char* kFinished = "classic_rides.finished";
inline constexpr const char* kAgain = "classic_rides.again";

// The places, first to twelfth: the finish panel and the classic kit's place pictures.
inline constexpr std::array<const char*, 12> kPlaces{
    "classic_rides.places.1",  "classic_rides.places.2",  "classic_rides.places.3",
    "classic_rides.places.4",  "classic_rides.places.5",  "classic_rides.places.6",
    "classic_rides.places.7",  "classic_rides.places.8",  "classic_rides.places.9",
    "classic_rides.places.10", "classic_rides.places.11", "classic_rides.places.12"};

}  // namespace content::classic_text
