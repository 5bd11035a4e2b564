/*
 * Compares the Input service's last device with touch on each call, so the answer follows a change
 * of device without any stored state.
 */
#include "engine/ui/ui_touch_only.h"

#include "engine/core/services.h"
#include "engine/input/input.h"

namespace engine {

bool UiTouchOnly::drawn() const {
  const Input* input = services().get<Input>();
  return !input || input->lastDevice() == InputDevice::Touch;
}

}  // namespace engine
