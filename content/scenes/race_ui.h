// The race UI on one screen canvas: the timer panel, records, rider name, place and laps,
// the mini-map's frame,
// the on-screen race controls, the countdown and resume-countdown images, the elimination
// label, and the pause, complete, fail and start-list panels with their buttons bound to
// the race flow's public steps.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Scene;
class UiText;
}  // namespace engine

namespace game {
class GameController;
}

namespace content {

// The mini-map's frame in canvas units; the map camera fits the track to its shape.
inline constexpr engine::Vec2 kMiniMapSize{210.f, 148.f};

struct RaceUi {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* timerText = nullptr;  // its parent is the timer panel
  engine::GameObject* recordText = nullptr;
  engine::UiText* bestTime = nullptr;
  engine::UiText* playerName1 = nullptr;
  engine::UiText* playerName2 = nullptr;
  engine::UiText* posShow = nullptr;
  engine::UiText* compPos = nullptr;
  engine::UiText* failPos = nullptr;
  engine::UiText* lapsText = nullptr;
  engine::GameObject* wrongWay = nullptr;
  engine::UiText* stuntName = nullptr;    // the stunt just done, hidden in between
  engine::GameObject* miniMap = nullptr;  // the rectangle the mini-map camera draws into
  engine::GameObject* control = nullptr;
  engine::GameObject* nitroBar = nullptr;
  engine::GameObject* accelBtn = nullptr;
  engine::GameObject* leftSteer = nullptr;
  engine::GameObject* rightSteer = nullptr;
  engine::GameObject* brakeBtn = nullptr;
  engine::GameObject* handBrakeBtn = nullptr;
  engine::GameObject* boostBtn = nullptr;
  engine::GameObject* nitroBtn = nullptr;
  engine::GameObject* pausePanel = nullptr;
  engine::GameObject* compPanel = nullptr;
  engine::GameObject* failPanel = nullptr;
  engine::GameObject* statPanel = nullptr;
  engine::GameObject* startBtn = nullptr;        // the standings' start button, once they are in
  engine::GameObject* eliminatedName = nullptr;  // its first child holds the text
  std::array<engine::GameObject*, 4> count{};
  engine::GameObject* countAtResume = nullptr;
};

// Builds the UI and binds its buttons to `race`'s steps.
RaceUi buildRaceUi(engine::Scene& scene, game::GameController& race);

}  // namespace content
