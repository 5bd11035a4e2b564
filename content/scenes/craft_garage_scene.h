// The scene "store": the craft garage. The craft turns in the showroom under the orbit
// camera; the page shows its four stats and five paints, the upgrade panel sells the
// levels, and the showroom panel holds the simpler garage that steps paint and outfit
// together and leads to the set-up screen "Selection".
#pragma once

namespace engine {
class Scene;
}

namespace content {

// Object names tests and tools look for, beside the buttons named after their steps.
inline constexpr const char* kGaragePageName = "garagePage";
inline constexpr const char* kShowroomPanelName = "showroomPanel";
inline constexpr const char* kShowroomOpenName = "showroomOpen";
inline constexpr const char* kShowroomCloseName = "showroomClose";

void buildCraftGarageScene(engine::Scene& scene);

}  // namespace content
