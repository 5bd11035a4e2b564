// What a contact-enter or trigger-enter handler is told. The physics module fills these
// after each physics step; the collider type itself lives there.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Collider;
class GameObject;

struct Contact {
  GameObject* other = nullptr;  // the object of the other collider
  Collider* otherCollider = nullptr;
  GameObject* otherBody = nullptr;  // the object carrying the other collider's rigid body
  Vec3 point{0.f};
  Vec3 normal{0.f, 1.f, 0.f};  // points from the other collider towards us
  Vec3 relativeVelocity{0.f};
};

struct TriggerContact {
  GameObject* other = nullptr;
  Collider* otherCollider = nullptr;
};

}  // namespace engine
