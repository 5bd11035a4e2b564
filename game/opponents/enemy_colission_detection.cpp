/*
 * Reacts when an opponent rider crosses the finish trigger, is hit by the player or runs into
 * another rider. A crossing reports a lap, while a hit changes path speeds and freezes the bodies
 * for a while. Two flags gate this: can_collide holds back contacts after the start, and
 * trigger_once holds back repeated crossings. Steps scheduled by name lift both flags and the
 * freeze, so those names must stay in the step table.
 */
#include "game/opponents/enemy_colission_detection.h"

#include "engine/core/clone_map.h"
#include "engine/core/contact.h"
#include "engine/core/game_object.h"
#include "game/facts/path_riders.h"
#include "game/facts/tags.h"
#include "game/opponents/show_turning_heavy.h"
#include "game/tracking/get_covered_laps.h"

namespace game {
namespace {

// The other side of a contact: the object with its rigid body, or the collider's own
// object for static surfaces.
engine::GameObject* otherOf(const engine::Contact& contact) {
  return contact.otherBody ? contact.otherBody : contact.other;
}

void stopDead(engine::Rigidbody* body) {
  if (!body) return;
  body->setConstraints(enemy_colission_detection::kAllFrozen);
  body->setVelocity({0.f, 0.f, 0.f});
}

bool isSurfaceOrPlayer(const engine::GameObject& o) {
  return o.compareTag(tag::kPlayer) || o.compareTag(path_rider::kRoad) ||
         o.compareTag(path_rider::kStones) || o.compareTag(path_rider::kGrass);
}

// A rider is known by the tag of its direct parent, not its own. Road, stones, grass and the
// player are ruled out first, even under such a parent.
bool isPathRider(const engine::GameObject& o) {
  const engine::Transform* parent = o.transform().parent();
  return !isSurfaceOrPlayer(o) && parent && parent->gameObject().compareTag(path_rider::kOpponents);
}

}  // namespace

void enemy_colission_detection::onStart() {
  trigger_once = true;
  can_collide = false;
  // Only contacts wait for this; a finish crossing counts from the start.
  schedule("invoked", kQuietStart);
}

void enemy_colission_detection::invoked() {
  can_collide = true;
}

void enemy_colission_detection::can_collide_again() {
  trigger_once = true;
}

void enemy_colission_detection::onTriggerEnter(const engine::TriggerContact& trigger) {
  if (!trigger.other || !trigger.other->compareTag(path_rider::kRaceOver) || !trigger_once) return;
  // Cleared before the lap is reported, so another entry before the re-arm adds no second lap.
  trigger_once = false;
  if (const engine::Transform* parent = transform().parent())
    if (auto* laps = parent->gameObject().getComponent<get_covered_laps>()) laps->lap_completed();
  schedule("can_collide_again", kLineRearm);
}

void enemy_colission_detection::onContactEnter(const engine::Contact& contact) {
  if (!can_collide) return;
  engine::GameObject* other = otherOf(contact);
  if (!other) return;
  // At most one of the two handlers runs, because isPathRider refuses anything tagged as the
  // player.
  if (other->compareTag(tag::kPlayer)) hitByPlayer();
  if (isPathRider(*other)) hitRider(*other);
}

void enemy_colission_detection::hitByPlayer() {
  Show_turning_heavy* own = rider();
  // A rider that is standing still, or has no speed to change, is neither slowed nor frozen.
  if (!own || own->speed_now() <= 0.f) return;
  own->set_speed_as_hit_by_other_biker(-kHit);
  stopDead(body());
  schedule("unfreezeY", kFreezeTime);
}

// Both riders get the contact and each runs this, comparing last frame's speeds, so the
// exchange lands twice on the stored path speeds.
void enemy_colission_detection::hitRider(engine::GameObject& other) {
  stopDead(body());
  stopDead(other.getComponent<engine::Rigidbody>());
  // Kept so that unfreezeY can release the other body as well. The release is scheduled before the
  // return below, since both bodies are already frozen even if a rider component is missing.
  tempObj = &other;
  schedule("unfreezeY", kFreezeTime);
  Show_turning_heavy* own = rider();
  Show_turning_heavy* theirs = other.getComponent<Show_turning_heavy>();
  if (!own || !theirs) return;
  // With speeds 12 and 9 this rider loses kHit and the other gains it. Equal speeds count as not
  // faster, so this rider gains; the other's own run then does the reverse, and the two cancel
  // out.
  const bool faster = own->speed_now() > theirs->speed_now();
  own->set_speed_as_hit_by_other_biker(faster ? -kHit : kHit);
  theirs->set_speed_as_hit_by_other_biker(faster ? kHit : -kHit);
}

// Sets kVerticalFree rather than the constraints from before the hit. tempObj can be empty here,
// because a hit by the player schedules this step without setting it.
void enemy_colission_detection::unfreezeY() {
  if (engine::Rigidbody* b = body()) b->setConstraints(kVerticalFree);
  if (tempObj)
    if (auto* b = tempObj->getComponent<engine::Rigidbody>()) b->setConstraints(kVerticalFree);
}

Show_turning_heavy* enemy_colission_detection::rider() const {
  return gameObject().getComponent<Show_turning_heavy>();
}

engine::Rigidbody* enemy_colission_detection::body() const {
  return gameObject().getComponent<engine::Rigidbody>();
}

const engine::StepTable& enemy_colission_detection::steps() const {
  static const engine::StepTable table =
      engine::StepTable::of<enemy_colission_detection>()
          .add("invoked", &enemy_colission_detection::invoked)
          .add("can_collide_again", &enemy_colission_detection::can_collide_again)
          .add("unfreezeY", &enemy_colission_detection::unfreezeY);
  return table;
}

// Passes the reference through the clone map, so that a copied rider need not keep pointing at the
// object its source had hit.
void enemy_colission_detection::remapReferences(const engine::CloneMap& map) {
  tempObj = map.map(tempObj.get());
}

}  // namespace game
