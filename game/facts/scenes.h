// The game's scenes other than the race scenes (those come from the track table), by the
// names they are loaded by.
#pragma once

namespace game::scene {

inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kStore = "store";
inline constexpr const char* kSelection = "Selection";
inline constexpr const char* kLoading = "Loading";

}  // namespace game::scene
