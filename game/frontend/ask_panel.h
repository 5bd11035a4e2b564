// The menu's ask panel, shown when the player picks a championship or a knock-out series
// that is under way: continue it (on to the rider garage) or restart it (the series'
// reset, then the track screen). It reaches the panel switcher and the main menu through
// their `instance`, and hides its own object, the panel, afterwards.
#pragma once

#include "engine/core/component.h"

namespace game {

class askPanel : public engine::ComponentOf<askPanel> {
 public:
  // ---- public steps ----
  void continueBtnFtn();
  void restartBtnFtn();

  const engine::StepTable& steps() const override;
};

}  // namespace game
