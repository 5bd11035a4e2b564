// Keys working on-screen buttons: held presses, let go releases, and a hidden button lets
// go at once; a touch-only control drops its picture under keys, never its key.
#include "engine/ui/ui_key_shortcut.h"

#include <string>
#include <vector>

#include "engine/ui/ui_touch_only.h"

#include "ui_fixture.h"

namespace {

struct KeyShortcutTest : test::UiFixture {
  engine::UiButton* throttle = nullptr;
  void SetUp() override {
    load([this](engine::Scene& s, engine::GameObject& root) {
      auto& target = root.addComponent<test::StepTarget>(&journal);
      throttle = &button(s, root, "accel", {1100, 40}, {120, 120}, &target, 1.f);
      throttle->gameObject().addComponent<engine::UiKeyShortcut>(
          std::vector<std::string>{"up", "w"});
    });
  }
  void frame() { engine.frame(1.f / 60); }
};

TEST_F(KeyShortcutTest, HoldingAKeyHoldsTheButton) {
  input.pressKey("up");
  frame();
  EXPECT_TRUE(throttle->pressed());
  frame();
  EXPECT_EQ(journal, (test::Journal{"steer 1.00"}));  // pressed once, not every frame
  input.releaseKey("up");
  frame();
  EXPECT_FALSE(throttle->pressed());
  EXPECT_EQ(journal, (test::Journal{"steer 1.00", "stop", "say accel"}));
}

TEST_F(KeyShortcutTest, EitherKeyWorksAndHidingReleases) {
  input.pressKey("w");
  frame();
  EXPECT_TRUE(throttle->pressed());
  throttle->gameObject().setActive(false);  // the race ends with the key still down
  EXPECT_FALSE(throttle->pressed());
  EXPECT_EQ(journal.back(), "stop");
  throttle->gameObject().setActive(true);  // shown again with the key still held
  frame();
  EXPECT_TRUE(throttle->pressed());
}

}  // namespace

// A touch-only control with its caption: keys or a gamepad take its picture away, never
// its key or its touches; the next touch brings it back.
struct TouchOnlyTest : KeyShortcutTest {
  void SetUp() override {
    KeyShortcutTest::SetUp();
    engine::GameObject& o = throttle->gameObject();
    o.addComponent<engine::UiTouchOnly>();
    engine::GameObject& caption = scene->createObject("Text", &o);
    caption.addComponent<engine::UiRect>().stretch();
    caption.addComponent<engine::UiText>().setText("GO");
    gauge = &element(*scene, canvas->gameObject(), "gauge", {600, 40}, {80, 80});
    gauge->addComponent<engine::UiImage>();
  }
  // The objects the canvas draws.
  std::vector<std::string> drawn() const {
    std::vector<std::string> names;
    for (const engine::DrawItem& item : canvas->collect())
      names.push_back(item.graphic->gameObject().name());
    return names;
  }
  engine::GameObject* gauge = nullptr;
};

TEST_F(TouchOnlyTest, KeysAndAGamepadHideThePictureOnlyAndATouchBringsItBack) {
  const std::vector<std::string> all = {"accel", "Text", "gauge"}, gaugeOnly = {"gauge"};
  frame();
  EXPECT_EQ(drawn(), all) << "a phone until told otherwise";
  for (const engine::InputDevice device :
       {engine::InputDevice::Keys, engine::InputDevice::Gamepad}) {
    SCOPED_TRACE(int(device));
    input.pressKey("up", device);
    frame();
    EXPECT_EQ(drawn(), gaugeOnly);
    EXPECT_TRUE(throttle->pressed()) << "the key still works the hidden button";
    input.releaseKey("up");
    frame();
    EXPECT_FALSE(throttle->pressed());
    // A finger on the hidden button presses it, and it shows as the finger comes down.
    input.touchBegin(0, {1160, 100});
    frame();
    EXPECT_TRUE(throttle->pressed());
    EXPECT_EQ(drawn(), all);
    input.touchEnd(0, {1160, 100});
    frame();
  }
  // The tilt mode's hiding stays the object's own: a hidden control stays out for touch.
  throttle->gameObject().setActive(false);
  EXPECT_EQ(drawn(), gaugeOnly);
}
