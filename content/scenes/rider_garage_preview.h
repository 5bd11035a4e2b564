// A scene of its own for the rider garage panel, for looking at it and testing it outside
// the menu: the panel, its showroom and a small panel switcher that stands in for the
// menu's (the upgrade panel hides the showroom through it; back shows a stand-in track
// screen with a way back).
#pragma once

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kRiderGaragePreviewName = "RiderGarage";

void buildRiderGaragePreview(engine::Scene& scene);

}  // namespace content
