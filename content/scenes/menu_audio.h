// The menu audio of a front-end scene: the menu music on a looping source, kept at the
// stored music volume by GameMusicSetter, and a second source for its confirm and refuse
// clicks. The garages and the set-up screen build it; so can the menu.
#pragma once

namespace engine {
class Scene;
}

namespace game {
class GameMusicSetter;
}

namespace content {

game::GameMusicSetter& buildMenuAudio(engine::Scene& scene);

}  // namespace content
