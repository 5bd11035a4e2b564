// Input as a frame sees it: what arrives between frames is "this frame" for one frame.
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace {

// Feeds raw key, axis and touch changes into an Input and steps it with beginFrame, which turns
// whatever arrived since the last step into the state for one frame. Key edges and touch phases
// therefore appear only after that call and are gone or changed after the next.
constexpr float kFrame = 1.f / 60.f;

TEST(InputTest, KeyPressedAndReleasedShowForExactlyOneFrame) {
  engine::Input in;
  in.pressKey("escape");
  in.beginFrame(kFrame);
  EXPECT_TRUE(in.keyDown("escape"));
  EXPECT_TRUE(in.key("escape"));
  in.beginFrame(kFrame);
  EXPECT_FALSE(in.keyDown("escape"));
  EXPECT_TRUE(in.key("escape"));
  in.releaseKey("escape");
  in.beginFrame(kFrame);
  EXPECT_TRUE(in.keyUp("escape"));
  EXPECT_FALSE(in.key("escape"));
  in.beginFrame(kFrame);
  EXPECT_FALSE(in.keyUp("escape"));
  in.releaseKey("g");  // never pressed: no release either
  in.beginFrame(kFrame);
  EXPECT_FALSE(in.keyUp("g"));
}

TEST(InputTest, SteeringAxesGlideAndSnapThroughZeroWhenReversed) {
  engine::Input in;
  in.setAxis("Horizontal", 1.f);
  in.beginFrame(0.1f);
  // The axis glides at 3 units a second: 3 * 0.1 = 0.3, while the raw value jumps to 1 at once.
  EXPECT_NEAR(in.axis("Horizontal"), 0.3f, 1e-5);
  EXPECT_EQ(in.axisRaw("Horizontal"), 1.f);
  for (int i = 0; i < 10; ++i) in.beginFrame(0.1f);
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 1.f);
  in.setAxis("Horizontal", -1.f);
  in.beginFrame(0.1f);
  // Reversing drops the value from 1 to 0 before gliding, giving 0 - 0.3; without the snap it
  // would be 0.7.
  EXPECT_NEAR(in.axis("Horizontal"), -0.3f, 1e-5);
  in.setAxis("Mouse ScrollWheel", 0.5f);  // not smoothed
  EXPECT_FLOAT_EQ(in.axis("Mouse ScrollWheel"), 0.5f);
}

TEST(InputTest, TouchPhasesFollowTheFinger) {
  engine::Input in;
  in.touchBegin(3, {100, 100});
  in.beginFrame(kFrame);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, engine::TouchPhase::Began);
  in.beginFrame(kFrame);
  EXPECT_EQ(in.touches()[0].phase, engine::TouchPhase::Stationary);
  in.touchMove(3, {130, 90});
  in.beginFrame(kFrame);
  EXPECT_EQ(in.touches()[0].phase, engine::TouchPhase::Moved);
  // The change since the previous frame: 130 - 100 and 90 - 100.
  EXPECT_EQ(in.touches()[0].deltaPosition, engine::Vec2(30, -10));
  in.touchEnd(3, {140, 90});
  in.beginFrame(kFrame);
  // A lifted finger stays in the list for this one frame, so its last movement can still be read.
  EXPECT_EQ(in.touches()[0].phase, engine::TouchPhase::Ended);
  EXPECT_EQ(in.touches()[0].deltaPosition, engine::Vec2(10, 0));
  in.beginFrame(kFrame);
  EXPECT_EQ(in.touchCount(), 0);
}

// Both events fall before one beginFrame, so the finger shows up once, already Ended, and Began is
// never seen.
TEST(InputTest, QuickTapBetweenTwoFramesIsStillSeen) {
  engine::Input in;
  in.touchBegin(0, {10, 10});
  in.touchEnd(0, {12, 10});
  in.beginFrame(kFrame);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, engine::TouchPhase::Ended);
  in.beginFrame(kFrame);
  EXPECT_EQ(in.touchCount(), 0);
}

}  // namespace
