// The five tracks in championship order: the stored track name, the race scene it is raced
// in and its data file. The names and scenes are the save format, spelling and spaces
// included ("Three", "GamePlay 1"), so nothing here is to be tidied.
#pragma once

#include <array>
#include <string_view>

namespace game {

struct Track {
  std::string_view name;      // stored in "Tracks"
  std::string_view scene;     // its race scene
  std::string_view dataFile;  // under the content data's tracks/data/
};

namespace track {
inline constexpr std::string_view kFirst = "First";
inline constexpr std::string_view kSecond = "Second";
inline constexpr std::string_view kThree = "Three";
inline constexpr std::string_view kFour = "Four";
inline constexpr std::string_view kFive = "Five";
inline constexpr std::array<Track, 5> kAll{{
    {kFirst, "GamePlay", "first.json"},
    {kSecond, "GamePlay 1", "second.json"},
    {kThree, "GamePlay 2", "three.json"},
    {kFour, "GamePlay 3", "four.json"},
    {kFive, "GamePlay 4", "five.json"},
}};
}  // namespace track

}  // namespace game
