// Keys working on-screen buttons: held presses, let go releases, and a hidden button lets
// go at once.
#include "engine/ui/ui_key_shortcut.h"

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
