// The two scenes that lead into the menu by themselves: the splash (splashManager) and
// a loading scene (LoadMenu) each load "MainMenu" 2 s after they start.
#pragma once

#include "engine/core/component.h"

namespace game {

class splashManager : public engine::ComponentOf<splashManager> {
 public:
  // Scheduled on start.
  void loadMainMmenu();

  const engine::StepTable& steps() const override;

 protected:
  void onStart() override;
};

class LoadMenu : public engine::ComponentOf<LoadMenu> {
 public:
  // Scheduled on start.
  void loadmenu();

  const engine::StepTable& steps() const override;

 protected:
  void onStart() override;
};

}  // namespace game
