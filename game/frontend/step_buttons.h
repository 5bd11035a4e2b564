// The step buttons of the race set-up screens: a count from 1 to a maximum (laps,
// opponents) and a walk along a short list (difficulty, mode). Each step shows and hides
// its plus and minus buttons the way both set-up screens do; references the scene left
// empty are skipped.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/weak.h"
#include "engine/store/save_store.h"
#include "engine/ui/ui_text.h"
#include "game/state/keys.h"

namespace game {

struct StepButtons {
  const engine::Weak<engine::GameObject>& plus;
  const engine::Weak<engine::GameObject>& minus;
};

// Below `max`: one up, minus shown, plus hidden on reaching `max`.
void countUp(int& value, int max, const StepButtons& buttons);
// At 2 or more: one down, plus shown, minus hidden on reaching 1.
void countDown(int& value, const StepButtons& buttons);
// What follows every count step: the value into its text and the store, written out at
// once so a choice survives whatever the player does next.
void publishCount(int value, const engine::Weak<engine::UiText>& text, const IntKey& key,
                  engine::SaveStore* store);

// One along a list of `count` entries, never past an end. Leaving the first entry shows
// minus and arriving at the last hides plus; back down, leaving the last shows plus and
// arriving at the first hides minus.
void walkUp(int& index, int count, const StepButtons& buttons);
void walkDown(int& index, int count, const StepButtons& buttons);

}  // namespace game
