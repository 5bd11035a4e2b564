#include "engine/ui/ui_focus_on_show.h"

#include "engine/core/scene.h"
#include "engine/core/services.h"
#include "engine/input/input.h"
#include "engine/ui/ui_focus_system.h"

namespace engine {

// At the first frame step it is shown for, so the panel shown with it is there too. A
// button that cannot take the focus then (covered, locked) is left to the keys.
void UiFocusOnShow::frameStep() {
  if (!due_) return;
  due_ = false;
  const Input* in = services().get<Input>();
  const bool byKeys = in && in->lastDevice() != InputDevice::Touch;
  scene().system<UiFocusSystem>().focus(gameObject(), showAfterTouch || byKeys);
}

}  // namespace engine
