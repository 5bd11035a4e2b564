/*
 * Wires the player's craft into a race scene: chase camera, dashboard, caustics, splashes and
 * drive controls, with one table of actions from which the key lookups here start. wirePlayerSide
 * builds the camera first, since the dashboard's parts and the drive buttons' handlers are
 * attached to it. The on-screen buttons get their handlers, then key shortcuts on the same
 * objects; stunt, reset, camera and pause have no button, so their keys go straight to the
 * component that uses them. An action's keys come from the Bindings service when it has them,
 * otherwise from the table.
 */
#include "content/scenes/race_player.h"

#include <string>

#include "content/prefabs/chase_camera.h"
#include "content/prefabs/craft_assets.h"
#include "content/prefabs/craft_tuning.h"
#include "content/prefabs/dashboard.h"
#include "content/prefabs/spray_look.h"
#include "content/prefabs/water_caustics.h"
#include "content/scenes/race_riders.h"
#include "content/scenes/race_track.h"
#include "content/scenes/race_ui.h"
#include "content/scenes/ui_parts.h"
#include "content/tracks/track_layout.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/bindings.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_key_shortcut.h"
#include "engine/ui/ui_text.h"
#include "game/craft/bike_camera.h"
#include "game/craft/bike_control.h"
#include "game/craft/do_stunts.h"
#include "game/facts/layers.h"
#include "game/facts/object_names.h"
#include "game/race/game_controller.h"
#include "game/tracking/pos_calculator.h"

namespace content {
namespace {

using engine::Vec3;
using engine::Vec4;

constexpr Vec3 kSplashTrail{0.f, 0.1f, -1.4f};  // off the stern, in the craft's frame
constexpr float kLandingVolume = 0.9f;

// Null both for a missing object and for one without a UiButton, so callers need a single test
// before adding handlers.
engine::UiButton* buttonOf(engine::GameObject* o) {
  return o ? o->getComponent<engine::UiButton>() : nullptr;
}

// A low, wide spray thrown back and up; its lifetime is the craft's to grow and shrink.
engine::ParticleEmitter& splashEmitter(engine::GameObject& o, float lifetime) {
  auto& e = o.addComponent<engine::ParticleEmitter>();
  e.startColor = Vec4(0.9f, 0.96f, 1.f, 0.8f);
  e.startLifetime = lifetime;
  e.emissionRate = 45.f;
  e.startSpeed = 4.f;
  e.startSize = 0.35f;
  e.gravity = 0.9f;
  // With -z astern, 0.6 back for each 1 up leans the spray about 31 degrees from the vertical.
  e.direction = glm::normalize(Vec3(0.f, 1.f, -0.6f));
  e.spread = 35.f;
  // At 45 particles a second, 200 are alive once the lifetime reaches about 4.4 s (200 / 45);
  // beyond that the cap, not the rate, limits the spray.
  e.maxParticles = 200;
  dressAsSpray(e);
  return e;
}

// The landing splash the craft plays through the race flow, and the splash trail behind
// it. The opponents' splashes ride on their own crafts (race_field.h).
void wireSplashes(engine::Scene& scene, game::GameController& race, const RaceRiders& riders) {
  engine::GameObject& sound = scene.createObject("waterSound", riders.player);
  auto& landing = sound.addComponent<engine::AudioSource>();
  landing.setClip(effectClip(Effect::Landing));
  landing.playWhenEnabled = false;
  landing.setVolume(kLandingVolume);
  race.waterSound = &landing;

  engine::GameObject& trail = scene.createObject("playerSplashes", riders.player);
  trail.transform().setLocalPosition(kSplashTrail);
  splashEmitter(trail, 0.f);
  trail.setActive(false);  // the craft shows it once it is moving
  race.playerSplashes = &trail;
}

// Every drive button goes through the chase camera's handlers, as a finger's press would;
// the lean clips and the nitro are the craft's own.
void wireDriveButtons(game::BikeCamera& camera, game::BikeControl& bike, const RaceUi& ui) {
  bike.leftSteer = ui.leftSteer;
  bike.rightSteer = ui.rightSteer;
  bike.brakeBtn = ui.brakeBtn;
  bike.nitroBtn = ui.nitroBtn;
  DriveButtons buttons;
  buttons.accelerate = buttonOf(ui.accelBtn);
  buttons.brake = buttonOf(ui.brakeBtn);
  buttons.handBrake = buttonOf(ui.handBrakeBtn);
  buttons.boost = buttonOf(ui.boostBtn);
  buttons.steerLeft = buttonOf(ui.leftSteer);
  buttons.steerRight = buttonOf(ui.rightSteer);
  bindDriveButtons(camera, buttons);
  // The steering buttons serve two listeners, the camera through bindDriveButtons and the craft
  // here, which hears both the press and the release. Handlers are given by name, so renaming one
  // in the craft means changing its string too.
  if (auto* left = buttonOf(ui.leftSteer)) {
    left->onPress.add(bike, "isLeftDown");
    left->onRelease.add(bike, "isLeftUp");
  }
  if (auto* right = buttonOf(ui.rightSteer)) {
    right->onPress.add(bike, "isRightDown");
    right->onRelease.add(bike, "isRightUp");
  }
  if (auto* nitro = buttonOf(ui.nitroBtn)) nitro->onPress.add(bike, "useNitro");
}

// The player's bindings when the app keeps them, else the table's own keys (tests).
std::vector<std::string> keysOf(const engine::Scene& scene, const DriveKey& k) {
  // Both tests matter: the service may be absent, or present without this action defined. Once the
  // action is there its own keys are returned and the table's defaults are not mixed in.
  if (const auto* bindings = scene.engine().services().get<engine::Bindings>())
    if (bindings->has(k.action)) return bindings->keys(k.action);
  return {k.keys.begin(), k.keys.end()};
}

// Pairs each button with its table row by object name, so a button whose name differs from the
// row's gets no key. The keys are copied as they stand when the scene is built.
void addKeyShortcuts(const engine::Scene& scene, const RaceUi& ui) {
  for (engine::GameObject* o : {ui.accelBtn, ui.brakeBtn, ui.handBrakeBtn, ui.boostBtn,
                                ui.leftSteer, ui.rightSteer, ui.nitroBtn}) {
    if (!o) continue;
    for (const DriveKey& k : driveKeys()) {
      if (k.button != o->name()) continue;
      // Paused, the arrows and Space work the pause panel's buttons instead.
      o->addComponent<engine::UiKeyShortcut>(keysOf(scene, k)).blockedBy.push_back(ui.pausePanel);
    }
  }
}

}  // namespace

// The table is searched first, so an action without a row gives an empty list even if the bindings
// define it.
std::vector<std::string> boundKeys(const engine::Scene& scene, std::string_view action) {
  for (const DriveKey& k : driveKeys())
    if (k.action == action) return keysOf(scene, k);
  return {};
}

// Built on the first call and kept for the whole process, so references to it stay valid. The rows
// hold string views, so their text must live as long: literals or constants, not temporary
// strings.
const std::vector<DriveKey>& driveKeys() {
  static const std::vector<DriveKey> table = {
      {"throttle", game::object_name::kAccelerateButton, {"up", "w"}},
      {"brake", game::object_name::kBrakeButton, {"down", "s"}},
      {"steer_left", game::object_name::kLeftButton, {"left", "a"}},
      {"steer_right", game::object_name::kRightButton, {"right", "d"}},
      {"hand_brake", game::object_name::kHandBrakeButton, {"space"}},
      {"boost", game::object_name::kBoostButton, {"left shift", "right shift"}},
      {"nitro", game::object_name::kNitroButton, {"n"}},
      {kStuntAction, "", {"f", "gamepad x"}},
      {kResetAction, "", {"g"}},
      {kCameraAction, "", {"c"}},
      {kRecoverAction, "", {"t", "gamepad y"}},
      {kPauseAction, "", {"p"}},
  };
  return table;
}

// Leaves out reset and camera. The names must match the table's actions exactly, since boundKeys
// gives no keys for a name it does not find.
const std::vector<std::string>& pauseHintActions() {
  static const std::vector<std::string> actions = {"throttle",
                                                   "brake",
                                                   "steer_left",
                                                   "steer_right",
                                                   "hand_brake",
                                                   "boost",
                                                   "nitro",
                                                   std::string(kStuntAction),
                                                   std::string(kRecoverAction),
                                                   std::string(kPauseAction)};
  return actions;
}

void defineDriveBindings(engine::Bindings& bindings) {
  for (const DriveKey& k : driveKeys()) bindings.define(k.action, {k.keys.begin(), k.keys.end()});
}

// Must run after wireRaceFlow, which copies the still null riders.playerCamera into the race; run
// the other way round, it would wipe the camera set here.
void wirePlayerSide(engine::Scene& scene, const TrackLayout& layout, game::GameController& race,
                    const RaceUi& ui, const RaceRiders& riders) {
  // Without a craft nothing is wired at all, not even the caustics, as the camera, splashes and
  // buttons all need it.
  if (!riders.player || !riders.bike) return;
  const ChaseCameraTuning tuning = loadCraftTuning().chaseCamera;
  ChaseCameraOptions view;
  view.lineOfSightMask = game::kLineOfSightMask;
  view.height = tuning.height;
  view.angle = tuning.Angle;
  view.smooth = tuning.smooth;
  view.lensOffset = tuning.lensOffset;
  const ChaseCamera chase =
      buildChaseCamera(scene, *riders.player, riders.bike->bikeSetting.bikerMan.get(), view);
  race.playerCamera = chase.root;
  chase.view->cullingMask = game::kRidingViewLayers;
  if (ui.control) {
    const Dashboard dash = buildDashboard(scene, *ui.control);
    chase.bikeCamera->BikeUI = dash.parts;
    // Between the drive buttons' corners, where the dials already meet them: smaller, but
    // never larger.
    growsWithUiScale(*dash.root, 1.f);
  }
  buildCausticsProjector(scene, causticsArea(layout));
  wireSplashes(scene, race, riders);
  wireDriveButtons(*chase.bikeCamera, *riders.bike, ui);
  addKeyShortcuts(scene, ui);
  // Recover is not handed out here: wireLapTracker gives its keys to the craft's recovery through
  // boundKeys.
  for (const DriveKey& k : driveKeys()) {
    if (k.action == kResetAction) chase.bikeCamera->resetKeys = keysOf(scene, k);
    if (k.action == kCameraAction) chase.bikeCamera->cameraKeys = keysOf(scene, k);
    if (k.action == kPauseAction) race.pauseKeys = keysOf(scene, k);
  }
  if (game::DoStunts* stunts = riders.stunts) {
    for (const DriveKey& k : driveKeys())
      if (k.action == kStuntAction) stunts->stuntKeys = keysOf(scene, k);
    stunts->stuntLabel = ui.stuntName;
  }
}

}  // namespace content
