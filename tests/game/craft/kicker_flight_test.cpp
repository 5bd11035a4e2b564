// Jumps at full speed: off every size of kicker the tracks use, met square or on a slant,
// in the middle or off to one side, the craft is well over a second in the air, gets no
// absurd height and rides on after it lands, the way it went.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/tracks/ramp_mesh.h"
#include "engine/core/water_waves.h"
#include "engine/physics/colliders.h"
#include "game/state/keys.h"
#include "rider_fixture.h"

namespace {

// From the start to the kicker's foot: the base craft is at its limit by 150 m, an upgraded
// one (level 5, limit 160) by about 420.
constexpr float kFootAhead = 150.f, kUpgradedFootAhead = 420.f;

struct Approach {
  float height;  // the kicker's lip, metres (the tracks' 1.3 .. 2.2)
  float length;
  float offset;  // of the craft's line from the kicker's middle, metres across
  float angle;   // of the kicker turned away from the craft's line, degrees
  int speedLevel = 0;
  float swell = 0.f;  // metres: a swell of long rollers, as on the night lake (0.2)
};

struct Flight {
  float air = 0.f;      // seconds of the first flight (both wheels off)
  float highest = 0.f;  // the craft's height over the water
  float takeoff = 0.f;  // speed at the lip
  float after = 0.f;    // speed two seconds after touching down
  float turned = 0.f;   // heading then, degrees off the way it went (a somersault: 180)
  bool thrown = false;  // the rider came off
};

std::string describe(const Approach& a) {
  char text[96];
  std::snprintf(text, sizeof text,
                "kicker %.1f x %.0f m, %+.1f m across, %+.0f deg, level %d, swell %.1f m", a.height,
                a.length, a.offset, a.angle, a.speedLevel, a.swell);
  return text;
}

class KickerFlight : public test::RiderFixture, public ::testing::WithParamInterface<Approach> {
 protected:
  // The water's slab under the troughs and its top moving with the night lake's rollers
  // (60 m long, crossing the craft's line), as a race scene links them.
  static void rideOnRollers(engine::Scene& scene, float amplitude) {
    auto waves = std::make_shared<engine::WaterWaves>();
    waves->setSwell({amplitude, 60.f, 300.f, 9.7f});
    engine::GameObject* water = scene.find("Water");
    engine::Vec3 at = water->transform().position();
    water->transform().setPosition({at.x, at.y + waves->lowest(), at.z});
    water->getComponent<engine::BoxCollider>()->setWaterSurface(waves, 0.f);
  }

  void SetUp() override { store->setString("BikeControl", "Buttons"); }

  Flight fly(const Approach& a) {
    for (const auto& key : {game::keys::upgradeSpeed, game::keys::upgradeWin})
      game::set(*store, key, a.speedLevel);
    // With the rider on board: riding up a kicker must not count as a head-on hit.
    alsoBuild = [&a](engine::Scene& scene) {
      if (a.swell > 0.f) rideOnRollers(scene, a.swell);
      content::RampData kicker;
      kicker.height = a.height;
      kicker.length = a.length;
      kicker.width = 7.f;
      engine::GameObject& o = scene.createObject("Ramp");
      o.setTag(game::tag::kRamp);
      // Its foot's middle `offset` to the side of the craft's line, turned about it.
      const engine::Quat turn = engine::angleAxis(a.angle, engine::kUp);
      o.transform().setRotation(turn);
      const float foot = a.speedLevel > 0 ? kUpgradedFootAhead : kFootAhead;
      o.transform().setPosition(engine::Vec3(-a.offset, 0.f, foot) +
                                turn * engine::Vec3(0.f, 0.f, kicker.length * 0.5f));
      for (const engine::MeshData& slice : content::buildRampColliders(kicker)) {
        auto& c = o.addComponent<engine::MeshCollider>();
        c.setMesh(std::make_shared<const engine::MeshData>(slice));
        c.setConvex(true);
        c.setFriction(0.4f);  // the tracks' rampFriction
      }
    };
    const float foot = a.speedLevel > 0 ? kUpgradedFootAhead : kFootAhead;
    buildRider();
    bike().activeControl = true;
    seconds(0.5f);
    Flight f;
    float from = -1.f, landed = -1.f, t = 0.f;
    auto inAir = [&] {
      return !bike().wheels[0].collider->isGrounded() && !bike().wheels[1].collider->isGrounded();
    };
    for (; t < 20.f; t += engine::Time::kFixedStep) {
      throttle();
      steps(1);
      f.thrown = f.thrown || bike().crash;
      if (landed >= 0.f) {
        if (t - landed >= 2.f) break;
        continue;
      }
      if (inAir() && position().z > foot - 20.f) {
        if (from < 0.f) {
          from = t;
          f.takeoff = bike().speed;
        }
        f.highest = std::max(f.highest, position().y);
      } else if (from >= 0.f) {
        if (t - from > 0.3f) {
          f.air = t - from;
          landed = t;
        } else {
          from = -1.f;  // a hop off the foot or a wave is no flight
        }
      }
    }
    f.after = bike().speed;
    const float h = heading();
    f.turned = std::abs(h > 180.f ? h - 360.f : h);
    return f;
  }
};

TEST_P(KickerFlight, FullSpeedGivesWellOverASecondOfAirAndRidesOn) {
  const Approach a = GetParam();
  SCOPED_TRACE(describe(a));
  const Flight f = fly(a);
  std::printf("  %s: air %.2f s, up to %.1f m, %.0f at the lip, %.0f after, turned %.0f%s\n",
              describe(a).c_str(), f.air, f.highest, f.takeoff, f.after, f.turned,
              f.thrown ? ", thrown" : "");
  EXPECT_GT(f.takeoff, 100.f) << "not at full speed";
  EXPECT_GE(f.air, 1.2f);
  EXPECT_FALSE(f.thrown);
  // A jump, not a launch, and no somersault. Flat out at 160 an upgraded craft goes higher
  // and comes down veering a little (the autopilot takes no kicker faster than the base
  // craft's top).
  const bool upgraded = a.speedLevel > 0;
  EXPECT_LT(f.highest, upgraded ? 18.f : 12.f);
  EXPECT_LT(f.turned, upgraded ? 60.f : 30.f) << "it somersaulted or spun round";
  EXPECT_GT(f.after, 50.f) << "the landing stopped it";
}

// Every height the tracks use, square and straight at the middle, then the ways a rider
// meets one off the line: across the run-on, on a slant, both; an upgraded craft; and the
// night lake's rollers under the run-up and the landing.
INSTANTIATE_TEST_SUITE_P(
    Approaches, KickerFlight,
    ::testing::Values(Approach{1.3f, 8.f, 0.f, 0.f}, Approach{1.4f, 9.f, 0.f, 0.f},
                      Approach{1.6f, 10.f, 0.f, 0.f}, Approach{1.8f, 10.f, 0.f, 0.f},
                      Approach{2.2f, 9.f, 0.f, 0.f}, Approach{1.4f, 9.f, 2.5f, 0.f},
                      Approach{2.2f, 9.f, -2.5f, 0.f}, Approach{1.4f, 9.f, 0.f, 12.f},
                      Approach{2.2f, 9.f, 0.f, -12.f}, Approach{1.8f, 10.f, 2.f, 10.f},
                      Approach{1.4f, 9.f, 0.f, 0.f, 5}, Approach{2.2f, 9.f, 0.f, 0.f, 5},
                      Approach{1.4f, 9.f, 0.f, 0.f, 0, 0.2f},
                      Approach{2.2f, 9.f, 0.f, 0.f, 0, 0.2f},
                      Approach{1.8f, 10.f, 2.f, 10.f, 0, 0.2f}));

}  // namespace
