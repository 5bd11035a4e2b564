// A headless scene with one animated rider: a root "rider" with the child chain
// "Hips/Spine", and a component that notes every animation event it is sent.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace test {

// Counts the public steps an animation event calls.
class EventLog : public engine::ComponentOf<EventLog> {
 public:
  explicit EventLog(std::vector<std::string>* log) : log_(log) {}
  const engine::StepTable& steps() const override {
    static const engine::StepTable table =
        engine::StepTable::of<EventLog>().add("mark", &EventLog::mark).add("say", &EventLog::say);
    return table;
  }
  void mark() { log_->push_back("mark"); }
  void say(const std::string& text) { log_->push_back(text); }

 private:
  std::vector<std::string>* log_;
};

// A clip moving `path` along x from 0 to `length` (so x reads the sampled time).
inline std::shared_ptr<engine::AnimationClip> slide(const std::string& name, float length,
                                                    engine::WrapMode mode,
                                                    const std::string& path = "Hips/Spine") {
  auto clip = std::make_shared<engine::AnimationClip>(name, length, mode);
  clip->addPositionKey(path, 0.f, {0.f, 0.f, 0.f});
  clip->addPositionKey(path, length, {length, 0.f, 0.f});
  return clip;
}

struct AnimFixture : ::testing::Test {
  std::vector<std::string> events;  // outlives the engine's scene
  engine::Engine engine;
  engine::GameObject* rider = nullptr;
  engine::Transform* spine = nullptr;
  engine::Animation* anim = nullptr;

  void SetUp() override {
    engine.scenes().add("test", [this](engine::Scene& s) {
      rider = &s.createObject("rider");
      auto& hips = s.createObject("Hips", rider);
      spine = &s.createObject("Spine", &hips).transform();
      anim = &rider->addComponent<engine::Animation>();
      rider->addComponent<EventLog>(&events);
    });
    engine.loadSceneNow("test");
  }

  // Frames of 1/8 s: exact in binary, so times land on keys.
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 8.f + 0.5f); ++i) engine.frame(0.125f);
  }
  float spineX() const { return spine->localPosition().x; }
};

}  // namespace test
