// The player's side of "GamePlay": the drive buttons and their keys reach the craft through
// the chase camera's handlers, the camera, dashboard and splashes are wired, and the lap
// tracker leaves a crashed craft alone.
#include <functional>
#include <set>
#include <string>

#include "content/scenes/race_player.h"
#include "content/scenes/race_track.h"
#include "engine/audio/audio_source.h"
#include "engine/input/bindings.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_key_shortcut.h"
#include "game/craft/bike_camera.h"
#include "game/craft/bike_control.h"
#include "game/craft/do_stunts.h"
#include "game/facts/tags.h"
#include "game/race/game_controller.h"
#include "game/state/vocabulary.h"
#include "game/tracking/bike_auto_move.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

namespace mode = game::mode;

class PlayerSide : public ScenarioFixture {
 protected:
  // A Test Ride with the steering mode stored, run until the controls are handed over.
  void rideWith(std::string_view steering) {
    game::set(*store, game::keys::BikeControl, steering);
    startRace("GamePlay", mode::kTestRide);
    run(6.5f);
    race = game::GameController::instance.get();
    bike = game::BikeControl::instance.get();
    ASSERT_TRUE(race && bike);
    ASSERT_TRUE(race->control->activeSelf());
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // A finger, or the mouse, on no control.
  void tapTheWater() {
    input.touchBegin(0, {640.f, 400.f});
    frames(1);
    input.touchEnd(0, {640.f, 400.f});
    frames(1);
  }

  // Both are borrowed from the scene's singletons, not owned, and are null until rideWith has run.
  game::GameController* race = nullptr;
  game::BikeControl* bike = nullptr;
};

// Each row follows one key the whole way: the key presses its on-screen button, and the button
// changes a field of the craft. Both ends are checked, so a failure shows which half of the path
// broke.
TEST_F(PlayerSide, EveryDriveKeyWorksItsButtonAndReachesTheCraft) {
  rideWith(game::steering::kButtons);
  using Check = std::function<bool(const game::BikeControl&)>;
  // held must be true of the craft one frame after the key goes down, free one frame after it
  // comes up.
  struct Case {
    const char* key;
    const char* button;
    Check held, free;
  };
  // The released states are shared, since several keys work the same control. Exact comparison is
  // fine here because the buttons give whole values: 1 for throttle, -1 for brake, and -1 or 1 for
  // steering left or right.
  const Check noThrottle = [](const auto& b) { return b.accelFwd == 0.f; };
  const Check noBrake = [](const auto& b) { return b.accelBack == 0.f; };
  const Check noSteer = [](const auto& b) { return b.steerAmount == 0.f; };
  const Case cases[] = {
      {"up", "accelBtn", [](const auto& b) { return b.accelFwd == 1.f; }, noThrottle},
      {"w", "accelBtn", [](const auto& b) { return b.accelFwd == 1.f; }, noThrottle},
      {"down", "brakeBtn", [](const auto& b) { return b.accelBack == -1.f; }, noBrake},
      {"s", "brakeBtn", [](const auto& b) { return b.accelBack == -1.f; }, noBrake},
      {"space", "handBrakeBtn", [](const auto& b) { return b.brake; },
       [](const auto& b) { return !b.brake; }},
      {"left shift", "boostBtn", [](const auto& b) { return b.shift; },
       [](const auto& b) { return !b.shift; }},
      {"right shift", "boostBtn", [](const auto& b) { return b.shift; },
       [](const auto& b) { return !b.shift; }},
      {"left", "leftSteer", [](const auto& b) { return b.steerAmount == -1.f; }, noSteer},
      {"a", "leftSteer", [](const auto& b) { return b.steerAmount == -1.f; }, noSteer},
      {"right", "rightSteer", [](const auto& b) { return b.steerAmount == 1.f; }, noSteer},
      {"d", "rightSteer", [](const auto& b) { return b.steerAmount == 1.f; }, noSteer},
  };
  for (const Case& c : cases) {
    // All rows run through the same lines, so the trace is what tells which key failed.
    SCOPED_TRACE(c.key);
    auto* button = object(c.button)->getComponent<engine::UiButton>();
    input.pressKey(c.key);
    frames(1);
    EXPECT_TRUE(button->pressed());
    EXPECT_TRUE(c.held(*bike));
    // The release also protects the next row: with "up" still down, "w" would find the throttle
    // open without having done anything.
    input.releaseKey(c.key);
    frames(1);
    EXPECT_FALSE(button->pressed());
    EXPECT_TRUE(c.free(*bike));
  }
}

TEST_F(PlayerSide, NitroKeyBurnsAFullBarOnly) {
  rideWith(game::steering::kButtons);
  input.pressKey("n");
  frames(2);
  EXPECT_FALSE(bike->nitroUsed);  // the bar is empty: the button is not interactable
  input.releaseKey("n");
  // The bar is filled while the key is up, and a frame passes before the next press, so that press
  // is a new one made on a full bar.
  race->nitroBar->getComponent<engine::UiImage>()->setFillAmount(1.f);
  frames(1);
  input.pressKey("n");
  frames(1);
  EXPECT_TRUE(bike->nitroUsed);
  input.releaseKey("n");
}

TEST_F(PlayerSide, TiltModeHidesTheSteerButtonsAndTheirKeys) {
  rideWith(game::steering::kTilt);
  EXPECT_TRUE(bike->tiltControl);
  // activeInHierarchy also counts a button as hidden when only a parent of it is switched off.
  EXPECT_FALSE(object("leftSteer")->activeInHierarchy());
  EXPECT_FALSE(object("rightSteer")->activeInHierarchy());
  input.pressKey("left");
  frames(1);
  // object() still finds the hidden button, so its pressed state can be read to show that the key
  // did not get through.
  EXPECT_FALSE(object("leftSteer")->getComponent<engine::UiButton>()->pressed());
  input.releaseKey("left");
  // The throttle still works through its button.
  input.pressKey("up");
  frames(1);
  EXPECT_EQ(bike->accelFwd, 1.f);
  input.releaseKey("up");
}

// The on-screen controls show for a finger or the mouse and hide for keys and a gamepad,
// whose keys still drive through them; the dashboard stays, and tilt keeps its steering
// buttons hidden for touch too.
TEST_F(PlayerSide, TouchControlsShowForTouchAndHideForKeysAndAGamepad) {
  for (const std::string_view steering : {game::steering::kButtons, game::steering::kTilt}) {
    SCOPED_TRACE(steering);
    rideWith(steering);
    const engine::GameObject& speed =
        race->playerCamera->getComponent<game::BikeCamera>()->BikeUI.speedText->gameObject();
    std::set<std::string> controls = {"pauseBtn", "accelBtn", "brakeBtn",  "handBrakeBtn",
                                      "boostBtn", "nitroBtn", "leftSteer", "rightSteer"};
    if (steering == game::steering::kTilt)
      controls.erase("leftSteer"), controls.erase("rightSteer");
    // The controls the race canvas draws (a caption counts for its button), and the speed.
    const auto drawn = [&] {
      std::set<std::string> names;
      const auto* canvas = race->control->getComponentInParent<engine::Canvas>();
      for (const engine::DrawItem& item : canvas->collect())
        for (const engine::Transform* t = &item.graphic->gameObject().transform(); t;
             t = t->parent())
          if (controls.count(t->gameObject().name()) || &t->gameObject() == &speed)
            names.insert(t->gameObject().name());
      return names;
    };
    std::set<std::string> all = controls;
    all.insert(speed.name());
    const std::set<std::string> dashboardOnly = {speed.name()};
    EXPECT_EQ(drawn(), all) << "a phone until something else is used";

    input.pressKey("up");
    frames(1);
    EXPECT_EQ(drawn(), dashboardOnly);
    EXPECT_TRUE(object("accelBtn")->getComponent<engine::UiButton>()->pressed());
    EXPECT_EQ(bike->accelFwd, 1.f);
    input.releaseKey("up");
    frames(1);
    EXPECT_EQ(bike->accelFwd, 0.f);

    tapTheWater();
    EXPECT_EQ(drawn(), all);

    input.pressKey("right shift", engine::InputDevice::Gamepad);  // a shoulder: the boost
    frames(1);
    EXPECT_EQ(drawn(), dashboardOnly);
    EXPECT_TRUE(bike->shift);
    input.releaseKey("right shift");
    tapTheWater();  // the next race starts with touch again
  }
}

TEST_F(PlayerSide, TheKeyTableNamesOnlyButtonsOfTheScene) {
  rideWith(game::steering::kButtons);
  for (const auto& k : content::driveKeys()) {
    SCOPED_TRACE(std::string(k.button));
    if (k.button.empty()) continue;  // the stunt keys belong to the stunts
    engine::GameObject* o = object(k.button);
    ASSERT_NE(o, nullptr);
    EXPECT_NE(o->getComponent<engine::UiButton>(), nullptr);
    ASSERT_NE(o->getComponent<engine::UiKeyShortcut>(), nullptr);
    EXPECT_EQ(o->getComponent<engine::UiKeyShortcut>()->keys.size(), k.keys.size());
  }
}

// The player's bindings, not the table's defaults, reach the race: a rebound key works
// its button and the key it replaced does not.
TEST_F(PlayerSide, ReboundKeysWorkTheirButtons) {
  engine::Bindings bindings;
  content::defineDriveBindings(bindings);
  bindings.bind("throttle", "i");
  bindings.bind("stunt", "j");
  bindings.bind("camera", "v");
  engine.services().provide<engine::Bindings>(&bindings);
  rideWith(game::steering::kButtons);
  auto* button = object("accelBtn")->getComponent<engine::UiButton>();
  for (const char* key : {"up", "w"}) {
    input.pressKey(key);
    frames(1);
    EXPECT_FALSE(button->pressed()) << key;
    input.releaseKey(key);
    frames(1);
  }
  input.pressKey("i");
  frames(1);
  EXPECT_TRUE(button->pressed());
  EXPECT_EQ(bike->accelFwd, 1.f);
  input.releaseKey("i");
  frames(1);
  ASSERT_TRUE(game::DoStunts::instance.get());
  EXPECT_EQ(game::DoStunts::instance.get()->stuntKeys,
            (std::vector<std::string>{"j", "gamepad x"}));
  engine.services().provide<engine::Bindings>(nullptr);
}

TEST_F(PlayerSide, CameraDashboardSoundAndSplashesAreWired) {
  rideWith(game::steering::kButtons);
  auto* camera = race->playerCamera->getComponent<game::BikeCamera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->target.get(), race->playerObject.get());
  EXPECT_EQ(camera->bikeScript.get(), bike);
  // Banks, rocks and ramps block the view; the craft and the water do not.
  const std::uint32_t mask = camera->lineOfSightMask;
  EXPECT_TRUE(mask >> object("Banks")->layer() & 1u);
  EXPECT_TRUE(mask >> engine.scene()->findWithTag(game::tag::kRamp)->layer() & 1u);
  EXPECT_FALSE(mask >> race->playerObject->layer() & 1u);
  EXPECT_FALSE(mask >> engine.scene()->findWithTag(game::tag::kWater)->layer() & 1u);
  // One drawing camera follows the craft.
  int mainCameras = 0;
  for (const auto& o : engine.scene()->objects())
    if (o->activeInHierarchy() && o->getComponent<engine::Camera>() && o->tag() == "MainCamera")
      ++mainCameras;
  EXPECT_EQ(mainCameras, 1);

  EXPECT_TRUE(camera->BikeUI.speedText && camera->BikeUI.GearText &&
              camera->BikeUI.tachometerNeedle && camera->BikeUI.barShiftGUI);
  ASSERT_TRUE(race->waterSound);
  EXPECT_TRUE(race->waterSound->clip());
  ASSERT_TRUE(race->playerSplashes);
  EXPECT_NE(race->playerSplashes->getComponent<engine::ParticleEmitter>(), nullptr);
  EXPECT_GE(race->opponentSplashes.size(), 12u);
  EXPECT_TRUE(race->opponentSplashes.front()->activeSelf());  // the only rider's slot, at GO
  EXPECT_NE(object("Caustics Projector"), nullptr);
}

// On flat water: the craft set down at rest bobs on a swell, and whether the rider's
// standstill clip still plays then (no waypoint counts while it does) is down to the bob.
TEST_F(PlayerSide, ACrashedCraftReachesNoWaypoints) {
  content::FlatWater flat;
  engine.services().provide<content::FlatWater>(&flat);
  rideWith(game::steering::kButtons);
  auto* tracker = race->playerObject->getComponent<game::BikeAutoMove>();
  ASSERT_NE(tracker, nullptr);
  EXPECT_EQ(tracker->bikeScript.get(), bike);
  bike->playStunts();  // the rider is thrown off
  frames(2);
  ASSERT_TRUE(bike->crash);
  const int before = tracker->cur_wp;
  engine::GameObject* waypoints = tracker->waypoint_parent.get();
  const int count = waypoints->transform().childCount();
  const auto ahead = waypoints->transform().child((before + 4) % count).position();
  race->playerObject->transform().setPosition(ahead);
  frames(3);
  EXPECT_EQ(tracker->cur_wp, before);
  run(6.f);  // the rider is back on
  ASSERT_FALSE(bike->crash);
  // And rides off: standing at rest counts no waypoints either, whether the crash left
  // the craft still or drifting.
  bike->BikeAccelForward(1.f);
  frames(30);
  race->playerObject->transform().setPosition(ahead);
  frames(3);
  EXPECT_NE(tracker->cur_wp, before);
}

}  // namespace
}  // namespace scenario
