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
// Starts making the menu's music on a thread of its own (the splash does, so the menu is
// ready when the splash ends); the menu's build waits for what is left of it.
void startMenuMusic();
// Waits for the music if it was started: a process ends only once its threads are done.
void finishMenuMusic();

}  // namespace content
