// The riding figure's clips follow what the craft does, with the steer buttons: standing
// at rest, riding off into the riding loop, lean then knee-down and back, and the wheelie
// during boost and down again.
#include <gtest/gtest.h>

#include "game/craft/rider_clip_names.h"
#include "game/state/keys.h"
#include "rider_fixture.h"

namespace {

namespace clips = game::clips;

struct RiderClips : test::RiderFixture {
  void buildWithButtons() {
    game::set(*store, game::keys::BikeControl, "Buttons");
    buildRider();
    secondsUntil([this] { return bike().grounded; }, 2.f);
  }
  bool playing(std::string_view clip) { return rider.clips->isPlaying(clip); }
  engine::AnimationState& state(std::string_view clip) { return *rider.clips->state(clip); }
  // Throttle until `speed`, in the riding loop again once the ride-off is done.
  void rideUpTo(float speed) {
    throttle();
    ASSERT_GT(secondsUntil([&] { return bike().speed > speed; }, 15.f), 0.f);
    seconds(0.5f);
  }
};

TEST_F(RiderClips, StandsAtRestThenRidesOffIntoTheRidingLoop) {
  buildWithButtons();
  steps(2);
  EXPECT_TRUE(playing(clips::kStandH));
  EXPECT_TRUE(bike().isStanded);
  bike().isRightDown();
  EXPECT_FALSE(bike().isRight) << "no lean while standing";

  throttle();
  steps(2);
  EXPECT_TRUE(playing(clips::kRideH));
  EXPECT_FLOAT_EQ(state(clips::kRideH).speed(), 3.f);
  EXPECT_TRUE(bike().isStarted);
  seconds(0.4f);  // a quarter of the clip's length, then the riding loop
  EXPECT_TRUE(playing(clips::kSlowRun));
  EXPECT_FALSE(bike().isStanded);
  seconds(2.f);
  EXPECT_TRUE(playing(clips::kSlowRun)) << "riding on, not standing";
  EXPECT_FALSE(playing(clips::kStandH));
}

TEST_F(RiderClips, SteerButtonLeansThenKneesDownAndComesBack) {
  buildWithButtons();
  rideUpTo(20.f);
  bike().BikeSteer(1.f);
  bike().isRightDown();
  steps(3);  // steer on its way to 1
  EXPECT_TRUE(playing(clips::kRightHDown));
  seconds(0.5f);  // steer at 1
  EXPECT_TRUE(playing(clips::kRightKneeDown));
  EXPECT_FALSE(playing(clips::kSlowRun));

  bike().isRightUp();
  bike().BikeSteer(0.f);
  steps(1);
  EXPECT_TRUE(playing(clips::kRightHDown));
  EXPECT_FLOAT_EQ(state(clips::kRightHDown).speed(), -1.f) << "the lean plays back to upright";
  EXPECT_LE(state(clips::kRightHDown).normalizedTime(), 0.3f);
  seconds(0.6f);
  EXPECT_FALSE(playing(clips::kRightHDown));
  EXPECT_FALSE(playing(clips::kRightKneeDown));
  EXPECT_TRUE(playing(clips::kSlowRun));
}

TEST_F(RiderClips, WheelieDuringBoostAndDownAgain) {
  buildWithButtons();
  rideUpTo(60.f);
  ASSERT_TRUE(playing(clips::kSlowRun));
  bike().BikeShift(true);
  steps(2);
  ASSERT_TRUE(bike().shifting);
  EXPECT_TRUE(playing(clips::kOneWheel));
  seconds(0.9f);  // the rise, less its last 0.3 s, after the riding loop has faded out
  EXPECT_TRUE(playing(clips::kStayOneWheel));

  bike().BikeShift(false);
  steps(1);
  EXPECT_FALSE(playing(clips::kStayOneWheel));
  EXPECT_TRUE(playing(clips::kOneWheel));
  EXPECT_FLOAT_EQ(state(clips::kOneWheel).speed(), -1.f) << "down by the rise played backwards";
  seconds(1.f);
  EXPECT_FALSE(playing(clips::kOneWheel));
  EXPECT_TRUE(playing(clips::kSlowRun));
}

}  // namespace
