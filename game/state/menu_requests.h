// Requests that cross a scene load into the menu: which panel the menu scene opens on.
// The race's continue and the craft garage set them before loading "MainMenu", and the
// menu's panel switcher (mainSceneHandler, which shows them as its own statics) consumes
// each once when it starts. They sit here, below both, so the race never needs the menus.
#pragma once

namespace game::menu_requests {

// False at program start; each lives for the whole run.
inline bool isLodtracksShow = false;  // open on the track screen
inline bool fromGarage = false;       // open on the rider garage

}  // namespace game::menu_requests
