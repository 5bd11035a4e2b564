// Animation pass cost for a full grid: 12 riders, each with a 16-bone figure and four
// clips (a riding loop, a turn cross-fading in and out, a still additive lean and a
// stand clip kept ready), with and without the two-hand limb solve. One iteration is
// one headless frame at 60 Hz; the whole pass should stay a small slice of 16 ms.
//
//   bench_anim --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace {

constexpr int kRiders = 12;

// A figure: spine chain of four, two arms and two legs of three bones each.
std::vector<std::string> figurePaths() {
  std::vector<std::string> paths{"Hips", "Hips/Spine", "Hips/Spine/Chest", "Hips/Spine/Chest/Head"};
  for (const char* side : {"L", "R"}) {
    const std::string arm = std::string("Hips/Spine/Chest/") + side + "Arm";
    paths.insert(paths.end(), {arm, arm + "/Fore", arm + "/Fore/Hand"});
    const std::string leg = std::string("Hips/") + side + "Leg";
    paths.insert(paths.end(), {leg, leg + "/Shin", leg + "/Shin/Foot"});
  }
  return paths;  // 16 bones
}

engine::ClipPtr makeClip(const std::string& name, float length, engine::WrapMode mode,
                         float amplitude) {
  auto clip = std::make_shared<engine::AnimationClip>(name, length, mode);
  int i = 0;
  for (const auto& path : figurePaths()) {
    for (float t = 0.f; t <= length + 1e-4f; t += 0.1f) {
      const float swing = amplitude * std::sin(t * 6.f + static_cast<float>(i));
      clip->addEulerKey(path, t, {swing, swing * 0.5f, 0.f});
      clip->addPositionKey(path, t, {0.f, 0.2f + 0.01f * swing, 0.f});
    }
    ++i;
  }
  return clip;
}

void buildRider(engine::Scene& scene, int index, const std::vector<engine::ClipPtr>& clips,
                bool limbs) {
  auto& root = scene.createObject("rider" + std::to_string(index));
  for (const auto& path : figurePaths()) {
    const auto slash = path.rfind('/');
    engine::GameObject* parent = &root;
    if (slash != std::string::npos)
      parent = &root.transform().find(path.substr(0, slash))->gameObject();
    scene.createObject(path.substr(slash + 1), parent)
        .transform()
        .setLocalPosition({0.f, 0.2f, 0.05f});
  }
  auto& anim = root.addComponent<engine::Animation>();
  for (const auto& c : clips) anim.addClip(c);
  auto* lean = anim.state("lean");
  lean->setLayer(11);
  lean->setBlendMode(engine::BlendMode::Additive);
  lean->setSpeed(0.f);
  lean->setNormalizedTime(0.3f);
  lean->setEnabled(true);
  lean->setWeight(1.f);
  anim.play("ride");
  if (!limbs) return;
  auto& animator = root.addComponent<engine::Animator>();
  const std::string arm = "Hips/Spine/Chest/";
  animator.setLimb(engine::LimbGoal::LeftHand, arm + "LArm", arm + "LArm/Fore",
                   arm + "LArm/Fore/Hand");
  animator.setLimb(engine::LimbGoal::RightHand, arm + "RArm", arm + "RArm/Fore",
                   arm + "RArm/Fore/Hand");
  for (auto goal : {engine::LimbGoal::LeftHand, engine::LimbGoal::RightHand}) {
    animator.setGoalPosition(goal, {0.1f, 0.7f, 0.3f});
    animator.setGoalPositionWeight(goal, 1.f);
  }
}

void runGrid(benchmark::State& state, bool limbs) {
  const std::vector<engine::ClipPtr> clips{
      makeClip("ride", 1.f, engine::WrapMode::Loop, 10.f),
      makeClip("turn", 0.6f, engine::WrapMode::ClampForever, 25.f),
      makeClip("lean", 1.f, engine::WrapMode::ClampForever, 15.f),
      makeClip("stand", 2.f, engine::WrapMode::Loop, 5.f)};
  engine::Engine engine;
  engine.scenes().add("grid", [&](engine::Scene& s) {
    for (int i = 0; i < kRiders; ++i) buildRider(s, i, clips, limbs);
  });
  engine.loadSceneNow("grid");
  auto players = engine.scene()->findObjectsOfType<engine::Animation>();
  long frame = 0;
  for (auto _ : state) {
    // Every half second each rider turns in or out, so fades are always running.
    if (frame++ % 30 == 0)
      for (auto* p : players) p->crossFade(p->isPlaying("turn") ? "ride" : "turn", 0.2f);
    engine.frame(1.f / 60.f);
  }
  state.SetItemsProcessed(state.iterations() * kRiders);
}

void BM_GridPose(benchmark::State& state) {
  runGrid(state, false);
}
void BM_GridPoseWithHands(benchmark::State& state) {
  runGrid(state, true);
}
BENCHMARK(BM_GridPose)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridPoseWithHands)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
