// The contacts of a path-following rider's body: a touch with the player slows the
// rider, a touch between two riders slows the faster and speeds up the slower, each
// freezing the bodies for a quarter second; the finish-line trigger counts a lap on the
// rider's root. Nothing counts in the first 5 s, while the field pulls away.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/physics/rigidbody.h"

namespace engine {
class GameObject;
}

namespace game {

class Show_turning_heavy;

class enemy_colission_detection : public engine::ComponentOf<enemy_colission_detection> {
 public:
  static constexpr engine::Freeze kAllFrozen = engine::Freeze::All;
  static constexpr engine::Freeze kVerticalFree =
      engine::Freeze::Rotation | engine::Freeze::PositionX | engine::Freeze::PositionZ;

  static constexpr float kQuietStart = 5.f;    // seconds before contacts count
  static constexpr float kLineRearm = 2.f;     // seconds before the finish line counts again
  static constexpr float kFreezeTime = 0.25f;  // the bodies stand still after a touch
  static constexpr int kHit = 25;              // speed taken or given by a touch

  bool trigger_once = true;
  bool can_collide = false;
  engine::Weak<engine::GameObject> tempObj;  // the other rider frozen by the last touch

  // ---- scheduled steps ----
  void invoked();
  // Rearms the finish line, in spite of its name.
  void can_collide_again();
  void unfreezeY();

  const engine::StepTable& steps() const override;
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onTriggerEnter(const engine::TriggerContact& trigger) override;
  void onContactEnter(const engine::Contact& contact) override;

 private:
  void hitByPlayer();
  void hitRider(engine::GameObject& other);
  Show_turning_heavy* rider() const;
  engine::Rigidbody* body() const;
};

}  // namespace game
