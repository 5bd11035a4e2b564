// The garages' links to the front end (game::MenuLinks): the confirm click through the
// loaded scene's menu audio, and the panel switcher of the menu scene through its
// instance, each only while it names a live component.
#pragma once

#include "game/garage/menu_links.h"

namespace game {
class BikeSelection;
}

namespace content {

// For a garage that is a panel of the menu scene.
game::MenuLinks menuPanelLinks();

// For the craft garage's own scene, where no switcher lives: its home, menu and track
// buttons load the menu instead, open on the main menu or on the track screen (the
// switcher's request flag), with the garage's loading cover shown.
game::MenuLinks craftGarageLinks(game::BikeSelection& garage);

}  // namespace content
