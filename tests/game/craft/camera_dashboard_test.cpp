// The dashboard as the chase camera fills it: speed readout, gear letter and colour, rev
// needle angle and boost bar width, on the real dashboard prefab; and the reverse rule
// that resets the rider's riding-off flags.
#include <memory>
#include <string>

#include "camera_fixture.h"
#include "content/prefabs/dashboard.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/smoothing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/craft/bike_dashboard.h"

namespace {

using engine::Vec4;
const Vec4 kGreen = game::kGearForwardColour;
const Vec4 kRed = game::kGearReverseColour;
const Vec4 kWhite = game::kGearNeutralColour;

struct DashboardFixture : test::CameraFixture {
  content::Dashboard dash;

  void SetUp() override {
    // Has to be set before buildRig, whose start hook calls it once the rig exists. That is why
    // cam() is usable inside, and why the dashboard is in place before the scene starts.
    alsoBuild = [this](engine::Scene& s, game::BikeControl&) {
      engine::GameObject& canvas = s.createObject("Canvas");
      canvas.addComponent<engine::Canvas>();
      dash = content::buildDashboard(s, canvas);
      cam().BikeUI = dash.parts;
    };
    buildRig();
    frames(1);  // started: the camera holds the craft
  }
  const engine::UiText& speedText() { return *dash.parts.speedText; }
  const engine::UiText& gearText() { return *dash.parts.GearText; }
  // Euler angles may come back a full turn away from the value set, so the tests compare this
  // through deltaAngle.
  float needleAngle() { return dash.parts.tachometerNeedle->transform().localEulerAngles().z; }
  float barWidth() { return dash.parts.barShiftGUI->transform().localScale().x; }
};

struct Row {
  bool automatic;
  int gear;
  bool neutral;
  float speed, rpm, powerShift;
  const char* speedShown;
  const char* gearShown;
  Vec4 gearColour;
  float needleRotation;  // degrees, the image's z angle
  float barWidth;
};

TEST_F(DashboardFixture, ShowsTheCraftsFigures) {
  const Row rows[] = {
      // automatic: forward gears only while moving, "R" when rolling in gear 0, else "N"
      {true, 3, false, 100.f, 700.f, 100.f, "75", "3", kGreen, 140.f, 100.f / 140.f},
      {true, 1, false, 1.3f, 0.f, 0.f, "0", "1", kGreen, 175.f, 0.f},
      {true, 2, false, 0.9f, 4000.f, 70.f, "0", "N", kWhite, -25.f, 0.5f},
      {true, 0, false, 0.5f, 5300.f, 100.f, "0", "N", kWhite, -90.f, 100.f / 140.f},
      {true, 0, false, 20.f, 6000.f, 100.f, "15", "R", kRed, -90.f, 100.f / 140.f},
      {true, 5, false, 219.f, 3500.f, 10.f, "164", "5", kGreen, 0.f, 10.f / 140.f},
      // manual: neutral, then reverse in gear 0, the gear number above
      {false, 0, true, 30.f, 1000.f, 100.f, "22", "N", kWhite, 125.f, 100.f / 140.f},
      {false, 0, false, 30.f, 1000.f, 100.f, "22", "R", kRed, 125.f, 100.f / 140.f},
      {false, 2, false, 0.f, 1000.f, 100.f, "0", "2", kGreen, 125.f, 100.f / 140.f},
  };
  // The figures are written straight into the craft and ShowBikeUI is called by hand. No frame
  // runs in between, so physics can't change them before they are shown.
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.speedShown) + " " + r.gearShown + " rpm " + std::to_string(r.rpm));
    bike().bikeSetting.automaticGear = r.automatic;
    bike().currentGear = r.gear;
    bike().NeutralGear = r.neutral;
    bike().speed = r.speed;
    bike().motorRPM = r.rpm;
    bike().powerShift = r.powerShift;
    cam().ShowBikeUI();
    // The readout is 0.75 times the speed with the fraction dropped: 219 gives 164.25 and shows
    // 164, while 1.3 gives 0.975 and shows 0.
    EXPECT_EQ(speedText().text(), r.speedShown);
    EXPECT_EQ(gearText().text(), r.gearShown);
    EXPECT_EQ(gearText().color, r.gearColour);
    // The expected angles follow 175 - rpm / 20, stopping at -90. So 700 rpm gives 140 and 5300
    // gives -90, and 6000 stays at -90 instead of reaching -125.
    EXPECT_NEAR(engine::deltaAngle(r.needleRotation, needleAngle()), 0.f, 0.01f);
    EXPECT_NEAR(cam().thisAngle, -r.needleRotation, 0.01f);
    // The bar is powerShift over 140, so 70 gives half width.
    EXPECT_NEAR(barWidth(), r.barWidth, 1e-5f);
    EXPECT_EQ(cam().gearst, r.gear);
  }
}

TEST_F(DashboardFixture, EveryFrameFollowsTheDrivenCraft) {
  throttle();
  seconds(4.f);
  // Makes sure the craft is really moving; a standing one would match the readouts trivially.
  ASSERT_GT(bike().speed, 40.f);
  // The test never calls ShowBikeUI here, so matching text shows that the camera's own frame step
  // refreshes the dashboard.
  EXPECT_EQ(speedText().text(), std::to_string(static_cast<int>(0.75f * bike().speed)));
  EXPECT_EQ(gearText().text(), std::to_string(bike().currentGear));
  // revNeedleAngle has the opposite sign to the image's z angle, as thisAngle does in the table
  // test.
  EXPECT_NEAR(engine::deltaAngle(-game::revNeedleAngle(bike().motorRPM), needleAngle()), 0.f,
              0.01f);
}

TEST_F(DashboardFixture, RollingInReverseResetsTheRidingOffFlagsFromTheSecondFrame) {
  auto& anim = *bike().myAnim;
  anim.addClip(std::make_shared<engine::AnimationClip>("Back_H", 1.f, engine::WrapMode::Loop));
  // One call stands for one frame of rolling backwards. Both flags are raised again each time, so
  // whatever is found cleared afterwards was cleared by that call.
  auto reverseFrame = [&] {
    bike().currentGear = 0;
    bike().speed = 5.f;
    bike().isStarted = bike().isStanded = true;
    cam().ShowBikeUI();
  };
  reverseFrame();
  EXPECT_TRUE(cam().isBack);
  EXPECT_TRUE(bike().isStarted) << "the first reverse frame only takes note";
  // The loop keeps the clip playing until it is stopped below. The second call thus meets isBack
  // already set, and the clip alone holds the flags.
  anim.play("Back_H");
  reverseFrame();
  EXPECT_TRUE(bike().isStarted && bike().isStanded) << "a backing clip holds the reset";
  anim.stop("Back_H");
  reverseFrame();
  EXPECT_FALSE(bike().isStarted);
  EXPECT_FALSE(bike().isStanded);
}

}  // namespace
