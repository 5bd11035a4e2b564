// The autopilot rides a bought craft as fast as it goes: on a long straight of open flat
// water, the craft at every speed level gets as fast under the autopilot, through the
// keys, as with the throttle key held by hand (it once let off at 162 whatever the limit).
#include <algorithm>
#include <string>

#include "content/tracks/ramp_mesh.h"
#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "game/autopilot/autopilot.h"
#include "game/facts/layers.h"
#include "game/state/keys.h"
#include "game/tracking/bike_auto_move.h"
#include "tests/game/craft/craft_fixture.h"

namespace scenario {
namespace {

namespace keys = game::keys;

constexpr float kStraight = 1900.f;  // metres of waypoints ahead along +z
constexpr float kAcross = 200.f;     // to the way back
constexpr float kRampAt = 700.f;     // the foot of the kicker on the straight, when there is one
constexpr float kSpacing = 14.f;     // as the tracks space them

class AutopilotPace : public test::CraftFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { store->setString("BikeControl", "Buttons"); }

  // The craft at `level` on the start of a long straight of waypoints, its tracker on them.
  void buildAt(int level, bool kicker = false) {
    for (const auto& key : {keys::upgradeSpeed, keys::upgradeWin}) game::set(*store, key, level);
    beforeStart = [this, kicker](game::BikeControl& bike) {
      bike.activeControl = true;                     // as the race does at the start signal
      bike.controlMode = game::ControlMode::simple;  // a desktop player, on the keys
      engine::Scene& s = bike.scene();
      engine::GameObject& line = s.createObject("Waypoints");
      auto leg = [&](engine::Vec3 from, engine::Vec3 to) {
        const int count = int(glm::length(to - from) / kSpacing);
        for (int i = 1; i <= count; ++i)
          s.createObject("Waypoint", &line)
              .transform()
              .setPosition(from + (to - from) * (float(i) / float(count)));
      };
      // A long thin loop: out along +z, across, back and across to the start.
      const engine::Vec3 a{0.f, 0.f, 0.f}, b{0.f, 0.f, kStraight}, c{kAcross, 0.f, kStraight},
          d{kAcross, 0.f, -kStraight}, e{0.f, 0.f, -kStraight};
      leg(a, b);
      leg(b, c);
      leg(c, d);
      leg(d, e);
      leg(e, a);
      craft.root->addComponent<game::BikeAutoMove>().waypoint_parent = &line;
      if (kicker) addKicker(s);
    };
    build();
    seconds(0.5f);
  }

  // The biggest kicker of the tracks (Three's last) on the straight, as the race builds one.
  static void addKicker(engine::Scene& s) {
    content::RampData data;
    data.height = 2.2f;
    data.length = 9.f;
    data.width = 8.f;
    engine::GameObject& o = s.createObject("Ramp");
    o.setTag(game::tag::kRamp);
    o.setLayer(game::kLineOfSightLayer);
    o.transform().setPosition({0.f, 0.f, kRampAt});
    for (const engine::MeshData& slice : content::buildRampColliders(data)) {
      auto& c = o.addComponent<engine::MeshCollider>();
      c.setMesh(std::make_shared<const engine::MeshData>(slice));
      c.setConvex(true);
    }
  }

  // The top speed in craft units over `time` seconds of the autopilot's riding, or of the
  // throttle key held down with the bow kept straight.
  float ride(float time, bool byHand) {
    game::Autopilot autopilot(input, game::Autopilot::Controls::kKeys);
    autopilot.setFrameSeconds(engine::Time::kFixedStep);
    float top = 0.f;
    for (int i = 0; i * engine::Time::kFixedStep < time; ++i) {
      if (byHand) {
        input.setAxis("Vertical", 1.f);
      } else {
        autopilot.drive(*engine.scene());
      }
      steps(1);
      top = std::max(top, bike().speed);
    }
    return top;
  }
};

// Within 3 of the limit (the bench's measure of "at top speed"), or of the fastest the
// craft goes with the throttle held where its drag keeps it under the limit (level 10).
TEST_P(AutopilotPace, RidesAsFastAsTheCraftGoesOnALongStraight) {
  // Seconds: by hand it rides off the water's far edge after about 28.
  constexpr float kRide = 40.f, kByHand = 25.f;
  buildAt(GetParam());
  const float byHand = ride(kByHand, true);
  buildAt(GetParam());
  const float limit = bike().bikeSetting.LimitForwardSpeed;
  const float top = ride(kRide, false);
  SCOPED_TRACE("limit " + std::to_string(limit) + ", by hand " + std::to_string(byHand));
  EXPECT_GT(top, std::min(limit, byHand) - 3.f);
  EXPECT_GT(position().z, 1000.f) << "it did not ride along the line";
}

// Up to the upgraded craft's limit (160) on the straight, and down to a jump's speed by
// the foot of a kicker: its rays see one only some 80 m ahead, too late from 160 (it took
// the kicker at about 110 and flew off it nose up).
TEST_F(AutopilotPace, SlowsInTimeForAJumpFromTopSpeed) {
  buildAt(5, true);
  game::Autopilot autopilot(input, game::Autopilot::Controls::kKeys);
  autopilot.setFrameSeconds(engine::Time::kFixedStep);
  float top = 0.f, atFoot = -1.f;
  bool crashed = false;
  for (int i = 0; i * engine::Time::kFixedStep < 30.f; ++i) {
    autopilot.drive(*engine.scene());
    steps(1);
    top = std::max(top, bike().speed);
    if (atFoot < 0.f && position().z > kRampAt) atFoot = bike().speed;
    crashed = crashed || bike().crash;
  }
  EXPECT_GT(top, bike().bikeSetting.LimitForwardSpeed - 3.f);
  ASSERT_GT(atFoot, 0.f) << "it never reached the kicker";
  EXPECT_LT(atFoot, 65.f) << "a jump's speed is 20 m/s, 54";
  EXPECT_FALSE(crashed);
  EXPECT_GT(position().z, kRampAt + 100.f);
}

// The base craft (110), the garage's halfway (160) and its top (210).
INSTANTIATE_TEST_SUITE_P(Levels, AutopilotPace, ::testing::Values(0, 5, 10),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace scenario
