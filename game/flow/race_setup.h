// A race as the set-up screens leave it in the saved game: the mode, laps, field,
// difficulty and track, each stored when given, with the defaults those screens write
// for what was never chosen. The command line stores it here.
#pragma once

#include <optional>
#include <string>

namespace engine {
class SaveStore;
}

namespace game::flow {

struct RaceSetup {
  std::string mode{};              // for "ModeSel"; empty leaves the stored one
  std::optional<int> laps{};       // for "Laps"; none leaves the stored value
  std::optional<int> opponents{};  // for "Opponents"; none leaves it (0 in a "Test Ride")
  std::string difficulty{};        // for "DifficultySel"; empty leaves the stored one
  std::string track{};             // for "Tracks"; empty leaves the stored one
};

inline constexpr int kMaxOpponents = 11;
// The profile's name for a rider who never typed one.
inline constexpr const char* kGuestName = "Guest";

// Stores the values given; a "Test Ride" given no opponents rides alone. With a mode,
// laps never written open as the set-up screen opens them, a rider never named is
// "Guest" (as the profile dialog's first start) and a difficulty never chosen is "Easy"
// (as the track screen's).
void storeRaceSetup(const RaceSetup& setup, engine::SaveStore& store);

}  // namespace game::flow
