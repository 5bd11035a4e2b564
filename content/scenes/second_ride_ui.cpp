#include "content/scenes/second_ride_ui.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/files/game_texts.h"
#include "content/procedural/colour.h"
#include "content/procedural/ride_dial.h"
#include "content/procedural/ui_skin.h"
#include "content/scenes/classic_texts.h"
#include "content/scenes/race_player.h"
#include "content/scenes/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_focus_on_show.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_key_shortcut.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/facts/object_names.h"
#include "game/second_race/second_race_flow.h"
#include "game/second_rider/player_movement.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec4;
constexpr engine::Vec2 kSkinNeedle{32.f, 128.f};  // the skin's needle picture, pixels
namespace text = classic_text;

const Vec4 kWhite{1.f};
const Vec4 kGold = toVec4(hex(kSkinGold));
const Vec4 kRed{1.f, 0.25f, 0.2f, 1.f};
const Vec4 kShade{0.04f, 0.08f, 0.16f, 0.55f};

engine::GameObject& stretched(engine::Scene& s, std::string name, engine::GameObject* parent) {
  engine::GameObject& o = s.createObject(std::move(name), parent);
  o.addComponent<engine::UiRect>().stretch();
  return o;
}

engine::UiText& label(engine::Scene& s, std::string name, engine::GameObject* parent, Vec2 anchor,
                      Vec2 offset, Vec2 size, std::string_view value, int fontSize,
                      const Vec4& colour = kWhite) {
  return caption(pinned(s, std::move(name), parent, anchor, offset, size), value, fontSize, colour,
                 true);
}

engine::UiImage& shade(engine::GameObject& o, const Vec4& colour = kShade) {
  auto& image = o.addComponent<engine::UiImage>();
  image.color = colour;
  image.catchesTouches = false;
  return image;
}

// A gamepad's way to each pedal: in the main race its triggers work the craft through the
// axes, which this craft does not read, so here they work the pedals as keys do.
std::vector<std::string> padKeysOf(std::string_view pedal) {
  if (pedal == game::object_name::kAccelerateButton) return {"gamepad right trigger"};
  if (pedal == game::object_name::kBrakeButton) return {"gamepad left trigger"};
  if (pedal == game::object_name::kHandBrakeButton) return {"gamepad x"};
  return {};
}

// A held pedal: its press and release are the controller's pair of steps, and the keys
// of the main race's action for the same button work it too (let go while paused).
engine::GameObject& pedal(engine::Scene& s, engine::GameObject& parent, const char* name,
                          Vec2 anchor, Vec2 offset, std::string_view caption,
                          game::player_movement& rider, const char* press, const char* release,
                          engine::GameObject& pausePanel) {
  engine::UiButton& b = captionedButton(s, name, &parent, anchor, offset, {170.f, 130.f}, caption);
  b.onPress.add(rider, press);
  b.onRelease.add(rider, release);
  b.focusable = false;
  std::vector<std::string> keys = padKeysOf(name);
  for (const DriveKey& k : driveKeys())
    if (k.button == name)
      for (std::string& key : boundKeys(s, k.action)) keys.push_back(std::move(key));
  b.gameObject().addComponent<engine::UiKeyShortcut>(keys).blockedBy.push_back(&pausePanel);
  return b.gameObject();
}

void buildPedals(engine::Scene& s, SecondRideUi& ui, game::player_movement& rider) {
  engine::GameObject& c = *ui.controls;
  ui.accelerator =
      &pedal(s, c, game::object_name::kAccelerateButton, {1.f, 0.f}, {-110.f, 90.f},
             gameText(text::kAccelerate), rider, "speed_up_enter", "speed_up_exit", *ui.pausePanel);
  ui.brake = &pedal(s, c, game::object_name::kBrakeButton, {0.f, 0.f}, {110.f, 90.f},
                    gameText(text::kBrake), rider, "apply_break", "release_break", *ui.pausePanel);
  ui.skid = &pedal(s, c, game::object_name::kHandBrakeButton, {0.f, 0.f}, {300.f, 90.f},
                   gameText(text::kSkid), rider, "apply_skid_break", "release_skid_break",
                   *ui.pausePanel);
}

// A picture painted on first need (nobody sees a headless race's dial), kept for the
// process as the skin's are.
engine::Sprite paintedSprite(std::shared_ptr<engine::Texture>& made, std::function<Image()> paint,
                             std::string name) {
  if (!made) {
    made = std::make_shared<engine::Texture>(std::move(paint), std::move(name));
    made->wrap = engine::Texture::Wrap::Clamp;
    made->filter = engine::Texture::Filter::Linear;
  }
  engine::Sprite sprite;
  sprite.texture = made->name();
  sprite.handle = made;
  return sprite;
}

engine::UiImage& picture(engine::GameObject& o, engine::Sprite sprite) {
  auto& image = o.addComponent<engine::UiImage>();
  image.sprite = std::move(sprite);
  image.catchesTouches = false;  // the dial never swallows a thumb
  return image;
}

constexpr float kDialSize = 200.f;  // canvas units, the face painted kRideDialPixels across
// The face's scale, where the needle points: the controller sets the needle's z to
// 330 - 1.5 x mytempSpeed, and mytempSpeed reads 1.5 x the speed, so each unit of speed
// turns it 2.25 degrees clockwise; 0 to 50 sweeps the top of the dial.
const RideDialScale kScale{};
// The needle's mount turns the skin's upright needle so that 330 degrees (standing still)
// points at the face's 0: the pointing direction is -(mount + needle) clockwise from up.
constexpr float kNeedleMount = -330.f - RideDialScale{}.zeroDegrees + 360.f;

// A lamp's picture over its socket on the face: the picture's glass (16 of its 64 pixels
// across the radius) fills the socket.
engine::GameObject& lampAt(engine::Scene& s, engine::GameObject& dial, const char* name, float x) {
  const float scale = kDialSize / float(kRideDialPixels);
  const float size = 64.f * kRideLampRadius / 16.f * scale;
  return pinned(s, name, &dial, {0.5f, 0.5f}, {x * kRideLampX * scale, -kRideLampY * scale},
                {size, size});
}

engine::GameObject& lamp(engine::Scene& s, engine::GameObject& dial, const char* name, float x,
                         std::shared_ptr<engine::Texture>& made, Rgba colour, const char* texture) {
  engine::GameObject& o = lampAt(s, dial, name, x);
  picture(o, paintedSprite(
                 made, [colour] { return rideLamp(colour, true); }, texture));
  o.setActive(false);
  return o;
}

// The dial at the foot of the screen, between the pedals: its needle turns on the face's
// hub (the controller sets its z angle), the brake lamp on the left and the throttle's on
// the right light with the pedals over their dark glasses.
void buildDial(engine::Scene& s, SecondRideUi& ui) {
  static std::shared_ptr<engine::Texture> face, brakeLit, throttleLit, brakeDark, throttleDark;
  engine::GameObject& dial =
      pinned(s, "speedDial", ui.controls, {0.5f, 0.f}, {0.f, 6.f}, {kDialSize, kDialSize});
  picture(dial, paintedSprite(
                    face, [] { return rideSpeedDial(kScale); }, "Ride speed dial"));
  growsWithUiScale(dial);
  const Rgba red = hex(0xFF3B30), green = hex(0x3DF56B);
  // The unlit glasses, always there, so a lamp reads as a lamp when it is off too.
  for (const auto& [name, x, made, colour] :
       {std::tuple{"brakeLamp", -1.f, &brakeDark, red},
        std::tuple{"throttleLamp", 1.f, &throttleDark, green}}) {
    picture(lampAt(s, dial, name, x),
            paintedSprite(
                *made, [colour] { return rideLamp(colour, false); }, std::string(name) + " dark"));
  }
  ui.brakeLight = &lamp(s, dial, "breaklightImg", -1.f, brakeLit, red, "Brake lamp");
  ui.acceleratorLight = &lamp(s, dial, "AcclightImg", 1.f, throttleLit, green, "Throttle lamp");
  engine::GameObject& mount = pinned(s, "needleMount", &dial, {0.5f, 0.5f}, {0.f, 0.f}, {1.f, 1.f});
  mount.transform().setLocalEulerAngles({0.f, 0.f, kNeedleMount});
  const float scale = kDialSize / float(kRideDialPixels);
  ui.needle = &pinned(s, "needle", &mount, {0.5f, 0.5f}, {0.f, 0.f}, kSkinNeedle * scale);
  ui.needle->getComponent<engine::UiRect>()->pivot = {kNeedlePivotX / kSkinNeedle.x,
                                                      1.f - kNeedlePivotY / kSkinNeedle.y};
  skinPicture(*ui.needle, UiImage::RevNeedle);
  ui.needle->getComponent<engine::UiImage>()->catchesTouches = false;
}

engine::UiText& figure(engine::Scene& s, engine::GameObject& parent, const char* panelName,
                       const char* titleKey, const char* name, float x) {
  engine::GameObject& box = pinned(s, panelName, &parent, {0.f, 1.f}, {x, -70.f}, {130.f, 96.f});
  shade(box);
  growsWithUiScale(box);
  label(s, "Title", &box, {0.5f, 1.f}, {0.f, -6.f}, {120.f, 26.f}, gameText(titleKey), 20, kGold);
  return label(s, name, &box, {0.5f, 0.f}, {0.f, 6.f}, {120.f, 56.f}, "", 44);
}

// The turn signs stand 330 out from the middle and are 220 wide: this far they still
// keep a margin from the window's edges.
constexpr float kSignsGrowUpTo = (640.f - 10.f) / (330.f + 110.f);

void buildLevelHud(engine::Scene& s, SecondRideUi& ui) {
  engine::GameObject& c = *ui.controls;
  ui.lapText = &figure(s, c, "lapPanel", text::kLap, "currentLapText", 90.f);
  ui.gridPlace = &figure(s, c, "gridPanel", text::kGrid, "playerPos", 230.f);
  ui.raceNumber = &figure(s, c, "racePanel", text::kRace, "raceNum", 370.f);
  ui.wrongWay = &label(s, "wrongWay", &c, {0.5f, 0.7f}, {0.f, 0.f}, {560.f, 90.f},
                       gameText(text::kWrongWay), 64, kRed)
                     .gameObject();
  growsWithUiScale(*ui.wrongWay, fitsWindowUpTo({560.f, 90.f}));
  ui.wrongWay->setActive(false);
  struct Sign {
    const char* name;
    const char* caption;  // a text key
    float x;
  };
  // Left turns on the left of the screen, right turns on the right.
  const Sign signs[6] = {{"left_turn_45", text::kTurnLeft45, -330.f},
                         {"right_turn_45", text::kTurnRight45, 330.f},
                         {"left_turn_90", text::kTurnLeft90, -330.f},
                         {"right_turn_90", text::kTurnRight90, 330.f},
                         {"left_turn_180", text::kTurnLeft180, -330.f},
                         {"right_turn_180", text::kTurnRight180, 330.f}};
  for (int i = 0; i < 6; ++i) {
    engine::GameObject& sign =
        pinned(s, signs[i].name, &c, {0.5f, 0.58f}, {signs[i].x, 0.f}, {220.f, 70.f});
    shade(sign);
    growsWithUiScale(sign, kSignsGrowUpTo);
    label(s, "Text", &sign, {0.5f, 0.5f}, {0.f, 0.f}, {210.f, 64.f}, gameText(signs[i].caption), 40,
          kGold);
    sign.setActive(false);
    ui.turns[i] = &sign;
  }
}

// Top right, left of the pause button; the kit's place picture takes the top left, drawn
// over the spot laid out here so that it scales with the rest of the screen.
void buildClassicHud(engine::Scene& s, SecondRideUi& ui) {
  engine::GameObject& box =
      pinned(s, "lapBoard", ui.controls, {1.f, 1.f}, {-170.f, -70.f}, {200.f, 96.f});
  shade(box);
  growsWithUiScale(box);
  engine::GameObject& place =
      pinned(s, "placePicture", ui.controls, {0.f, 1.f}, {24.f, -22.f}, {192.f, 96.f});
  growsWithUiScale(place);
  ui.placeArea = place.getComponent<engine::UiRect>();
  label(s, "Title", &box, {0.5f, 1.f}, {0.f, -6.f}, {180.f, 26.f}, gameText(text::kLap), 20, kGold);
  ui.lapBoard = &label(s, "lapDisplay", &box, {0.5f, 0.f}, {0.f, 6.f}, {190.f, 56.f}, "", 44);
}

engine::GameObject& panelOf(engine::Scene& s, SecondRideUi& ui, const char* name,
                            std::string_view title) {
  engine::GameObject& cover = stretched(s, name, ui.canvas);
  cover.addComponent<engine::UiImage>().color = {0.f, 0.f, 0.f, 0.35f};  // keeps the fingers
  engine::GameObject& box = pinned(s, "box", &cover, {0.5f, 0.5f}, {0.f, 0.f}, {560.f, 340.f});
  skinPanel(s, box, 24.f);
  growsWithUiScale(box, fitsWindowUpTo({560.f, 340.f}));
  label(s, "Title", &box, {0.5f, 1.f}, {0.f, -50.f}, {500.f, 60.f}, title, 44, kGold);
  cover.setActive(false);
  return box;
}

// The panel's first button takes the focus when it opens, so Enter or A answers at once.
void panelButton(engine::Scene& s, engine::GameObject& box, const char* name, float x,
                 std::string_view caption, game::SecondRaceFlow& flow, const char* step,
                 bool opensFocused = false) {
  engine::UiButton& b =
      captionedButton(s, name, &box, {0.5f, 0.f}, {x, 70.f}, {220.f, 80.f}, caption);
  b.onClick.add(flow, step);
  if (opensFocused) b.gameObject().addComponent<engine::UiFocusOnShow>();
}

void buildPanels(engine::Scene& s, SecondRideUi& ui, game::SecondRaceFlow& flow) {
  engine::GameObject& pause = panelOf(s, ui, "pausePanel", gameText(text::kPaused));
  panelButton(s, pause, "resumeBtn", -125.f, gameText(text::kResume), flow, "resumeGame", true);
  panelButton(s, pause, "menuBtn", 125.f, gameText(text::kMenu), flow, "backToMenu");
  ui.pausePanel = &pause.transform().parent()->gameObject();

  engine::GameObject& finish = panelOf(s, ui, "finishPanel", gameText(text::kFinished));
  ui.finishPlace =
      &label(s, "finishPlace", &finish, {0.5f, 0.5f}, {0.f, 20.f}, {400.f, 90.f}, "", 80);
  panelButton(s, finish, "againBtn", -125.f, gameText(text::kAgain), flow, "raceAgain", true);
  panelButton(s, finish, "finishMenuBtn", 125.f, gameText(text::kMenu), flow, "backToMenu");
  ui.finishPanel = &finish.transform().parent()->gameObject();
}

}  // namespace

SecondRideUi buildSecondRideUi(engine::Scene& s, game::SecondRaceFlow& flow,
                               game::player_movement& rider, RideHud hud) {
  SecondRideUi ui;
  ui.canvas = &overlayCanvas(s, kRideCanvasName);
  // As the main race's HUD: the pedals in the bottom corners already span the window, so
  // the clusters between them grow by themselves with the player's UI scale.
  ui.canvas->getComponent<engine::Canvas>()->scaleByElements = true;
  ui.controls = &stretched(s, "control", ui.canvas);
  ui.countdown = &label(s, "countdownText", ui.canvas, {0.5f, 0.6f}, {0.f, 0.f}, {400.f, 180.f}, "",
                        150, kGold);
  growsWithUiScale(ui.countdown->gameObject(), fitsWindowUpTo({400.f, 180.f}));
  buildPanels(s, ui, flow);
  buildPedals(s, ui, rider);
  buildDial(s, ui);
  engine::UiButton& pause = captionedButton(s, "pauseBtn", ui.controls, {1.f, 1.f}, {-60.f, -60.f},
                                            {84.f, 84.f}, gameText(text::kPause));
  pause.onClick.add(flow, "pauseGame");
  pause.focusable = false;  // keys and gamepads pause with Escape or Start
  growsWithUiScale(pause.gameObject());
  if (hud == RideHud::kLevel) {
    buildLevelHud(s, ui);
  } else {
    buildClassicHud(s, ui);
  }

  flow.pauseKeys = boundKeys(s, kPauseAction);
  flow.countdownText = ui.countdown;
  for (const char* word : text::kCountdown) flow.countdownWords.push_back(gameText(word));
  flow.controls = ui.controls;
  flow.pausePanel = ui.pausePanel;
  flow.finishPanel = ui.finishPanel;
  flow.finishPlaceText = ui.finishPlace;
  for (const char* word : text::kPlaces) flow.placeWords.push_back(gameText(word));
  rider.needle = ui.needle;
  rider.AcclightImg = ui.acceleratorLight;
  rider.breaklightImg = ui.brakeLight;
  // No steer buttons here: the craft steers by tilt, and the player's steer keys tilt it.
  rider.steerLeftKeys = boundKeys(s, "steer_left");
  rider.steerRightKeys = boundKeys(s, "steer_right");
  return ui;
}

}  // namespace content
