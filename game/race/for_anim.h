// One object of the resume countdown ("3", "2", "1", "GO"). Its animation plays on real
// time while the game stands still and calls callOther at its end, which hands over to
// the next object; the one named "GO" starts time again.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class GameObject;
}

namespace game {

class ForAnim : public engine::ComponentOf<ForAnim> {
 public:
  static constexpr const char* kGoName = "GO";

  engine::Weak<engine::GameObject> nextGo;

  void callOther();

  const engine::StepTable& steps() const override;
  void remapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
