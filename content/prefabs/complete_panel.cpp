/*
 * Adds a CompFailSet to a race object, gives it the cash values from raceTuning() and points it at
 * the panel's parts, found by name.
 */
#include "content/prefabs/complete_panel.h"

#include <string_view>

#include "content/prefabs/race_tuning.h"
#include "engine/core/game_object.h"

namespace content {
namespace {

// Searches depth first and returns the first match: a deep one under an earlier child wins over a
// direct child further on. The root's own name is not tested, and null means nothing matched.
engine::GameObject* findBelow(engine::GameObject& root, std::string_view name) {
  for (int i = 0; i < root.transform().childCount(); ++i) {
    engine::GameObject& child = root.transform().child(i).gameObject();
    if (child.name() == name) return &child;
    if (engine::GameObject* found = findBelow(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

game::CompFailSet& addCompFailSet(engine::GameObject& holder, engine::GameObject& compPanel) {
  auto& results = holder.addComponent<game::CompFailSet>();
  results.cashPerLap = raceTuning().cashPerLap;
  results.placeBonuses = raceTuning().placeBonus;
  results.failMsgShow = findBelow(compPanel, kFailMsgShowName);
  results.compPosShow = findBelow(compPanel, kCompPosShowName);
  results.compRecordShow = findBelow(compPanel, kCompRecordShowName);
  results.compMsgShow = findBelow(compPanel, kCompMsgShowName);
  results.compRestartBtn = findBelow(compPanel, kCompRestartBtnName);
  results.compMenuBtn = findBelow(compPanel, kCompMenuBtnName);
  return results;
}

}  // namespace content
