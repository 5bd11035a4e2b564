// Every scene the game can load, registered by name in build order.
#pragma once

namespace engine {
class SceneRegistry;
}

namespace content {

// Adds every scene of the game to `registry`; the first added is the start scene.
void registerScenes(engine::SceneRegistry& registry);

}  // namespace content
