/*
 * Moves a count or a list index by one and shows or hides the plus and minus buttons to match. A
 * step at a limit returns early and touches neither value nor buttons. The lower limits differ: a
 * count stops at 1, an index at 0.
 */
#include "game/frontend/step_buttons.h"

#include <string>

#include "engine/core/object_refs.h"

namespace game {

void countUp(int& value, int max, const StepButtons& buttons) {
  if (value >= max) return;
  ++value;
  show(buttons.minus);
  if (value == max) hide(buttons.plus);
}

void countDown(int& value, const StepButtons& buttons) {
  if (value < 2) return;
  --value;
  show(buttons.plus);
  if (value == 1) hide(buttons.minus);
}

void publishCount(int value, const engine::Weak<engine::UiText>& text, const IntKey& key,
                  engine::SaveStore* store) {
  if (text) text->setText(std::to_string(value));
  if (!store) return;
  set(*store, key, value);
  store->flush();
}

void walkUp(int& index, int count, const StepButtons& buttons) {
  if (index >= count - 1) return;
  ++index;
  if (index == 1) show(buttons.minus);
  if (index == count - 1) hide(buttons.plus);
}

void walkDown(int& index, int count, const StepButtons& buttons) {
  if (index <= 0) return;
  --index;
  // With 5 entries, stepping from 4 to 3 brings plus back.
  if (index == count - 2) show(buttons.plus);
  if (index == 0) hide(buttons.minus);
}

}  // namespace game
