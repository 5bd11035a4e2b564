// A headless UI scene for tests: a 1280x720 canvas on a window the test can resize,
// scripted touches, helpers that place elements, and a component whose public steps
// write what they were called with into a journal.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_touch_system.h"

namespace test {

using Journal = std::vector<std::string>;

class StepTarget : public engine::ComponentOf<StepTarget> {
 public:
  explicit StepTarget(Journal* journal) : journal_(journal) {}
  const engine::StepTable& steps() const override {
    static const engine::StepTable table = engine::StepTable::of<StepTarget>()
                                               .add("steer", &StepTarget::steer)
                                               .add("stop", &StepTarget::stop)
                                               .add("say", &StepTarget::say);
    return table;
  }
  void steer(float v) { note("steer " + std::to_string(v).substr(0, 4)); }
  void stop() { note("stop"); }
  void say(const std::string& s) { note("say " + s); }

  int calls = 0;

 private:
  void note(std::string line) {
    ++calls;
    journal_->push_back(std::move(line));
  }
  Journal* journal_;
};

struct UiFixture : ::testing::Test {
  // Declared before the engine, which still reaches them while its last scene ends.
  Journal journal;
  engine::Screen screen;
  engine::Input input;
  engine::Engine engine;
  engine::Canvas* canvas = nullptr;
  engine::Scene* scene = nullptr;

  // Builds the scene: a canvas object, then whatever `build` adds under it.
  void load(const std::function<void(engine::Scene&, engine::GameObject&)>& build) {
    if (!hooked_) {
      engine.services().provide<engine::Screen>(&screen);
      engine.services().provide<engine::Input>(&input);
      // As the app does: what the test fed between frames is published at frame start.
      engine.onFrameBegin(
          [this](engine::Engine& e) { input.beginFrame(e.time().unscaledDeltaTime()); });
      hooked_ = true;
    }
    engine.scenes().add("ui", [build, this](engine::Scene& s) {
      scene = &s;
      engine::GameObject& root = s.createObject("Canvas");
      canvas = &root.addComponent<engine::Canvas>();
      build(s, root);
    });
    engine.loadSceneNow("ui");
  }

  // An element pinned by its bottom-left corner at `at` (canvas units) under `parent`.
  static engine::GameObject& element(engine::Scene& s, engine::GameObject& parent, std::string name,
                                     engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject& o = s.createObject(std::move(name), &parent);
    o.addComponent<engine::UiRect>().pinTo(engine::Vec2(0.f), at, size);
    return o;
  }
  // An image button bound to `target`: press steers by `value`, release stops, a click
  // says the button's name.
  static engine::UiButton& button(engine::Scene& s, engine::GameObject& parent, std::string name,
                                  engine::Vec2 at, engine::Vec2 size, StepTarget* target,
                                  float value = 1.f) {
    engine::GameObject& o = element(s, parent, name, at, size);
    o.addComponent<engine::UiImage>();
    auto& b = o.addComponent<engine::UiButton>();
    if (target) {
      b.onPress.add(*target, "steer", value);
      b.onRelease.add(*target, "stop");
      b.onClick.add(*target, "say", name);
    }
    return b;
  }

  bool hooked_ = false;

  void tap(engine::Vec2 at) {
    input.touchBegin(0, at);
    engine.frame(1.f / 60);
    input.touchEnd(0, at);
    engine.frame(1.f / 60);
  }
};

}  // namespace test
