// Keyboard and gamepad focus in a headless scene: arrows, Tab and the d-pad move it,
// Enter, Space and A press as a finger would, and it keeps to what a finger could reach.
#include "engine/ui/ui_focus_system.h"

#include <algorithm>
#include <map>

#include "engine/ui/ui_focus_on_show.h"
#include "engine/ui/ui_key_shortcut.h"
#include "ui_fixture.h"

namespace {

using engine::InputDevice;
using engine::Vec2;

struct FocusTest : test::UiFixture {
  test::StepTarget* target = nullptr;
  std::map<std::string, engine::UiButton*> buttons;

  // A  B
  // C  D
  // E E E
  void loadGrid(const std::function<void(engine::Scene&, engine::GameObject&)>& more = {}) {
    load([this, more](engine::Scene& s, engine::GameObject& root) {
      target = &root.addComponent<test::StepTarget>(&journal);
      const struct {
        const char* name;
        Vec2 at, size;
      } grid[] = {{"A", {100, 500}, {200, 80}},
                  {"B", {500, 500}, {200, 80}},
                  {"C", {100, 300}, {200, 80}},
                  {"D", {500, 300}, {200, 80}},
                  {"E", {100, 100}, {600, 80}}};
      for (const auto& g : grid) buttons[g.name] = &button(s, root, g.name, g.at, g.size, target);
      if (more) more(s, root);
    });
  }
  engine::UiFocusSystem& focus() { return scene->system<engine::UiFocusSystem>(); }
  std::string focused() {
    const engine::GameObject* o = focus().focused();
    return o ? o->name() : "";
  }
  void frame() { engine.frame(1.f / 60); }
  void key(const char* name, InputDevice from = InputDevice::Keys) {
    input.pressKey(name, from);
    frame();
    input.releaseKey(name);
    frame();
  }
  // The overlay's items past the canvas's own: the focus outline.
  std::vector<engine::DrawItem> outline() {
    const std::vector<engine::DrawItem> all = engine::collectOverlay(*scene);
    const std::size_t own = canvas->collect().size();
    return {all.begin() + std::ptrdiff_t(own), all.end()};
  }
};

TEST_F(FocusTest, ArrowsAndTabMoveTheFocusAndEnterPressesAsAFingerWould) {
  loadGrid();
  frame();
  EXPECT_EQ(focused(), "");  // touch was the last device: no focus shown
  key("down");               // the first key only shows the focus, on the first button
  EXPECT_EQ(focused(), "A");
  EXPECT_TRUE(focus().shown());
  for (const char* step : {"down", "right"}) key(step);
  EXPECT_EQ(focused(), "D");
  key("escape");  // the game's back key: never a press
  EXPECT_TRUE(journal.empty());

  input.pressKey("return");
  frame();
  EXPECT_TRUE(buttons["D"]->pressed());
  EXPECT_EQ(journal, (test::Journal{"steer 1.00"}));
  input.releaseKey("return");
  frame();
  EXPECT_EQ(journal, (test::Journal{"steer 1.00", "stop", "say D"}));

  // Tab in reading order, round the end; Shift+Tab back.
  std::vector<std::string> order;
  for (int i = 0; i < 5; ++i) {
    key("tab");
    order.push_back(focused());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"E", "A", "B", "C", "D"}));
  input.pressKey("left shift");
  key("tab");
  EXPECT_EQ(focused(), "C");
}

TEST_F(FocusTest, TheGamepadNavigatesAndPressesAndATouchHidesTheOutline) {
  loadGrid();
  key("gamepad right", InputDevice::Gamepad);
  key("gamepad right", InputDevice::Gamepad);
  EXPECT_EQ(focused(), "B");
  key("gamepad a", InputDevice::Gamepad);
  EXPECT_EQ(journal.back(), "say B");

  // The outline rings the button in the canvas's colours, just outside it.
  canvas->focusOutline.color = {0.1f, 0.9f, 0.3f, 1.f};
  std::vector<engine::DrawItem> ring = outline();
  ASSERT_EQ(ring.size(), 4u);
  engine::ScreenRect bounds{Vec2(1e9f), Vec2(-1e9f)};
  for (const auto& item : ring) {
    EXPECT_EQ(item.color, canvas->focusOutline.color);
    for (Vec2 c : item.corners) {
      bounds.min = glm::min(bounds.min, c);
      bounds.max = glm::max(bounds.max, c);
    }
  }
  const float out = canvas->focusOutline.margin + canvas->focusOutline.width;
  EXPECT_EQ(bounds.min, Vec2(500.f - out, 500.f - out));
  EXPECT_EQ(bounds.max, Vec2(700.f + out, 580.f + out));

  tap({1200, 20});  // on bare screen
  EXPECT_FALSE(focus().shown());
  EXPECT_TRUE(outline().empty());
  key("gamepad a", InputDevice::Gamepad);  // shows the focus where it was; presses nothing
  EXPECT_EQ(focused(), "B");
  EXPECT_EQ(journal.back(), "say B");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "say B"), 1);
}

TEST_F(FocusTest, FocusLeavesHiddenOrLockedButtonsForTheNearestAndNeverEntersHiddenPanels) {
  engine::GameObject* panel = nullptr;
  engine::GameObject* inPanel = nullptr;
  loadGrid([&](engine::Scene& s, engine::GameObject& root) {
    panel = &element(s, root, "panel", {900, 100}, {300, 500});
    inPanel = &button(s, *panel, "F", {10, 10}, {100, 50}, target).gameObject();
    panel->setActive(false);
  });
  engine::GameObject& f = *inPanel;
  EXPECT_EQ(focus().refusal(f), "hidden");
  EXPECT_FALSE(focus().focus(f));
  ASSERT_TRUE(focus().focus(buttons["D"]->gameObject()));

  buttons["D"]->gameObject().setActive(false);
  frame();
  EXPECT_EQ(focused(), "B");  // nearest to where D was
  buttons["B"]->setInteractable(false);
  frame();
  EXPECT_EQ(focused(), "A");
  key("right");
  EXPECT_EQ(focused(), "E");  // with B and D out, the only thing right of A
  key("up");
  EXPECT_EQ(focused(), "C");

  panel->setActive(true);
  frame();
  EXPECT_EQ(focus().refusal(f), "");
  EXPECT_TRUE(focus().focus(f));
  tap({1200, 700});  // shown by a call, hidden by a finger all the same
  EXPECT_FALSE(focus().shown());
}

TEST_F(FocusTest, KeepsToWhatAFingerCouldReachAndLeavesShortcutKeysAlone) {
  loadGrid([&](engine::Scene& s, engine::GameObject& root) {
    // A race control with its own key, and a dialog over A and B with its own button.
    auto& brake = button(s, root, "brake", {900, 100}, {100, 100}, target);
    brake.gameObject().addComponent<engine::UiKeyShortcut>(std::vector<std::string>{"space"});
    auto& dialog = element(s, root, "dialog", {50, 450}, {700, 200});
    dialog.addComponent<engine::UiImage>();
    button(s, dialog, "ok", {250, 20}, {200, 60}, target);
  });
  std::vector<std::string> names;
  for (const engine::GameObject* o : focus().focusables()) names.push_back(o->name());
  EXPECT_EQ(names, (std::vector<std::string>{"ok", "C", "D", "E"}));
  EXPECT_EQ(focus().refusal(buttons["A"]->gameObject()), "covered, or not on the canvas in front");
  EXPECT_EQ(focus().refusal(*scene->find("brake")), "worked by its key shortcut");

  ASSERT_TRUE(focus().focus(*scene->find("ok")));
  key("space");  // the brake's key: it works the brake, not the focused button
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "say ok"), 0);
  key("return");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "say ok"), 1);

  // A canvas in front with buttons of its own takes the focus over.
  engine::GameObject& front = scene->createObject("Front");
  front.addComponent<engine::Canvas>().sortOrder = 5;
  engine::UiButton& only = button(*scene, front, "only", {1000, 600}, {100, 50}, target);
  frame();
  EXPECT_EQ(focused(), "only");
  only.gameObject().setActive(false);  // and with none left, it hands it back
  frame();
  EXPECT_EQ(focus().focusables().size(), 4u);
}

// A dialog over a race's controls: it opens focused on its own button (the outline shown
// for keys, held back after a touch unless asked for), and takes the controls' keys for
// the focus while it is up.
TEST_F(FocusTest, APanelOpensOnItsButtonAndTakesTheControlsKeysWhileUp) {
  engine::GameObject *dialog = nullptr, *ok = nullptr, *start = nullptr, *brake = nullptr;
  loadGrid([&](engine::Scene& s, engine::GameObject& root) {
    dialog = &element(s, root, "dialog", {50, 450}, {700, 200});
    dialog->addComponent<engine::UiImage>();
    ok = &button(s, *dialog, "ok", {50, 20}, {200, 60}, target).gameObject();
    ok->addComponent<engine::UiFocusOnShow>();
    start = &button(s, *dialog, "start", {450, 20}, {200, 60}, target).gameObject();
    start->addComponent<engine::UiFocusOnShow>().showAfterTouch = true;
    start->setActive(false);
    brake = &button(s, root, "brake", {900, 100}, {100, 100}, target).gameObject();
    auto& keys =
        brake->addComponent<engine::UiKeyShortcut>(std::vector<std::string>{"space", "right"});
    keys.blockedBy.push_back(dialog);
    dialog->setActive(false);
  });
  const auto said = [&](const char* what) {
    return std::count(journal.begin(), journal.end(), what);
  };
  frame();
  dialog->setActive(true);  // after no key at all: a phone
  frame();
  EXPECT_EQ(focused(), "ok");
  EXPECT_FALSE(focus().shown());
  key("right");  // the brake's key, the focus's while the dialog is up: it only shows the outline
  EXPECT_TRUE(focus().shown());
  EXPECT_EQ(focused(), "ok");
  EXPECT_EQ(said("steer 1.00"), 0) << "the brake stays off";
  key("return");
  EXPECT_EQ(said("say ok"), 1);

  // Shown again after keys, the outline comes with the focus; the dialog gone, the keys
  // are the brake's again.
  dialog->setActive(false);
  frame();
  key("space");
  EXPECT_EQ(said("say brake"), 1);
  dialog->setActive(true);
  frame();
  EXPECT_EQ(focused(), "ok");
  EXPECT_TRUE(focus().shown());
  input.pressKey("space");  // held as the dialog goes: the brake takes hold
  frame();
  EXPECT_EQ(said("say ok"), 1) << "pressed, not yet released";
  dialog->setActive(false);
  frame();
  EXPECT_TRUE(brake->getComponent<engine::UiButton>()->pressed());
  input.releaseKey("space");
  frame();

  // A start button shows its outline even after a touch: Enter acts at once.
  tap({1200, 700});
  dialog->setActive(true);
  ok->setActive(false);
  start->setActive(true);
  frame();
  EXPECT_EQ(focused(), "start");
  EXPECT_TRUE(focus().shown());
  key("return");
  EXPECT_EQ(said("say start"), 1);
}

TEST_F(FocusTest, NoButtonsNoFocusAndAHeldArrowRepeats) {
  load([](engine::Scene& s, engine::GameObject& root) {
    element(s, root, "label", {0, 0}, {100, 40}).addComponent<engine::UiText>().setText("hi");
  });
  key("down");
  EXPECT_EQ(focused(), "");
  EXPECT_TRUE(outline().empty());

  load([this](engine::Scene& s, engine::GameObject& root) {
    for (int i = 0; i < 4; ++i)
      button(s, root, "b" + std::to_string(i), {100.f + 200.f * i, 300}, {150, 80}, nullptr);
  });
  frame();
  EXPECT_EQ(focused(), "b0");  // keys were used last: the new scene shows the focus at once
  input.pressKey("right");
  const auto holdFor = [&](float seconds) {
    for (float t = 0.f; t < seconds; t += 1.f / 60) frame();
  };
  holdFor(engine::UiFocusSystem::kRepeatDelay - 0.05f);
  EXPECT_EQ(focused(), "b1");  // the press, no repeat yet
  holdFor(0.1f);
  EXPECT_EQ(focused(), "b2");
  holdFor(engine::UiFocusSystem::kRepeatInterval);
  EXPECT_EQ(focused(), "b3");
  input.releaseKey("right");
  holdFor(1.f);
  EXPECT_EQ(focused(), "b3");
}

}  // namespace
