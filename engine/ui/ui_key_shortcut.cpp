#include "engine/ui/ui_key_shortcut.h"

#include "engine/core/clone_map.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/ui_button.h"

namespace engine {

bool UiKeyShortcut::anyHeld() const {
  const Input* input = services().get<Input>();
  if (!input) return false;
  for (const auto& k : keys)
    if (input->key(k)) return true;
  return false;
}

UiButton* UiKeyShortcut::button() {
  UiButton* b = button_.get();
  if (!b || &b->gameObject() != &gameObject()) {
    b = gameObject().getComponent<UiButton>();
    button_ = b;
  }
  return b;
}

bool UiKeyShortcut::blocked() const {
  for (const auto& o : blockedBy)
    if (o && o->activeInHierarchy()) return true;
  return false;
}

void UiKeyShortcut::remapReferences(const CloneMap& map) {
  for (auto& o : blockedBy)
    if (GameObject* g = o.get()) o = map.map(g);
}

void UiKeyShortcut::frameStep() {
  UiButton* button = this->button();
  if (!button) return;
  // Blocked, a held key lets go; it takes hold again once the panel goes.
  const bool held = !blocked() && anyHeld();
  // Held rather than pressed-this-frame: a key already down when the button appears
  // (the throttle held through the countdown) takes hold at once.
  if (held && !holding_ && !button->pressed()) {
    holding_ = button->press();
  } else if (!held && holding_) {
    button->release();
    holding_ = false;
  }
}

void UiKeyShortcut::onDisabled() {
  if (!holding_) return;
  if (UiButton* b = button()) b->release();
  holding_ = false;
}

}  // namespace engine
