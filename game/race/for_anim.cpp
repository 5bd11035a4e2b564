/*
 * Chains objects by reference: callOther, offered by name in the step table, hides its own object
 * and then shows nextGo.
 */
#include "game/race/for_anim.h"

#include "engine/core/clone_map.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object_refs.h"

namespace game {

void ForAnim::callOther() {
  // Only an exact name match touches the time scale.
  if (gameObject().name() == kGoName) engine().time().setTimeScale(1.f);
  gameObject().setActive(false);
  show(nextGo);
}

const engine::StepTable& ForAnim::steps() const {
  static const engine::StepTable table =
      engine::StepTable::of<ForAnim>().add("callOther", &ForAnim::callOther);
  return table;
}

void ForAnim::remapReferences(const engine::CloneMap& map) {
  nextGo = map.map(nextGo.get());
}

}  // namespace game
