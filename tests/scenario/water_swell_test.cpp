// The water the tracks ride on moves: the craft at racing speed heaves with each track's
// swell, and on flat water (the FlatWater service) it rides as level as before.
#include <algorithm>
#include <string>

#include "content/scenes/race_track.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_wheel.h"
#include "game/facts/tags.h"
#include "game/state/vocabulary.h"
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

}  // namespace
}  // namespace scenario
