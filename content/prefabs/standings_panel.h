// The inside of the race scene's start list and standings panel: twelve rows of place,
// flag, name and best time, the champion banner and the start button, run by the
// bikersStandings component that this builder puts on the panel and wires.
#pragma once

#include <array>

#include "game/race/bikers_standings.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

inline constexpr int kStandingsRows = game::bikersStandings::kSlots;

struct StandingsPanel {
  game::bikersStandings* standings = nullptr;
  std::array<engine::GameObject*, kStandingsRows> rows{};  // "Row 0" … top first
  engine::GameObject* winnerText = nullptr;                // hidden; its first child the text
  engine::GameObject* startBtn = nullptr;                  // hidden until the table has filled
};

// Fills `panel` (the race flow's statPanel: a screen-canvas element, at least 820 x 660
// units) and binds the start button to bikersStandings.startBtnFtn. `positions` is the
// object carrying the PosCalculator.
StandingsPanel buildStandingsPanel(engine::Scene& scene, engine::GameObject& panel,
                                   engine::GameObject* positions);

}  // namespace content
