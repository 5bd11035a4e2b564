// Holds the advertising settings for the host side of the app. The game itself never
// reads them; the scene sets them from the settings file. Its creation also starts game
// time, as the first scene of a launch expects.
#pragma once

#include "engine/core/component.h"
#include "game/host/ad_settings.h"

namespace game {

class adInitialize : public engine::ComponentOf<adInitialize> {
 public:
  HostSettings settings;

 protected:
  void onCreate() override;
};

}  // namespace game
