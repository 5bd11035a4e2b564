/*
 * Walks all_bikes after a delay and fills two texts: the player's place among the active bikes,
 * and a race number one above the count of inactive ones. List order alone decides the place.
 */
#include "game/opponents/set_positions_at_start.h"

#include <string>

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_text.h"
#include "game/facts/tags.h"

namespace game {

void set_positions_at_start::onStart() {
  position = 1;
  schedule("set_positions", kDelay);
}

void set_positions_at_start::set_positions() {
  for (const auto& bike : all_bikes) {
    if (!bike) continue;  // gone from the scene: neither on the grid nor knocked out
    if (!bike->activeInHierarchy()) {
      current_race += 1;
      continue;
    }
    // Written before position moves on, so the player's own place is shown: with current_race at
    // 0, a list of inactive, active, active player gives place 2 and race 2.
    if (bike->compareTag(tag::kPlayer) && player_pos) player_pos->setText(std::to_string(position));
    position += 1;
  }
  if (current_race_num) current_race_num->setText(std::to_string(current_race + 1));
}

const engine::StepTable& set_positions_at_start::steps() const {
  static const engine::StepTable table = engine::StepTable::of<set_positions_at_start>().add(
      "set_positions", &set_positions_at_start::set_positions);
  return table;
}

void set_positions_at_start::remapReferences(const engine::CloneMap& map) {
  for (auto& bike : all_bikes) bike = map.map(bike.get());
  player_pos = map.map(player_pos.get());
  current_race_num = map.map(current_race_num.get());
}

}  // namespace game
