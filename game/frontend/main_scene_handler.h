// The menu scene's panel switcher: shows one of the main menu, the track screen, the
// two garages and the ask panel as its table says. Other screens reach it through
// `instance`; the race and the craft garage leave it a request in the two static flags,
// which it consumes once when the menu scene starts. It also opens the three
// cross-promotion store pages.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "game/state/menu_requests.h"

namespace engine {
class GameObject;
class UiImage;
}  // namespace engine

namespace game {

class mainSceneHandler : public engine::ComponentOf<mainSceneHandler> {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;

  static inline engine::Weak<mainSceneHandler> instance;
  // Kept in game/state so the race can set them without knowing the menus.
  static inline bool& isLodtracksShow = menu_requests::isLodtracksShow;
  static inline bool& fromGarage = menu_requests::fromGarage;

  ObjectRef mainMenu;
  ObjectRef garageBike;
  ObjectRef garagePlayer;
  ObjectRef lodtracksPanel;
  ObjectRef askPanel;
  ObjectRef garageObjs;                   // on view with either garage
  engine::Weak<engine::UiImage> backImg;  // the menu's backdrop, switched off in the garages
  // The cross-promotion store pages of ad1..ad3, from the settings; only web addresses open.
  std::array<std::string, 3> adPages;

  // ---- public steps ----
  void activeMenu();
  void activeLodtracks();
  void activeAskPanel();
  void activeGarageBike();
  void activeGaragePlayer();
  void ad1();
  void ad2();
  void ad3();

  const engine::StepTable& steps() const override;

 protected:
  void onStart() override;
};

}  // namespace game
