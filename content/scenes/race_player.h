// The player's side of a race scene, wired once the craft, the race flow and the race UI
// are built: the chase camera and the dashboard, the caustics over the lake bed, the
// landing splash and the splash emitters, and the on-screen drive buttons with their keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Bindings;
class Scene;
}  // namespace engine

namespace game {
class GameController;
}

namespace content {

struct RaceRiders;
struct RaceUi;
struct TrackLayout;

// Which keys work which on-screen drive button on a desktop: the action's name in the
// bindings (the settings file and its Controls page), the button it works, and the keys it
// starts with. Stunt, reset and camera work their components' own keys, not a button.
struct DriveKey {
  std::string_view action;
  std::string_view button;  // empty: no on-screen button
  std::vector<std::string_view> keys;
};
const std::vector<DriveKey>& driveKeys();
inline constexpr std::string_view kStuntAction = "stunt";
inline constexpr std::string_view kResetAction = "reset";    // a stuck craft back on the water
inline constexpr std::string_view kCameraAction = "camera";  // the next camera view
// The craft back at its last waypoint, facing the next.
inline constexpr std::string_view kRecoverAction = "recover";
// Pauses and resumes the race; the back key always does too.
inline constexpr std::string_view kPauseAction = "pause";
// The actions the pause panel's line of keys names, in its order.
const std::vector<std::string>& pauseHintActions();

// The text key of an action's name on screen: "action.steer_left".
inline std::string actionTextKey(std::string_view action) {
  return "action." + std::string(action);
}

// The keys the player's bindings give an action (the table's own without bindings).
std::vector<std::string> boundKeys(const engine::Scene& scene, std::string_view action);
// Puts the drive actions and their default keys into the player's bindings.
void defineDriveBindings(engine::Bindings& bindings);

void wirePlayerSide(engine::Scene& scene, const TrackLayout& layout, game::GameController& race,
                    const RaceUi& ui, const RaceRiders& riders);

}  // namespace content
