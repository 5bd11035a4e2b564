// Every track has a straight long enough to feel the craft's top speed: a lap ridden by the
// autopilot gets the base craft to its limit somewhere on it. The river's down channel was
// once all S-bends whose longest straight ran about 80 m, and the craft topped out at 102.
#include <algorithm>

#include "game/craft/bike_control.h"
#include "game/state/vocabulary.h"
#include "tests/scenario/field_race.h"

namespace scenario {
namespace {

class TrackStraights : public FieldRace {};

TEST_F(TrackStraights, ALapOfEveryTrackReachesTheBaseCraftsLimit) {
  for (const char* scene : {"GamePlay", "GamePlay 1", "GamePlay 2", "GamePlay 3", "GamePlay 4"}) {
    SCOPED_TRACE(scene);
    startField({.scene = scene, .mode = game::mode::kTestRide, .opponents = 0});
    float top = 0.f, limit = 0.f;
    for (int frame = 0; frame < int(180.f / kFrame); ++frame) {
      if (phase() == game::RacePhase::kComplete || phase() == game::RacePhase::kFailed) break;
      engine.frame(kFrame);
      if (const game::BikeControl* bike = game::BikeControl::instance.get()) {
        top = std::max(top, bike->speed);
        limit = bike->bikeSetting.LimitForwardSpeed;
      }
    }
    EXPECT_EQ(phase(), game::RacePhase::kComplete) << "the lap did not end";
    // Within 3 of it, as the ride bench counts "at top speed".
    EXPECT_GE(top, limit - 3.f) << "limit " << limit;
  }
}

}  // namespace
}  // namespace scenario
