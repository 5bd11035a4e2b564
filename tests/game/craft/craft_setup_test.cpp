// Creation and start of the craft: limits from the upgrade levels (whole-number halves),
// the stored steering mode and its repair, the wheels on the centre line, the gearbox's
// neutral start, shift delays, and the engine's rpm and efficiency rules.
#include <string>
#include <tuple>

#include "craft_fixture.h"
#include "engine/physics/physics_wheel.h"

namespace {

using test::CraftFixture;

// Checks what the craft has taken from the save store and the tuning record once it is built and
// started. Both are filled in before build(), which makes the craft and loads the scene; most
// tests then run one fixed step before they look. Tests that loop over cases build again in the
// same fixture, so the store carries over between passes and bike() is the craft of the latest
// build. The gearbox tests go on to step through the shift delays, and the last test calls static
// functions without any scene.
struct LevelCase {
  int a, b;
  float expected;
};

TEST_F(CraftFixture, UpgradeLevelsRaiseTheLimitsInWholeHalves) {
  // Steering: 30 + 3 x ((handling + skill) / 2); forward: + 10 x ((speed + win) / 2).
  const LevelCase steering[] = {{0, 0, 30.f}, {1, 1, 33.f}, {3, 4, 39.f}, {10, 10, 60.f}};
  // Odd sums show the whole-number halving: 10 and 1 make 11 / 2 = 5, so 50 and not 55, and
  // steering levels 3 and 4 give 3, so 39 and not 40.5.
  const LevelCase forward[] = {{0, 0, 0.f}, {1, 1, 10.f}, {10, 1, 50.f}, {10, 10, 100.f}};
  for (int i = 0; i < 4; ++i) {
    store->setInt("upgradeHandling", steering[i].a);
    store->setInt("upgradeSkill", steering[i].b);
    store->setInt("upgradeSpeed", forward[i].a);
    store->setInt("upgradeWin", forward[i].b);
    build();
    steps(1);
    SCOPED_TRACE(i);
    EXPECT_EQ(bike().bikeSetting.maxSteerAngle, steering[i].expected);
    EXPECT_EQ(bike().wheels[0].maxSteer, steering[i].expected);
    EXPECT_EQ(bike().wheels[1].maxSteer, 0.f);
    // Here the expected value is a rise on top of the tuning's own limit, while for steering it is
    // the whole angle.
    EXPECT_EQ(bike().bikeSetting.LimitForwardSpeed,
              tuning.setting.LimitForwardSpeed + forward[i].expected);
  }
}

TEST_F(CraftFixture, StoredSteeringModeIsAppliedAndRepaired) {
  struct Case {
    const char* stored;
    bool tilt;
    // What the store holds after the start. Only the exact spelling "Buttons" keeps the buttons:
    // "buttons" ends as "Tilt" and is written back that way.
    const char* after;
  } cases[] = {{"", true, "Tilt"},
               {"tilt", true, "Tilt"},
               {"Tilt", true, "Tilt"},
               {"Buttons", false, "Buttons"},
               {"buttons", true, "Tilt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    store->setString("BikeControl", c.stored);
    engine::GameObject* left = nullptr;
    // The hook keeps a reference to this pass's local pointer, so it is set again before each
    // build. It runs inside build(), which is why the pointer can be read afterwards.
    beforeStart = [&](game::BikeControl& b) {
      left = &b.scene().createObject("LeftSteer");
      b.leftSteer = left;
    };
    build();
    steps(1);
    EXPECT_EQ(bike().tiltControl, c.tilt);
    EXPECT_EQ(bike().steerAmount, c.tilt ? 1.f : 0.f);
    EXPECT_EQ(left->activeSelf(), !c.tilt);
    EXPECT_EQ(store->getString("BikeControl"), c.after);
    // After each rebuild the shared instance must be the new craft, not the one from the pass
    // before.
    EXPECT_EQ(game::BikeControl::instance.get(), &bike());
  }
}

TEST_F(CraftFixture, PhysicsWheelsSitOnTheCentreLineWithTheRecordValues) {
  beforeStart = [](game::BikeControl& b) {
    // Pushed 0.4 to the side so that the zero checked below has to come from the craft's own
    // centring.
    b.bikeWheels.wheels.wheelFront->transform().setLocalPosition({0.4f, 0.f, 0.f});
  };
  build();
  steps(1);
  for (const game::WheelComponent& w : bike().wheels) {
    ASSERT_TRUE(w.collider);
    EXPECT_EQ(w.collider->gameObject().transform().localPosition().x, 0.f);
    EXPECT_EQ(w.collider->radius(), tuning.wheel.Radius);
    EXPECT_EQ(w.collider->suspensionDistance(), tuning.wheel.Distance);
    EXPECT_EQ(w.collider->suspensionSpring().spring, tuning.setting.springs);
    EXPECT_EQ(w.collider->sidewaysFriction().asymptoteValue, 0.75f);
    EXPECT_EQ(w.collider->forwardFriction().extremumSlip, 0.4f);
  }
  EXPECT_TRUE(bike().wheels[1].drive);
  EXPECT_FALSE(bike().wheels[0].drive);
}

// The shipped curves are the wheel's own, so another shape shows that the record's reach it.
TEST_F(CraftFixture, TheTuningShapesBothFrictionCurvesAndTheWheelKeepsItsPeak) {
  // The two shapes share no number, so swapped curves or swapped fields would fail.
  tuning.wheel.forwardFriction = game::FrictionShape{0.3f, 0.9f, 0.45f};
  tuning.wheel.sidewaysFriction = game::FrictionShape{0.25f, 0.6f, 0.7f};
  build();
  steps(1);
  for (const game::WheelComponent& w : bike().wheels) {
    ASSERT_TRUE(w.collider);
    const engine::FrictionCurve& f = w.collider->forwardFriction();
    const engine::FrictionCurve& s = w.collider->sidewaysFriction();
    EXPECT_EQ(std::tie(f.extremumSlip, f.asymptoteSlip, f.asymptoteValue, f.extremumValue),
              std::make_tuple(0.3f, 0.9f, 0.45f, 1.f));
    EXPECT_EQ(std::tie(s.extremumSlip, s.asymptoteSlip, s.asymptoteValue, s.extremumValue),
              std::make_tuple(0.25f, 0.6f, 0.7f, 1.f));
  }
}

TEST_F(CraftFixture, ManualGearboxStartsInNeutralAndWalksTheSequence) {
  tuning.setting.automaticGear = false;
  build();
  EXPECT_TRUE(bike().NeutralGear);
  EXPECT_EQ(bike().currentGear, 0);
  // reverse <-> neutral <-> 1 <-> 2; each shift waits out the delay first.
  struct Step {
    bool up;
    int gear;
    // Gear 0 is both neutral and reverse, and only this flag tells them apart. The second
    // down-shift at gear 0 finds reverse already engaged and stays there.
    bool neutral;
  } walk[] = {{true, 1, false},  {true, 2, false},  {false, 1, false}, {false, 0, true},
              {false, 0, false}, {false, 0, false}, {true, 0, true},   {true, 1, false}};
  for (const Step& s : walk) {
    // Longer than the 1 s an up-shift blocks, so no step of the walk is refused for coming too
    // early.
    seconds(1.1f);
    s.up ? bike().ShiftUp() : bike().ShiftDown();
    EXPECT_EQ(bike().currentGear, s.gear);
    EXPECT_EQ(bike().NeutralGear, s.neutral);
  }
}

TEST_F(CraftFixture, ShiftsShareOneDelay) {
  tuning.setting.automaticGear = false;
  build();
  seconds(1.1f);
  bike().ShiftUp();  // neutral -> 1
  steps(25);         // 0.5 s: an up-shift blocks both ways for 1 s
  bike().ShiftUp();
  bike().ShiftDown();
  EXPECT_EQ(bike().currentGear, 1);
  // 0.5 s and 0.6 s make 1.1 s since the first shift, just past its delay.
  seconds(0.6f);
  bike().ShiftUp();  // -> 2
  bike().ShiftUp();  // refused at once
  EXPECT_EQ(bike().currentGear, 2);
  seconds(1.1f);
  bike().ShiftDown();  // -> 1; a down-shift blocks for 0.1 s only
  // Three steps are 0.06 s, still inside the 0.1 s, so the next call is refused; three more make
  // 0.12 s and the shift to neutral goes through.
  steps(3);
  bike().ShiftDown();
  EXPECT_EQ(bike().currentGear, 1);
  steps(3);
  bike().ShiftDown();
  EXPECT_TRUE(bike().NeutralGear);
}

TEST(CraftEngine, OverRevFallsBackTo5200AndTheBandStaysInTheTable) {
  EXPECT_EQ(game::BikeControl::nextMotorRpm(0.f, 11200.f, 10.f), 5200.f);  // 5600
  EXPECT_EQ(game::BikeControl::nextMotorRpm(0.f, 11000.f, 10.f), 5500.f);
  // Two negative inputs still give a positive rpm.
  EXPECT_EQ(game::BikeControl::nextMotorRpm(0.f, -1000.f, -10.f), 500.f);
  struct Band {
    float rpm;
    int band;
  } bands[] = {{-5.f, 0},    {249.f, 0},   {250.f, 1},   {1750.f, 7},
               {5249.f, 20}, {5300.f, 21}, {5500.f, 21}, {99999.f, 21}};
  // Bands are 250 rpm wide: 1750 / 250 is 7. At 5500, which the rpm rule above still lets through,
  // the division gives 22, so the band is held at 21.
  for (const Band& b : bands) EXPECT_EQ(game::BikeControl::efficiencyBand(b.rpm), b.band) << b.rpm;
  EXPECT_EQ(game::BikeControl::efficiencyTable[21], 0.05f);
}

}  // namespace
