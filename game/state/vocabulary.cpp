// Lookups over the stored vocabularies; the lists are short, a linear search is plenty.
#include "game/state/vocabulary.h"

#include <algorithm>

namespace game {
namespace {

// Compares the whole string exactly, so case and spaces count: "Quick Race" is a mode, "quick
// race" is not.
template <class List>
bool contains(const List& list, std::string_view s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace

bool isMode(std::string_view s) {
  return contains(mode::kAll, s);
}

bool isDifficulty(std::string_view s) {
  return contains(difficulty::kAll, s);
}

// Both ends are in range: 1 and 10 pass, while the 0 read from an absent "Laps" fails.
bool isLaps(int n) {
  return n >= laps::kMin && n <= laps::kMax;
}

int openingLaps(std::string_view mode) {
  return mode == mode::kTimeAttack ? laps::kOpeningTimeAttack : laps::kOpening;
}

bool isOpponentName(std::string_view s) {
  return contains(kOpponentNames, s);
}

bool isTrack(std::string_view s) {
  return sceneForTrack(s).has_value();
}

bool isRaceScene(std::string_view s) {
  return trackForScene(s).has_value();
}

// The view returned points at the string literals of the constant table, not at the argument, so
// it stays valid after the caller's string is gone.
std::optional<std::string_view> sceneForTrack(std::string_view track) {
  for (const Track& t : track::kAll)
    if (t.name == track) return t.scene;
  return std::nullopt;
}

std::optional<std::string_view> trackForScene(std::string_view scene) {
  for (const Track& t : track::kAll)
    if (t.scene == scene) return t.name;
  return std::nullopt;
}

}  // namespace game
