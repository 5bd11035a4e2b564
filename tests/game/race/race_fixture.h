// A small race scene for the race-flow and tracking tests: a GameController wired to
// plain panels, four count images and a resume countdown; race positions with a player
// and a few stand-in opponents; waypoints round a ring. The services are fakes: a store
// in memory, scripted input, a silent audio output, a recording host and URL opener.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/host/recording_host.h"
#include "engine/host/url_opener.h"
#include "engine/input/input.h"
#include "engine/store/save_store.h"
#include "engine/ui/ui_text.h"
#include "game/facts/object_names.h"
#include "game/facts/tags.h"
#include "game/host/call_android_util.h"
#include "game/race/for_anim.h"
#include "game/race/game_controller.h"
#include "game/state/keys.h"
#include "game/tracking/bike_auto_move.h"
#include "game/tracking/opponent_racer.h"
#include "game/tracking/pos_calculator.h"
#include "tests/game/game_texts_given.h"

namespace race_test {

// A computer rider whose progress the test sets.
class StandInOpponent : public engine::ComponentOf<StandInOpponent>, public game::OpponentRacer {
 public:
  int wps = 0;
  int launches = 0;
  int wpsCovered() const override { return wps; }
  void playSlowRun() override { ++launches; }
};

// The host also notes how many log lines were written when each call came, so a test
// can tell the log line follows the call.
class NotingHost : public engine::RecordingHost {
 public:
  explicit NotingHost(const engine::Log& log) : log_(log) {}
  engine::HostStatus call(std::string_view method,
                          std::span<const engine::HostValue> args) override {
    linesAtCall.push_back(log_.lines().size());
    return RecordingHost::call(method, args);
  }
  using RecordingHost::call;
  std::vector<std::size_t> linesAtCall;

 private:
  const engine::Log& log_;
};

struct RaceOptions {
  int waypoints = 60;
  float ringRadius = 200.f;  // 60 waypoints about 21 units apart: one in reach at a time
  int candidates = 3;        // stand-in opponents offered to the race positions
  float resumeStep = 0.5f;   // seconds of each resume countdown image
};

class RaceFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  RaceFixture() : host(engine.log()) {
    store = engine::SaveStore::openInMemory();
    engine.services().provide<engine::SaveStore>(store.get());
    engine.services().provide<engine::Input>(&input);
    engine.services().provide<engine::AudioOutput>(&audio);
    engine.services().provide<engine::UrlOpener>(&urls);
    engine.onFrameBegin(
        [this](engine::Engine& e) { input.beginFrame(e.time().unscaledDeltaTime()); });
    game::CallAndroidUtil::GetInstance().setHost(&host);
    engine.time().setTimeScale(1.f);
    for (const game::Track& t : game::track::kAll)
      engine.scenes().add(std::string(t.scene), [this](engine::Scene& s) { build(s); });
    engine.scenes().add("MainMenu", {});
  }
  ~RaceFixture() override { game::CallAndroidUtil::GetInstance().setHost(nullptr); }

  // Stores the race set-up and loads the race scene.
  void startRace(std::string_view mode, int opponents = 0, int laps = 3,
                 std::string_view scene = "GamePlay") {
    game::set(*store, game::keys::ModeSel, mode);
    game::set(*store, game::keys::Opponents, opponents);
    game::set(*store, game::keys::Laps, laps);
    if (game::get(*store, game::keys::playerNamee).empty())
      game::set(*store, game::keys::playerNamee, "Guest");
    ASSERT_TRUE(engine.loadSceneNow(scene));
  }

  // Runs real time in frames of 1/60 s.
  void run(float seconds) { engine.advance(seconds, kFrame); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // A tap of a key: down one frame, up the next.
  void tap(const char* key) {
    input.pressKey(key);
    frames(1);
    input.releaseKey(key);
    frames(1);
  }
  // Puts the player's craft on waypoint k (1-based) for three fixed steps: the tracker
  // sees it, the positions read it, and a lap closed there counts.
  void rideTo(int k) {
    player->transform().setPosition(waypointPosition(k));
    frames(4);
  }
  void rideThrough(int from, int to) {
    for (int k = from; k <= to; ++k) rideTo(k);
  }
  engine::Vec3 waypointPosition(int k) const {
    const float a = 2.f * 3.14159265f * float(k - 1) / float(options.waypoints);
    return {options.ringRadius * std::sin(a), 0.f, options.ringRadius * std::cos(a)};
  }
  std::string textOf(engine::GameObject* o) const {
    auto* t = o ? o->getComponent<engine::UiText>() : nullptr;
    return t ? t->text() : std::string("<no text>");
  }
  float timeScale() { return engine.time().timeScale(); }
  std::vector<std::string> hostCalls() const {
    std::vector<std::string> out;
    for (const auto& c : host.calls()) out.push_back(c.method);
    return out;
  }

  RaceOptions options;
  // The services outlive the engine: its last scene still reaches them on the way out.
  std::unique_ptr<engine::SaveStore> store;
  engine::Input input;
  engine::AudioOutput audio;
  engine::RecordingUrlOpener urls;
  engine::Engine engine;
  GameTextsGiven gameTexts{engine};
  NotingHost host;

  // What the last build made.
  game::GameController* race = nullptr;
  engine::GameObject *control = nullptr, *pausePanel = nullptr, *compPanel = nullptr,
                     *failPanel = nullptr, *statPanel = nullptr, *timerPanel = nullptr,
                     *timerText = nullptr, *recordText = nullptr, *eliminated = nullptr,
                     *eliminatedLabel = nullptr;
  std::array<engine::GameObject*, 4> counts{};
  std::array<engine::GameObject*, 4> resume{};
  game::PosCalculator* positions = nullptr;
  engine::GameObject* player = nullptr;
  game::BikeAutoMove* tracker = nullptr;
  engine::GameObject* waypoints = nullptr;
  std::vector<StandInOpponent*> opponents;

 private:
  engine::GameObject& panel(engine::Scene& s, const char* name, bool shown,
                            engine::GameObject* parent = nullptr) {
    engine::GameObject& o = s.createObject(name, parent);
    o.setActive(shown);
    return o;
  }
  engine::GameObject& text(engine::Scene& s, const char* name, engine::GameObject* parent) {
    engine::GameObject& o = s.createObject(name, parent);
    o.addComponent<engine::UiText>();
    return o;
  }

  void build(engine::Scene& s) {
    opponents.clear();
    buildController(s);
    buildResumeCountdown(s);
    buildTrack(s);
  }

  void buildController(engine::Scene& s) {
    engine::GameObject& root = s.createObject(game::object_name::kController);
    race = &root.addComponent<game::GameController>();
    control = &panel(s, "control", false);
    pausePanel = &panel(s, "pausePanel", false);
    compPanel = &panel(s, "compPanel", false);
    failPanel = &panel(s, "failPanel", false);
    statPanel = &panel(s, "statPanel", false);
    timerPanel = &panel(s, "timerPanel", true);
    timerText = &text(s, "timerText", timerPanel);
    recordText = &text(s, "recordText", nullptr);
    eliminated = &panel(s, "EliminatedNameText", false);
    eliminatedLabel = &text(s, "label", eliminated);
    race->control = control;
    race->pausePanel = pausePanel;
    race->compPanel = compPanel;
    race->failPanel = failPanel;
    race->statPanel = statPanel;
    race->timerText = timerText;
    race->recordText = recordText;
    race->EliminatedNameText = eliminated;
    for (int i = 0; i < 4; ++i) {
      counts[i] = &panel(s, ("Count" + std::to_string(i)).c_str(), false);
      race->Count[i] = counts[i];
    }
    race->storePageUrl = "https://example.org/spindrift";
  }

  // "3", "2", "1", "GO": each plays a clip on real time that calls callOther at its end.
  void buildResumeCountdown(engine::Scene& s) {
    auto clip = std::make_shared<engine::AnimationClip>("countdown", options.resumeStep,
                                                        engine::WrapMode::Once);
    clip->addEvent(options.resumeStep, "callOther");
    const char* names[] = {"3", "2", "1", game::ForAnim::kGoName};
    game::ForAnim* previous = nullptr;
    for (int i = 0; i < 4; ++i) {
      engine::GameObject& o = panel(s, names[i], false);
      auto& anim = o.addComponent<engine::Animation>();
      anim.addClip(clip);
      anim.setPlayAutomatically(true);
      anim.setUseRealTime(true);
      auto& link = o.addComponent<game::ForAnim>();
      if (previous) previous->nextGo = &o;
      previous = &link;
      resume[i] = &o;
    }
    race->countAtResume = resume[0];
  }

  void buildTrack(engine::Scene& s) {
    waypoints = &s.createObject("Waypoints");
    for (int k = 1; k <= options.waypoints; ++k) {
      engine::GameObject& w = s.createObject("Waypoint", waypoints);
      w.transform().setPosition(waypointPosition(k));
    }
    engine::GameObject& posRoot = s.createObject("PosCalculator");
    positions = &posRoot.addComponent<game::PosCalculator>();
    for (int j = 0; j < options.candidates; ++j) {
      engine::GameObject& rider = panel(s, "", false);
      rider.setName(std::string(game::kOpponentNames[j]));
      rider.setTag(game::tag::kOpponentBike);
      rider.transform().setPosition({0.f, 0.f, -500.f});
      opponents.push_back(&rider.addComponent<StandInOpponent>());
      positions->rider_obj.push_back(&rider);
    }
    player = &s.createObject("Player");
    player->setTag(game::tag::kPlayer);
    player->transform().setPosition({0.f, 0.f, -500.f});  // far from every waypoint
    tracker = &player->addComponent<game::BikeAutoMove>();
    tracker->waypoint_parent = waypoints;
    tracker->wrongWayObj = &panel(s, "wrongWay", false);
    tracker->finishLine = &panel(s, "finishLine", false);
    tracker->curr_lapsText = text(s, "lapsText", nullptr).getComponent<engine::UiText>();
    positions->player = player;
    positions->posShow = text(s, "posShow", nullptr).getComponent<engine::UiText>();
    race->playerObject = player;
  }
};

}  // namespace race_test
