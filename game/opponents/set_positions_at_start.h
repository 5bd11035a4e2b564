// Tells the player its grid place and the race number a second into the race: riders
// hidden in the scene (knocked out in earlier races) take no place and each adds one to
// the race number.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace game {

class set_positions_at_start : public engine::ComponentOf<set_positions_at_start> {
 public:
  static constexpr float kDelay = 1.f;

  std::vector<engine::Weak<engine::GameObject>> all_bikes;  // grid order, the player's too
  engine::Weak<engine::UiText> player_pos;
  engine::Weak<engine::UiText> current_race_num;
  int position = 1;
  int current_race = 0;

  // ---- scheduled steps ----
  void set_positions();

  const engine::StepTable& steps() const override;
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
};

}  // namespace game
