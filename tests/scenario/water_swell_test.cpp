// The water the tracks ride on moves: the craft at racing speed heaves with each track's
// swell, and on flat water (the FlatWater service) it rides as level as before.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/scenes/race_track.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_wheel.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/render_world.h"
#include "engine/render/water_surface.h"
#include "game/facts/tags.h"
#include "game/opponents/opp_collision_detection.h"
#include "game/opponents/opponents_bike_ai.h"
#include "game/state/vocabulary.h"
#include "game/tracking/pos_calculator.h"
#include "tests/scenario/field_race.h"

namespace scenario {
namespace {

struct Heave {
  float lo = 1e9f, hi = -1e9f, slowest = 1e9f;
  int frames = 0;  // on the water
  float range() const { return hi - lo; }
};

class WaterSwell : public FieldRace {
 protected:
  // Either wheel on the water and neither on anything else.
  static bool onWater(const game::BikeControl& bike) {
    bool any = false;
    for (const game::WheelComponent& w : bike.wheels) {
      const engine::PhysicsWheel* p = w.collider.get();
      engine::WheelHit hit;
      if (!p || !p->getGroundHit(hit)) continue;
      if (!hit.collider || !hit.collider->gameObject().compareTag(game::tag::kWater)) return false;
      any = true;
    }
    return any;
  }

  static constexpr int kSettle = 90;  // frames on the water before the height counts

  // The craft's height over `seconds` of riding once it is up to speed (after the start).
  Heave ride(std::string_view scene, float seconds) {
    startField({.scene = scene, .mode = game::mode::kTestRide, .opponents = 0});
    run(14.f);
    Heave h;
    int settled = 0;
    for (int i = 0; i < int(seconds / kFrame); ++i) {
      engine.frame(kFrame);
      const game::BikeControl& bike = *game::BikeControl::instance.get();
      h.slowest = std::min(h.slowest, bike.speed);
      // A ramp, a jump and the landing after it are no swell.
      settled = onWater(bike) ? settled + 1 : 0;
      if (settled < kSettle) continue;
      const float y = bike.transform().position().y;
      h.lo = std::min(h.lo, y);
      h.hi = std::max(h.hi, y);
      ++h.frames;
    }
    return h;
  }
  content::FlatWater flat;
};

// Calm in the lagoon to long rollers on the night lake: each a visible heave, several
// times the craft's own jiggle on flat water, and never a stall.
TEST_F(WaterSwell, AtRacingSpeedTheCraftHeavesOnEveryTrack) {
  for (const char* scene : {"GamePlay", "GamePlay 1", "GamePlay 2", "GamePlay 3", "GamePlay 4"}) {
    SCOPED_TRACE(scene);
    const Heave swell = ride(scene, 10.f);
    engine.services().provide<content::FlatWater>(&flat);
    const Heave level = ride(scene, 10.f);
    engine.services().provide<content::FlatWater>(nullptr);
    ASSERT_GT(swell.frames, 120) << "too little riding on the water to tell";
    EXPECT_GT(swell.range(), 0.08f) << swell.lo << ".." << swell.hi;
    EXPECT_GT(swell.range(), 2.5f * level.range()) << "flat: " << level.lo << ".." << level.hi;
    EXPECT_GT(swell.slowest, 10.f) << "it should ride the swell, not stall in it";
  }
}

// The computer riders ride the same water: their bodies rise and fall with the swell under
// them (on the night lake's long rollers, by a good part of its height) instead of sitting
// at one height and sinking into the crests.
TEST_F(WaterSwell, TheOtherRidersRideTheSwellUnderThem) {
  startField({.scene = "GamePlay 4", .mode = game::mode::kQuickRace, .opponents = 3});
  run(10.f);
  const auto waters = engine::renderWorld(*engine.scene()).waters.live();
  ASSERT_FALSE(waters.empty());
  const engine::WaterWaves& waves = waters.front()->field();
  int checked = 0;
  float lo = 1e9f, hi = -1e9f, errors = 0.f;
  for (int i = 0; i < 120; ++i) {
    engine.frame(kFrame);
    const float now = float(engine.time().timeSinceSceneLoaded());
    for (const auto& r : positions()->allRaceBikes) {
      auto* ai = r ? r->getComponent<game::OpponentsBikeAI>() : nullptr;
      if (!ai) continue;
      engine::Transform& body = r->transform().find("Bike")->gameObject().transform();
      if (body.gameObject().getComponent<engine::Rigidbody>()->constraints() != engine::Freeze::All)
        continue;  // over a ramp
      const engine::Vec3 at = body.position();
      const float offset = body.localPosition().y - game::OppCollisionDetection::kRidingHeight;
      // Set at the rider's last fixed step, where it was then: a few centimetres of
      // swell for a fast rider.
      const float error = std::abs(offset - waves.swellAt(at.x, at.z, now));
      EXPECT_LT(error, 0.05f);
      errors += error;
      lo = std::min(lo, offset);
      hi = std::max(hi, offset);
      ++checked;
    }
  }
  ASSERT_GT(checked, 200);
  EXPECT_LT(errors / float(checked), 0.01f) << "on the water under it";
  EXPECT_GT(hi - lo, waves.swell().amplitude) << lo << ".." << hi;
}

}  // namespace
}  // namespace scenario
