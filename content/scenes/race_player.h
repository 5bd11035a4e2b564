// The player's side of a race scene, wired once the craft, the race flow and the race UI
// are built: the chase camera and the dashboard, the caustics over the lake bed, the
// landing splash and the splash emitters, and the on-screen drive buttons with their keys.
#pragma once

#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

namespace game {
class GameController;
}

namespace content {

struct RaceRiders;
struct RaceUi;
struct TrackLayout;

// Which keys work which on-screen drive button on a desktop, by the button's name.
struct DriveKey {
  std::string_view button;
  std::vector<std::string_view> keys;
};
const std::vector<DriveKey>& driveKeys();

// What the pause panel tells a desktop player.
inline constexpr std::string_view kDriveKeysHint =
    "Arrows/WASD steer and throttle \xC2\xB7 Space hand brake \xC2\xB7 Shift boost \xC2\xB7 "
    "N nitro \xC2\xB7 T reset \xC2\xB7 Esc pause";

void wirePlayerSide(engine::Scene& scene, const TrackLayout& layout, game::GameController& race,
                    const RaceUi& ui, const RaceRiders& riders);

}  // namespace content
