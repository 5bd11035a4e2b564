// The game's scenes other than the race scenes (those come from the track table), by the
// names they are loaded by.
#pragma once

#include <array>
#include <string_view>

namespace game::scene {

inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kStore = "store";
inline constexpr const char* kSelection = "Selection";
inline constexpr const char* kLoading = "Loading";

// The classic rides, listed from the main menu: the second rider's four courses
// against the path-following riders, and the classic kit's circuit.
inline constexpr const char* kLevel1 = "Level_1";
inline constexpr const char* kLevel2 = "Level_2";
inline constexpr const char* kLevel3 = "Level_3";
inline constexpr const char* kLevel4 = "Level_4";
inline constexpr const char* kClassicCircuit = "ClassicCircuit";
inline constexpr std::array<std::string_view, 5> kClassicRides{kLevel1, kLevel2, kLevel3, kLevel4,
                                                               kClassicCircuit};

}  // namespace game::scene
