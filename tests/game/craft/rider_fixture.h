// The craft fixture with the rider on board: the player's craft from the prefab, the rider
// from its builder, the scene's DoStunts, and what a test puts in front of the bow (a wall,
// a part of the craft itself, a trigger). A hold component can pin the craft's speed and
// the airborne flag for the rider's frame, so the crash rules see exact values.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "content/prefabs/rider.h"
#include "craft_fixture.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "game/craft/bike_animation.h"
#include "game/craft/do_stunts.h"

namespace test {

// Runs after the craft's frame step and before the rider's, and pins what the rider reads
// there while set: the craft's speed and the stunts' airborne flag.
class SpeedHold : public engine::ComponentOf<SpeedHold> {
 public:
  game::BikeControl* bike = nullptr;
  game::DoStunts* stunts = nullptr;
  std::optional<float> speed;
  std::optional<bool> fall;
  int executionOrder() const override { return 5; }

 protected:
  void frameStep() override {
    if (speed && bike) bike->speed = *speed;
    if (fall && stunts) stunts->fall = *fall;
  }
};

// kRampSide: a kicker's side or back wall; kRampTop: its riding surface, rising 40 degrees.
enum class Ahead { kNothing, kWall, kOwnPart, kTrigger, kTriggerBeforeWall, kRampSide, kRampTop };

struct RiderFixture : CraftFixture {
  content::RiderOptions riderOptions;
  content::RiderParts rider;
  game::DoStunts* stunts = nullptr;
  SpeedHold* hold = nullptr;
  Ahead ahead = Ahead::kNothing;
  float lift = 0.f;  // start this high above the water
  // More of the scene, made after the rider and before the scene starts.
  std::function<void(engine::Scene&)> alsoBuild;

  void buildRider() {
    beforeStart = [this](game::BikeControl& b) {
      engine::Scene& s = b.scene();
      rider = content::buildRider(s, *craft.riderMount, b, riderOptions);
      stunts = &content::buildStunts(s);
      hold = &s.createObject("SpeedHold").addComponent<SpeedHold>();
      hold->bike = &b;
      hold->stunts = stunts;
      b.transform().setPosition(b.transform().position() + engine::Vec3(0.f, lift, 0.f));
      placeAhead(s, b);
      if (alsoBuild) alsoBuild(s);
    };
    build();
  }

  static constexpr float kRampTopTilt = 50.f;
  // Half a unit ahead of the ray's origin, well inside the ray's reach of 1.
  void placeAhead(engine::Scene& s, game::BikeControl& b) {
    const float z = rider.eventPoint->transform().position().z + 0.5f;
    const engine::Vec3 size{8.f, 2.f, 0.2f};  // wide: a fallen rider's craft drifts
    auto box = [&](const char* name, float at, engine::GameObject* parent, bool trigger) {
      engine::GameObject& o = s.createObject(name, parent);
      o.transform().setPosition({0.f, rider.eventPoint->transform().position().y, at});
      auto& c = o.addComponent<engine::BoxCollider>();
      c.setSize(size);
      c.setTrigger(trigger);
      return &o;
    };
    switch (ahead) {
      case Ahead::kNothing:
        break;
      case Ahead::kWall:
        box("Wall", z, nullptr, false);
        break;
      case Ahead::kOwnPart:
        box("Bumper", z, &b.gameObject(), false);
        break;
      case Ahead::kTrigger:
        box("Gate", z, nullptr, true);
        break;
      case Ahead::kTriggerBeforeWall:
        box("Gate", z - 0.2f, nullptr, true);
        box("Wall", z + 0.2f, nullptr, false);
        break;
      case Ahead::kRampSide:
        box("Ramp", z, nullptr, false)->setTag(game::tag::kRamp);
        break;
      case Ahead::kRampTop: {
        // The slab leans back, its face towards the bow turned up by 50 degrees.
        engine::GameObject* ramp = box("Ramp", z + 0.2f, nullptr, false);
        ramp->setTag(game::tag::kRamp);
        ramp->transform().setRotation(engine::angleAxis(kRampTopTilt, engine::kRight));
        break;
      }
    }
  }

  game::BikeAnimation& seat() { return *rider.bikeAnimation; }
  engine::GameObject& mount() { return *craft.riderMount; }
  bool riderOn() {
    return rider.rider->activeSelf() && !rider.ragdoll->activeSelf() &&
           rider.rider->transform().parent() == &mount().transform() && !bike().crash;
  }
  engine::Rigidbody& ragdollPelvis() { return *rider.lookAt->getComponent<engine::Rigidbody>(); }
  bool logged(const std::string& line) { return engine.log().contains(line); }

  // One finger from `from` to `to`, a frame for each phase.
  void swipe(engine::Vec2 from, engine::Vec2 to, int finger = 0) {
    input.touchBegin(finger, from);
    steps(1);
    input.touchMove(finger, (from + to) * 0.5f);
    steps(1);
    input.touchEnd(finger, to);
    steps(1);
  }
};

}  // namespace test
