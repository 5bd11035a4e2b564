#include "game/opponents/opp_collision_detection.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "game/opponents/opponent_names.h"
#include "game/opponents/opponents_bike_ai.h"

namespace game {
namespace {

// The other side of the contact by its body's tag, or by its collider's when it has no
// body (a ramp is static) or the body is untagged.
bool touched(const engine::Contact& contact, std::string_view tag) {
  return (contact.otherBody && contact.otherBody->compareTag(tag)) ||
         (contact.other && contact.other->compareTag(tag));
}

}  // namespace

void OppCollisionDetection::onContactEnter(const engine::Contact& contact) {
  if (touched(contact, opponent::kPlayerTag) || touched(contact, opponent::kOpponentBikeTag)) {
    crash();
  } else if (touched(contact, opponent::kRampTag)) {
    rideOverRamp();
  }
}

// Every touch crashes, also one during a crash: each schedules its own revive.
void OppCollisionDetection::crash() {
  if (OpponentsBikeAI* ai = rider()) ai->On_Death();
}

void OppCollisionDetection::rideOverRamp() {
  if (engine::Rigidbody* b = body()) {
    b->setConstraints(kAllFree);
    b->setConstraints(kVerticalFree);
  }
  schedule("freez", kFreezeDelay);
  schedule("checkPosition", kResetDelay);
}

void OppCollisionDetection::freez() {
  if (engine::Rigidbody* b = body()) b->setConstraints(kAllFrozen);
}

void OppCollisionDetection::checkPosition() {
  engine::Vec3 p = transform().localPosition();
  p.y = kRidingHeight;
  transform().setLocalPosition(p);
}

OpponentsBikeAI* OppCollisionDetection::rider() const {
  const engine::Transform* parent = transform().parent();
  return parent ? parent->gameObject().getComponent<OpponentsBikeAI>() : nullptr;
}

engine::Rigidbody* OppCollisionDetection::body() const {
  return gameObject().getComponent<engine::Rigidbody>();
}

const engine::StepTable& OppCollisionDetection::steps() const {
  static const engine::StepTable table =
      engine::StepTable::of<OppCollisionDetection>()
          .add("freez", &OppCollisionDetection::freez)
          .add("checkPosition", &OppCollisionDetection::checkPosition);
  return table;
}

}  // namespace game
