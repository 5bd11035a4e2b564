// The scene "Selection": the set-up screen the showroom leads to. The mode comes first,
// then laps, difficulty and opponents, over the craft and rider turning in the showroom.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void buildSelectionScene(engine::Scene& scene);

}  // namespace content
