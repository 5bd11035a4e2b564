// Gives its button the keys' focus each time it comes on screen, so a panel opens with its
// main button ready for Enter or a gamepad's A. After a touch the outline shows only when
// `showAfterTouch` says so; otherwise the first focus key shows it there.
#pragma once

#include "engine/core/component.h"

namespace engine {

class UiFocusOnShow : public ComponentOf<UiFocusOnShow> {
 public:
  // Show the outline at once whatever was used last, so Enter acts on the first press
  // (a start button), rather than only after a key or a gamepad.
  bool showAfterTouch = false;

 protected:
  void onEnabled() override { due_ = true; }
  void onDisabled() override { due_ = false; }
  void frameStep() override;

 private:
  bool due_ = false;  // shown since it last took the focus
};

}  // namespace engine
