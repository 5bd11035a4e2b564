// Buttons and touches: the top-most element takes a touch, press, release and click run
// the bound public steps with their values, hidden and non-interactable buttons take
// nothing, and touch receivers see down, drag and up.
#include "engine/core/clone_map.h"
#include "engine/ui/touch_receiver.h"
#include "ui_fixture.h"

namespace {

using engine::Vec2;
using test::Journal;
using test::StepTarget;

// The pointers are set while a scene is built and point into that scene, so a test that loads
// another one has to set them again.
struct ButtonTest : test::UiFixture {
  StepTarget* target = nullptr;
  engine::UiButton *left = nullptr, *right = nullptr;

  // Two overlapping buttons, "right" made later so on top; overlap x 150..200.
  void loadPair(const std::function<void(engine::Scene&, engine::GameObject&)>& more = {}) {
    load([&](engine::Scene& s, engine::GameObject& root) {
      target = &s.createObject("bike").addComponent<StepTarget>(&journal);
      // left covers x 0 to 200 and right 150 to 350, both y 0 to 200. The last argument is the
      // value the press step gets: -1 shows in the journal as steer -1.0.
      left = &button(s, root, "left", Vec2(0.f), Vec2(200.f), target, -1.f);
      right = &button(s, root, "right", Vec2(150.f, 0.f), Vec2(200.f), target, 1.f);
      // Runs last, so it can use target, left and right, and what it adds to root lies above both
      // buttons.
      if (more) more(s, root);
    });
  }
};

TEST_F(ButtonTest, TopMostOfOverlappingButtonsTakesTheTouch) {
  loadPair();
  tap(Vec2(175.f, 100.f));
  EXPECT_EQ(journal, (Journal{"steer 1.00", "stop", "say right"}));
  journal.clear();
  tap(Vec2(50.f, 100.f));
  EXPECT_EQ(journal, (Journal{"steer -1.0", "stop", "say left"}));
  journal.clear();
  tap(Vec2(500.f, 100.f));  // bare screen
  EXPECT_TRUE(journal.empty());
}

TEST_F(ButtonTest, HigherCanvasSortOrderWinsOverCreationOrder) {
  loadPair([&](engine::Scene& s, engine::GameObject& root) {
    // Low's button is made last, after both others; 5 against 1 has to outweigh that.
    root.getComponent<engine::Canvas>()->sortOrder = 5;
    auto& low = s.createObject("Low");
    low.addComponent<engine::Canvas>().sortOrder = 1;
    button(s, low, "low", Vec2(0.f), Vec2(400.f), target);
  });
  tap(Vec2(50.f, 100.f));
  EXPECT_EQ(journal.back(), "say left");
  tap(Vec2(380.f, 100.f));  // only the lower canvas is there
  EXPECT_EQ(journal.back(), "say low");
}

TEST_F(ButtonTest, ReleaseAwayFromTheButtonIsNoClickAndATapWithinAFrameIsOne) {
  loadPair();
  input.touchBegin(3, Vec2(50.f, 100.f));
  engine.frame(1.f / 60);
  EXPECT_TRUE(left->pressed());
  input.touchMove(3, Vec2(600.f, 600.f));
  engine.frame(1.f / 60);
  // The touch belongs to left since the press, so left still gets its release out here; only the
  // click step is left out, as the finger is no longer over the button.
  input.touchEnd(3, Vec2(600.f, 600.f));
  engine.frame(1.f / 60);
  EXPECT_EQ(journal, (Journal{"steer -1.0", "stop"}));
  EXPECT_FALSE(left->pressed());

  journal.clear();
  // Begun and ended before a frame runs: press, release and click still have to be delivered, not
  // lost because the finger is already up.
  input.touchBegin(4, Vec2(300.f, 100.f));
  input.touchEnd(4, Vec2(300.f, 100.f));
  engine.advance(0.1f);  // seen once, however many frames follow
  EXPECT_EQ(journal, (Journal{"steer 1.00", "stop", "say right"}));
}

TEST_F(ButtonTest, TwoFingersHoldTwoButtonsAtOnce) {
  loadPair();
  input.touchBegin(0, Vec2(50.f, 100.f));
  input.touchBegin(1, Vec2(300.f, 100.f));
  engine.frame(1.f / 60);
  EXPECT_TRUE(left->pressed() && right->pressed());
  input.touchEnd(1, Vec2(300.f, 100.f));
  engine.frame(1.f / 60);
  EXPECT_TRUE(left->pressed());
  EXPECT_FALSE(right->pressed());
  input.clearTouches();  // the window lost the touches: a release, never a click
  engine.frame(1.f / 60);
  EXPECT_FALSE(left->pressed());
  // Reads in order: both presses, then right's release with its click, then left's release from
  // the cleared touch, with no "say left" after it.
  EXPECT_EQ(journal, (Journal{"steer -1.0", "steer 1.00", "stop", "say right", "stop"}));
}

TEST_F(ButtonTest, HiddenOrNonInteractableButtonsGetNothing) {
  struct Case {
    const char* what;
    std::function<void(engine::UiButton&)> spoil;
    bool leftBelowGetsIt;  // a button still on screen blocks the one below
  };
  const Case cases[] = {
      {"hidden", [](engine::UiButton& b) { b.gameObject().setActive(false); }, true},
      {"hidden", [](engine::UiButton& b) { b.transform().parent()->gameObject().setActive(false); },
       true},
      {"disabled", [](engine::UiButton& b) { b.setEnabled(false); }, false},
      {"not interactable", [](engine::UiButton& b) { b.setInteractable(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journal.clear();
    engine::UiButton* top = nullptr;
    load([&](engine::Scene& s, engine::GameObject& root) {
      target = &s.createObject("bike").addComponent<StepTarget>(&journal);
      left = &button(s, root, "left", Vec2(0.f), Vec2(200.f), target);
      auto& holder = s.createObject("holder", &root);  // a plain object in between
      top = &button(s, holder, "top", Vec2(0.f), Vec2(200.f), target);
    });
    c.spoil(*top);
    tap(Vec2(100.f, 100.f));
    // Direct calls are refused as well as touches. The journal is compared after them, so they
    // must not run a step either.
    EXPECT_FALSE(top->press());
    EXPECT_FALSE(top->click());
    EXPECT_FALSE(top->release());
    EXPECT_EQ(top->refusal(), c.what);
    EXPECT_EQ(journal, c.leftBelowGetsIt ? (Journal{"steer 1.00", "stop", "say left"}) : Journal{});
  }
}

TEST_F(ButtonTest, ProgrammaticPressAndButtonHiddenWhileHeldIsReleased) {
  loadPair();
  EXPECT_EQ(left->refusal(), "");
  EXPECT_FALSE(left->release());  // nothing to release
  EXPECT_TRUE(left->press());
  EXPECT_FALSE(left->press());   // already down
  EXPECT_TRUE(left->release());  // a press and a release of the same button: a click
  // click() on its own runs the press, release and click steps, and so does the step named click,
  // so the journal gets right's three lines twice.
  EXPECT_TRUE(right->click());
  EXPECT_TRUE(right->callStep("click"));
  EXPECT_EQ(journal, (Journal{"steer -1.0", "stop", "say left", "steer 1.00", "stop", "say right",
                              "steer 1.00", "stop", "say right"}));

  journal.clear();
  input.touchBegin(0, Vec2(50.f, 100.f));
  engine.frame(1.f / 60);
  left->gameObject().setActive(false);  // the race ends while the finger is still down
  // No frame has run since the button was hidden: the release comes from setActive itself, so the
  // steering does not stay on until the next frame.
  EXPECT_EQ(journal, (Journal{"steer -1.0", "stop"}));
  input.touchEnd(0, Vec2(50.f, 100.f));
  engine.frame(1.f / 60);
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(ButtonTest, LabelsPassTouchesToTheirButtonAndPanelsBlockThem) {
  engine::GameObject* panel = nullptr;
  loadPair([&](engine::Scene& s, engine::GameObject& root) {
    // A child of left with no button of its own: the touch at 50,50 lands on it and goes up to
    // left.
    auto& label = element(s, left->gameObject(), "label", Vec2(0.f), Vec2(100.f));
    label.addComponent<engine::UiText>().setText("Left");
    // Covers x 250 to 750, and so right's last 100 units. It is a child of root and not of right,
    // so a touch it takes does not go on to right.
    panel = &element(s, root, "panel", Vec2(250.f, 0.f), Vec2(500.f));
    panel->addComponent<engine::UiImage>();
  });
  tap(Vec2(50.f, 50.f));
  EXPECT_EQ(journal.back(), "say left");
  journal.clear();
  tap(Vec2(300.f, 100.f));  // right's own area, under the panel
  EXPECT_TRUE(journal.empty());
  panel->getComponent<engine::UiImage>()->catchesTouches = false;
  tap(Vec2(300.f, 100.f));
  EXPECT_EQ(journal.back(), "say right");
}

TEST_F(ButtonTest, PickingManyPointsAtOnceAgreesWithPickingEach) {
  loadPair([&](engine::Scene& s, engine::GameObject& root) {
    element(s, left->gameObject(), "label", Vec2(0.f), Vec2(100.f))
        .addComponent<engine::UiText>()
        .setText("Left");
    element(s, root, "panel", Vec2(250.f, 0.f), Vec2(500.f)).addComponent<engine::UiImage>();
    // Turned by 35 degrees, so the upright box around its corners is larger than the button: a
    // pick that tested just that box would hit bare screen.
    auto& turned = button(s, root, "turned", Vec2(800.f, 300.f), Vec2(200.f, 40.f), target);
    turned.transform().setLocalEulerAngles(engine::Vec3(0.f, 0.f, 35.f));
    element(s, root, "flat", Vec2(1000.f, 100.f), Vec2(0.f)).addComponent<engine::UiButton>();
    engine::GameObject& front = s.createObject("front");
    front.addComponent<engine::Canvas>().sortOrder = 2;
    button(s, front, "onTop", Vec2(100.f, 100.f), Vec2(120.f), target);
  });
  std::vector<Vec2> points;
  // 77 columns by 57 rows, 4389 points, starting at -10 so that some lie left of and below the
  // elements at 0.
  for (float y = -10.f; y < 730.f; y += 13.f)
    for (float x = -10.f; x < 1290.f; x += 17.f) points.push_back({x, y});
  const auto& touch = scene->system<engine::UiTouchSystem>();
  const std::vector<engine::GameObject*> all = touch.pickEach(points);
  ASSERT_EQ(all.size(), points.size());
  int hits = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(all[i], touch.pick(points[i])) << points[i].x << "," << points[i].y;
    hits += all[i] != nullptr;
  }
  EXPECT_GT(hits, 200);  // the buttons were found, not only bare screen
}

// Writes each touch event as its name, the current x and the x where the press began, cut to whole
// numbers. The pad tracks no finger itself: it relies on the touch system to keep sending it the
// events of a press that began on it.
class SteerPad : public engine::ComponentOf<SteerPad>, public engine::UiTouchReceiver {
 public:
  explicit SteerPad(Journal* j) : journal_(j) {}
  void onTouchDown(const engine::TouchEvent& e) override { note("down", e); }
  void onTouchDrag(const engine::TouchEvent& e) override { note("drag", e); }
  void onTouchUp(const engine::TouchEvent& e) override { note("up", e); }

 private:
  void note(const char* what, const engine::TouchEvent& e) {
    journal_->push_back(std::string(what) + " " + std::to_string(int(e.position.x)) + " from " +
                        std::to_string(int(e.pressPosition.x)));
  }
  Journal* journal_;
};

TEST_F(ButtonTest, TouchReceiversSeeDownDragAndUpWhereverTheFingerGoes) {
  load([&](engine::Scene& s, engine::GameObject& root) {
    auto& pad = element(s, root, "pad", Vec2(0.f), Vec2(200.f));
    pad.addComponent<SteerPad>(&journal);
    element(s, pad, "knob", Vec2(50.f), Vec2(50.f)).addComponent<engine::UiImage>();
  });
  input.touchBegin(0, Vec2(60.f, 60.f));  // on the knob: it passes up to the pad
  engine.frame(1.f / 60);
  // x 500 is far outside the pad, which ends at 200; the drag and the up still go to it, and
  // pressPosition stays at 60.
  input.touchMove(0, Vec2(500.f, 60.f));
  engine.frame(1.f / 60);
  input.touchEnd(0, Vec2(500.f, 60.f));
  engine.frame(1.f / 60);
  EXPECT_EQ(journal, (Journal{"down 60 from 60", "drag 500 from 60", "up 500 from 60"}));
}

TEST_F(ButtonTest, TintFollowsTheStateAndCopiesBindToTheirOwnTree) {
  loadPair([&](engine::Scene& s, engine::GameObject& root) {
    // A template: a button bound to a component and an object of its own tree.
    auto& hud = s.createObject("hud", &root);
    auto& b = button(s, hud, "boost", Vec2(600.f, 0.f), Vec2(100.f), nullptr);
    auto& mine = hud.addComponent<StepTarget>(&journal);
    b.onClick.add(mine, "say", std::string("mine"));
    b.onClick.add(hud, "setActive", false);
  });
  right->pressedColor = {0.5f, 0.5f, 0.5f, 1.f};
  // Finds the button's first overlay item by object name. The -1 vector equals neither white nor
  // the pressed colour, so a button that is not drawn fails those checks.
  auto colorOf = [&](const engine::UiButton& b) {
    for (const auto& item : engine::collectOverlay(*scene))
      if (item.graphic->gameObject().name() == b.gameObject().name()) return item.color;
    return engine::Vec4(-1.f);
  };
  EXPECT_EQ(colorOf(*right), engine::Vec4(1.f));
  right->press();
  EXPECT_EQ(colorOf(*right), right->pressedColor);
  right->setInteractable(false);
  EXPECT_EQ(colorOf(*right), right->disabledColor);
  EXPECT_FALSE(right->pressed());  // switched off while held: released

  engine::GameObject& original = *scene->find("hud");
  // The copy's click bindings have to point at the copy's own StepTarget and hud. If they still
  // pointed at the original, the original would count the call and be hidden.
  engine::GameObject& copy = scene->instantiate(original, canvas ? &canvas->gameObject() : nullptr);
  auto* copied = copy.transform().child(0).gameObject().getComponent<engine::UiButton>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->click());
  EXPECT_EQ(copy.getComponent<StepTarget>()->calls, 1);
  EXPECT_EQ(original.getComponent<StepTarget>()->calls, 0);
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_TRUE(original.activeSelf());
}

}  // namespace
