// Input as a frame sees it: what arrives between frames is "this frame" for one frame.
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/input.h"

namespace {

// Feeds engine::Input by hand, with no window or backend, and checks what a frame makes of it.
// Key, touch, typed text and last-device changes wait for beginFrame, so a test feeds, begins a
// frame and then reads. The scroll wheel axis and the request for text input are read at once,
// with no beginFrame between. Each test has an Input of its own, so nothing carries over from one
// to the next.
constexpr float kFrame = 1.f / 60.f;

TEST(InputTest, KeyPressedAndReleasedShowForExactlyOneFrame) {
  engine::Input in;
  in.pressKey("escape");
  in.beginFrame(kFrame);
  EXPECT_TRUE(in.keyDown("escape"));
  EXPECT_TRUE(in.key("escape"));
  // With no new event the press is over but the key is still held: keyDown lasts one frame, key
  // lasts until the release.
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

// One release, one taker: the second reader of the frame finds it taken, while keyUp
// still reports it; the next release is anyone's again.
TEST(InputTest, AReleaseIsTakenOnceAFrame) {
  engine::Input in;
  // The second round proves that a take ends with its frame: a mark left over from press 0 would
  // make the first takeKeyUp of press 1 fail.
  for (int press = 0; press < 2; ++press) {
    in.pressKey("escape");
    in.beginFrame(kFrame);
    EXPECT_FALSE(in.takeKeyUp("escape"));  // still held
    in.releaseKey("escape");
    in.beginFrame(kFrame);
    EXPECT_TRUE(in.takeKeyUp("escape")) << press;
    EXPECT_FALSE(in.takeKeyUp("escape")) << press;
    EXPECT_TRUE(in.keyUp("escape"));
  }
  in.beginFrame(kFrame);
  EXPECT_FALSE(in.takeKeyUp("escape"));
}

TEST(InputTest, SteeringAxesGlideAndSnapThroughZeroWhenReversed) {
  engine::Input in;
  in.setAxis("Horizontal", 1.f);
  // 0.3 after 0.1 s is a glide of 3 units a second towards the target of 1; axisRaw gives the
  // target itself.
  in.beginFrame(0.1f);
  EXPECT_NEAR(in.axis("Horizontal"), 0.3f, 1e-5);
  EXPECT_EQ(in.axisRaw("Horizontal"), 1.f);
  // Ten more steps would add 3.0 at that rate, so reading 1 shows that the glide stops at its
  // target.
  for (int i = 0; i < 10; ++i) in.beginFrame(0.1f);
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 1.f);
  in.setAxis("Horizontal", -1.f);
  // Gliding on from 1 would give 1 - 0.3 = 0.7; -0.3 means the axis dropped to 0 first and then
  // glided for 0.1 s.
  in.beginFrame(0.1f);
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
  EXPECT_EQ(in.touches()[0].deltaPosition, engine::Vec2(30, -10));
  // The lift's own position still counts: 140 - 130 = 10 across. The ended touch stays listed for
  // this frame and is gone in the next.
  in.touchEnd(3, {140, 90});
  in.beginFrame(kFrame);
  EXPECT_EQ(in.touches()[0].phase, engine::TouchPhase::Ended);
  EXPECT_EQ(in.touches()[0].deltaPosition, engine::Vec2(10, 0));
  in.beginFrame(kFrame);
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputTest, QuickTapBetweenTwoFramesIsStillSeen) {
  engine::Input in;
  in.touchBegin(0, {10, 10});
  // Both events fall before one beginFrame, so the tap shows up as Ended without a frame of Began;
  // a reader that waits for Began misses it.
  in.touchEnd(0, {12, 10});
  in.beginFrame(kFrame);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, engine::TouchPhase::Ended);
  in.beginFrame(kFrame);
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputTest, LastDeviceIsTheLatestUseSeenAtTheStartOfAFrame) {
  using engine::InputDevice;
  engine::Input in;
  EXPECT_EQ(in.lastDevice(), InputDevice::Touch);  // a phone until told otherwise
  struct Case {
    const char* what;
    std::function<void(engine::Input&)> use;
    InputDevice want;
  };
  // The cases share one Input and their order matters: "finger moved" needs the finger put down
  // earlier, "key let go" needs "up" still held and the pad used last.
  const Case cases[] = {
      {"key", [](engine::Input& i) { i.pressKey("up"); }, InputDevice::Keys},
      {"finger",
       [](engine::Input& i) {
         i.touchBegin(1, {5, 5});
       },
       InputDevice::Touch},
      {"pad button", [](engine::Input& i) { i.pressKey("gamepad a", InputDevice::Gamepad); },
       InputDevice::Gamepad},
      {"finger moved",
       [](engine::Input& i) {
         i.touchMove(1, {9, 5});
       },
       InputDevice::Touch},
      {"stick", [](engine::Input& i) { i.noteDevice(InputDevice::Gamepad); }, InputDevice::Gamepad},
      // Letting go is not using: the pad stays the last device.
      {"key let go", [](engine::Input& i) { i.releaseKey("up"); }, InputDevice::Gamepad},
  };
  for (const Case& c : cases) {
    const InputDevice before = in.lastDevice();
    c.use(in);
    EXPECT_EQ(in.lastDevice(), before) << c.what << ": only from the next frame";
    in.beginFrame(kFrame);
    EXPECT_EQ(in.lastDevice(), c.want) << c.what;
  }
}

TEST(InputTest, TypedTextComesInOrderForOneFrameAndSplitCodePointsJoin) {
  using Kind = engine::TextEdit::Kind;
  engine::Input in;
  in.text().type("ab");
  in.text().backspace();
  in.text().type("\xC3");  // a backend's chunk ending inside "é" ...
  in.text().type("\xA9");  // ... and the next one finishing it
  in.text().compose("ka");
  EXPECT_TRUE(in.text().edits().empty());  // nothing until the frame starts
  in.beginFrame(kFrame);
  const auto& edits = in.text().edits();
  // The insert, the backspace and the joined "é" make three. The two halves count as one edit, the
  // backspace does not shorten "ab", and the composition is kept apart from the edits.
  ASSERT_EQ(edits.size(), 3u);
  EXPECT_EQ(edits[0].kind, Kind::Insert);
  EXPECT_EQ(edits[0].text, "ab");
  EXPECT_EQ(edits[1].kind, Kind::Backspace);
  EXPECT_EQ(edits[2].text, "\xC3\xA9");
  EXPECT_EQ(in.text().composition(), "ka");
  in.beginFrame(kFrame);
  EXPECT_TRUE(in.text().edits().empty());
  EXPECT_EQ(in.text().composition(), "ka");  // still composing: it stays
}

TEST(InputTest, TextInputIsWantedOnlyWhileAFieldAsksEveryFrame) {
  engine::Input in;
  in.beginFrame(kFrame);
  in.text().request();
  EXPECT_TRUE(in.text().requested());  // the backend reads this between frames
  // beginFrame drops the request, so a field has to ask again in each frame to keep text input
  // wanted.
  in.beginFrame(kFrame);
  EXPECT_FALSE(in.text().requested());  // nobody asked this frame
}

}  // namespace
