// The race screen of the classic rides: the pedals and the pause button, the speed dial
// with its needle and pedal lights, the lap, grid and race figures, the wrong-way sign,
// the six turn indicators, the classic kit's lap board, the countdown, and the pause
// and finish panels with their buttons bound to the race's flow.
#pragma once

#include <array>

namespace engine {
class GameObject;
class Scene;
class UiRect;
class UiText;
}  // namespace engine

namespace game {
class SecondRaceFlow;
class player_movement;
}  // namespace game

namespace content {

inline constexpr const char* kRideCanvasName = "RideCanvas";

struct SecondRideUi {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* controls = nullptr;  // everything of the race screen but the panels
  engine::GameObject* accelerator = nullptr;
  engine::GameObject* brake = nullptr;
  engine::GameObject* skid = nullptr;
  engine::GameObject* needle = nullptr;
  engine::GameObject* acceleratorLight = nullptr;
  engine::GameObject* brakeLight = nullptr;
  engine::UiText* lapText = nullptr;
  engine::UiText* gridPlace = nullptr;
  engine::UiText* raceNumber = nullptr;
  engine::GameObject* wrongWay = nullptr;
  // left 45, right 45, left 90, right 90, left 180, right 180
  std::array<engine::GameObject*, 6> turns{};
  engine::UiText* lapBoard = nullptr;   // the classic kit's "2/3" and "Finished"
  engine::UiRect* placeArea = nullptr;  // where the classic kit's place picture goes
  engine::UiText* countdown = nullptr;
  engine::GameObject* pausePanel = nullptr;
  engine::GameObject* finishPanel = nullptr;
  engine::UiText* finishPlace = nullptr;
};

// What the race screen shows besides the pedals: the "Level_" courses' figures and signs,
// or the classic kit's lap board.
enum class RideHud { kLevel, kClassic };

// Builds the screen, binds the panels' buttons to `flow`, the pedals to `rider` (and
// their keys, as the main race binds them) and fills the flow's fields it shows.
SecondRideUi buildSecondRideUi(engine::Scene& scene, game::SecondRaceFlow& flow,
                               game::player_movement& rider, RideHud hud);

}  // namespace content
