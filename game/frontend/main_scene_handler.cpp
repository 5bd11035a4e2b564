/*
 * Switches the menu scene between its views by rows of a constant table. Each active step hands
 * its row to showPanels, which sets the panels one by one, so a step need not know which view was
 * up before. On start the two request flags are answered through these same steps. The store page
 * steps are separate: each passes its own entry of adPages to openStorePage.
 */
#include "game/frontend/main_scene_handler.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/object_refs.h"
#include "engine/ui/ui_image.h"
#include "game/frontend/store_page.h"

namespace game {

namespace {

// One row of the switcher: what each step shows (true), hides (false) or leaves alone.
struct Panels {
  bool mainMenu;
  bool garageBike;
  bool garagePlayer;
  bool lodtracks;
  std::optional<bool> ask;  // only the ask panel's own step touches it
  bool garageObjs;
  bool backImg;  // the backdrop's enabled flag
};

// clang-format off
//                                 menu   bike   player tracks ask           garage back
constexpr Panels kMenu           {true,  false, false, false, std::nullopt, false, true};
constexpr Panels kLodtracks      {false, false, false, true,  std::nullopt, false, true};
constexpr Panels kAskPanel       {false, false, false, false, true,         false, true};
constexpr Panels kGarageBike     {false, true,  false, false, std::nullopt, true,  false};
constexpr Panels kGaragePlayer   {false, false, true,  false, std::nullopt, true,  false};
// clang-format on

void showPanels(mainSceneHandler& h, const Panels& row) {
  show(h.mainMenu, row.mainMenu);
  show(h.garageBike, row.garageBike);
  show(h.garagePlayer, row.garagePlayer);
  show(h.lodtracksPanel, row.lodtracks);
  // The test asks whether the optional holds a value, and the dereference gives the value itself.
  // An empty entry skips the call, so activeMenu after activeAskPanel leaves the ask panel as it
  // was.
  if (row.ask) show(h.askPanel, *row.ask);
  show(h.garageObjs, row.garageObjs);
  if (h.backImg) h.backImg->setEnabled(row.backImg);
}

}  // namespace

// The flags are tested in turn, not as alternatives: with both set, the track screen goes up first
// and the player garage then replaces it. Each is cleared after use because it is static and
// outlives the scene; left set, it would bring up the same view at the next start. With neither
// set, the panels stay as the scene has them.
void mainSceneHandler::onStart() {
  instance = this;
  if (isLodtracksShow) {
    activeLodtracks();
    isLodtracksShow = false;
  }
  if (fromGarage) {
    activeGaragePlayer();
    fromGarage = false;
  }
}

void mainSceneHandler::activeMenu() {
  showPanels(*this, kMenu);
}
void mainSceneHandler::activeLodtracks() {
  showPanels(*this, kLodtracks);
}
void mainSceneHandler::activeAskPanel() {
  showPanels(*this, kAskPanel);
}
void mainSceneHandler::activeGarageBike() {
  showPanels(*this, kGarageBike);
}
void mainSceneHandler::activeGaragePlayer() {
  showPanels(*this, kGaragePlayer);
}

void mainSceneHandler::ad1() {
  openStorePage(services(), adPages[0]);
}
void mainSceneHandler::ad2() {
  openStorePage(services(), adPages[1]);
}
void mainSceneHandler::ad3() {
  openStorePage(services(), adPages[2]);
}

const engine::StepTable& mainSceneHandler::steps() const {
  using M = mainSceneHandler;
  static const engine::StepTable table = engine::StepTable::of<M>()
                                             .add("activeMenu", &M::activeMenu)
                                             .add("activeLodtracks", &M::activeLodtracks)
                                             .add("activeAskPanel", &M::activeAskPanel)
                                             .add("activeGarageBike", &M::activeGarageBike)
                                             .add("activeGaragePlayer", &M::activeGaragePlayer)
                                             .add("ad1", &M::ad1)
                                             .add("ad2", &M::ad2)
                                             .add("ad3", &M::ad3);
  return table;
}

}  // namespace game
