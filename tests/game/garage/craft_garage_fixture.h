// The scene "store" with the craft garage wired to every part it names: texts inside
// their buttons, the sixteen bar images, the pop-ups and lock marks, the panels, the
// five paint textures on a craft renderer, and fake menu links.
#pragma once

#include "game/garage/bike_selection.h"
#include "tests/game/garage/garage_fixture.h"

namespace garage_test {

class CraftGarage : public GarageFixture {
 protected:
  // Builds and starts the garage; `startPaint` is the scene's `bikeTextNo`.
  void openGarage(int startPaint = 0) {
    open("store", [this, startPaint](engine::Scene& s) {
      auto& g = s.createObject("BikeSelection").addComponent<game::BikeSelection>();
      garage = &g;
      wirePanel(s, g);
      g.bikeUpgrades = objects["bikeUpgrades"] = &object(s, "bikeUpgrades", false);
      g.bikeTextNo = startPaint;
      g.bikeText = textures<5>("paint");
      g.bikeRend = &renderer(s, "craft");
      wireStat(s, "nitro", g.nitroPriceText, g.nitroVideoText, g.nitroBarFront, g.nitroUpgradFront,
               g.nitroBarBack, g.nitroUpgradeBack);
      wireStat(s, "speed", g.speedPriceText, g.speedVideoText, g.speedBarFront, g.speedUpgradFront,
               g.speedBarBack, g.speedUpgradeBack);
      wireStat(s, "handling", g.handlingPriceText, g.handlingVideoText, g.handlingBarFront,
               g.handlingUpgradFront, g.handlingBarBack, g.handlingUpgradeBack);
      wireStat(s, "braking", g.brakingPriceText, g.brakingVideoText, g.brakingBarFront,
               g.brakingUpgradFront, g.brakingBarBack, g.brakingUpgradeBack);
    });
  }

  void step(const char* name) { ASSERT_TRUE(garage->callStep(name)) << name; }
  std::string craftPaint() { return wornBy(*garage->bikeRend); }

  game::BikeSelection* garage = nullptr;
};

}  // namespace garage_test
