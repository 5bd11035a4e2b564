#include "content/scenes/race_ui.h"

#include <memory>
#include <string>

#include "content/files/game_texts.h"
#include "content/procedural/race_signs.h"
#include "content/procedural/ui_skin.h"
#include "content/scenes/race_player.h"
#include "content/scenes/race_scene.h"
#include "content/scenes/render_helpers.h"
#include "content/scenes/ui_parts.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_focus_on_show.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_touch_only.h"
#include "game/facts/object_names.h"
#include "game/race/for_anim.h"
#include "game/race/game_controller.h"
#include "game/race/pause_keys_hint.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec4;
using Skin = content::UiImage;

constexpr Vec4 kWhite{1.f};
constexpr Vec4 kRed{0.95f, 0.2f, 0.15f, 1.f};
constexpr Vec4 kGold{1.f, 0.84f, 0.25f, 1.f};
constexpr float kResumeStep = 1.f;             // seconds per image of the resume countdown
constexpr Vec2 kMiniMapCorner{-304.f, -90.f};  // its top-right corner, from the screen's
constexpr float kMiniMapEdge = 3.f;
constexpr Vec4 kMiniMapEdgeColour{0.92f, 0.96f, 1.f, 0.9f};
constexpr float kHudLeft = 24.f;     // the name, place and laps column's left edge
constexpr float kNameWidth = 290.f;  // over the place and the laps panels
constexpr float kFigureTop = 60.f;   // the place and laps panels' top, below the screen's
constexpr float kFigureHeight = 84.f;
// The drive buttons, from their bottom corner: two rows of thumb pads in each bottom
// corner, the dials' strip (420 units, centred) between the inner pads even on the
// 1280 units of a 16:9 screen; the second row stays under the record and the pause button
// grown to 150 % on a phone's 644 units of height. The nitro bar stands at the right edge
// above the throttle, outside the pause button's column.
constexpr Vec2 kPedal{170.f, 170.f};
constexpr Vec2 kSmallPad{150.f, 110.f};
constexpr Vec2 kLeftSteerAt{30.f, 40.f};
constexpr Vec2 kRightSteerAt{226.f, 40.f};
constexpr Vec2 kHandBrakeAt{30.f, 226.f};
constexpr Vec2 kNitroAt{-30.f, 40.f};
constexpr Vec2 kBrakeAt{-226.f, 40.f};
constexpr Vec2 kThrottleAt{-30.f, 226.f};
constexpr Vec2 kBoostAt{-226.f, 226.f};
constexpr Vec2 kNitroBarAt{-10.f, 390.f};

// ---- building blocks -----------------------------------------------------------------------

engine::Sprite skinSprite(Skin which) {
  static std::shared_ptr<engine::Texture> made[kUiImageCount];
  auto& texture = made[int(which)];
  if (!texture)
    texture = paintedTexture([which] { return uiImage(which); }, std::string(uiImageName(which)));
  return toSprite(texture);
}

engine::Sprite countdownSprite(int step) {
  static std::shared_ptr<engine::Texture> made[kCountdownStepCount];
  auto& texture = made[step];
  if (!texture)
    texture = paintedTexture([step] { return countdownImage(step); },
                             "Countdown " + std::string(countdownText(step)));
  return toSprite(texture);
}

// The anchor is a fraction of the parent's rectangle, {0, 0} at bottom left and {1, 1} at top
// right. The offset is in canvas units from there with y upwards, so an element hung from the top
// takes a negative y.
engine::GameObject& element(engine::Scene& s, std::string name, engine::GameObject* parent,
                            Vec2 anchor, Vec2 offset, Vec2 size) {
  engine::GameObject& o = s.createObject(std::move(name), parent);
  o.addComponent<engine::UiRect>().pinTo(anchor, offset, size);
  return o;
}

// Takes its size from the parent, so a caption or fill made this way follows its button or frame
// without numbers of its own.
engine::GameObject& filled(engine::Scene& s, std::string name, engine::GameObject* parent) {
  engine::GameObject& o = s.createObject(std::move(name), parent);
  o.addComponent<engine::UiRect>().stretch();
  return o;
}

// The component is returned so callers can adjust it further: the nitro bar sets its fill, the
// mini-map edges turn touches off.
engine::UiImage& image(engine::GameObject& o, const engine::Sprite& sprite, Vec4 colour = kWhite) {
  auto& img = o.addComponent<engine::UiImage>();
  img.sprite = sprite;
  img.color = colour;
  return img;
}

engine::UiText& text(engine::GameObject& o, std::string_view value, int fontSize,
                     Vec4 colour = kWhite,
                     engine::TextAlignment align = engine::TextAlignment::MiddleCenter) {
  auto& t = o.addComponent<engine::UiText>();
  t.setText(value);
  t.fontSize = fontSize;
  t.color = colour;
  t.alignment = align;
  // A caption stretches over its whole button, so it must let touches through to the button
  // beneath.
  t.catchesTouches = false;
  return t;
}

// Returns the text component, not the object, which is why the RaceUi fields set from it are
// UiText pointers while those set from element are objects.
engine::UiText& label(engine::Scene& s, std::string name, engine::GameObject* parent, Vec2 anchor,
                      Vec2 offset, Vec2 size, std::string_view value, int fontSize,
                      Vec4 colour = kWhite) {
  return text(element(s, std::move(name), parent, anchor, offset, size), value, fontSize, colour);
}

// An empty caption adds no text child; the buttons that show their own picture use that. The
// caller either binds onClick on the result or keeps its gameObject for later binding.
engine::UiButton& button(engine::Scene& s, std::string name, engine::GameObject* parent,
                         Vec2 anchor, Vec2 offset, Vec2 size, std::string_view caption,
                         Skin look = Skin::ButtonNormal) {
  engine::GameObject& o = element(s, std::move(name), parent, anchor, offset, size);
  image(o, skinSprite(look));
  auto& b = o.addComponent<engine::UiButton>();
  if (!caption.empty()) text(filled(s, "Text", &o), caption, 28);
  return b;
}

engine::GameObject& panel(engine::Scene& s, std::string name, engine::GameObject* parent, Vec2 size,
                          std::string_view title) {
  engine::GameObject& o = element(s, std::move(name), parent, {0.5f, 0.5f}, {0.f, 0.f}, size);
  image(o, skinSprite(Skin::Panel));
  // On a phone at 150 % the start list and the complete panel ran off the top and bottom.
  growsWithUiScale(o, fitsEveryScreenUpTo(size));
  label(s, "Title", &o, {0.5f, 1.f}, {0.f, -44.f}, {size.x - 40.f, 56.f}, title, 40, kGold);
  o.setActive(false);
  return o;
}

// A row of panel buttons bound to race-flow steps, centred along the panel's foot.
struct StepButton {
  const char* name;
  const char* caption;
  const char* step;
  bool opensFocused = false;  // the panel's main button: the focus is there when it opens
};
void stepButtons(engine::Scene& s, engine::GameObject& panel, game::GameController& race,
                 std::initializer_list<StepButton> buttons, float y = 60.f) {
  const float width = 170.f, gap = 16.f;
  const float total = float(buttons.size()) * width + float(buttons.size() - 1) * gap;
  float x = -total * 0.5f + width * 0.5f;
  for (const StepButton& b : buttons) {
    engine::UiButton& made =
        button(s, b.name, &panel, {0.5f, 0.f}, {x, y}, {width, 64.f}, gameText(b.caption));
    made.onClick.add(race, b.step);
    if (b.opensFocused) made.gameObject().addComponent<engine::UiFocusOnShow>();
    x += width + gap;
  }
}

// ---- the parts of the UI
// -------------------------------------------------------------------------

// A figure under its small label ("POS" over "4/12"), on a panel of the skin; `x` is the
// panel's left edge.
engine::UiText& labelledFigure(engine::Scene& s, engine::GameObject& root, const char* panelName,
                               const char* caption, const char* figureName, float x, float width,
                               int fontSize) {
  engine::GameObject& box =
      element(s, panelName, &root, {0.f, 1.f}, {x, -kFigureTop}, {width, kFigureHeight});
  image(box, skinSprite(Skin::Panel)).catchesTouches = false;
  growsWithUiScale(box);
  auto& small = label(s, "Label", &box, {0.5f, 1.f}, {0.f, -9.f}, {width - 24.f, 22.f},
                      gameText(caption), 17, toVec4(kSkinRim));
  small.font = "bold";
  return label(s, figureName, &box, {0.5f, 0.f}, {0.f, 6.f}, {width - 16.f, 48.f}, "", fontSize);
}

void buildHud(engine::Scene& s, engine::GameObject& root, RaceUi& ui) {
  // Each cluster grows from its corner with the UI scale, as far as it can before it meets
  // the next: the name, place, laps and record column and the pause button to 150 %, the
  // timer not past 100 %: the name column and the map come up to its sides.
  engine::GameObject& timerPanel =
      element(s, "timerPanel", &root, {0.5f, 1.f}, {0.f, -46.f}, {240.f, 72.f});
  growsWithUiScale(timerPanel, 1.f);
  image(timerPanel, skinSprite(Skin::Panel));
  ui.timerText = &filled(s, "timerText", &timerPanel);
  text(*ui.timerText, "00:00", 40);
  // Under the place and the laps, in their column.
  ui.recordText =
      &element(s, "recordText", &root, {0.f, 1.f}, {kHudLeft, -150.f}, {kNameWidth, 40.f});
  growsWithUiScale(*ui.recordText);
  text(*ui.recordText, "", 28, kGold, engine::TextAlignment::MiddleLeft);
  // The rider's name over the place and the laps, as wide as both: a long name ends in
  // "…" there rather than run into the timer or onto the place.
  ui.playerName1 =
      &text(element(s, "playerName1", &root, {0.f, 1.f}, {kHudLeft, -14.f}, {kNameWidth, 40.f}), "",
            28, kWhite, engine::TextAlignment::MiddleLeft);
  ui.playerName1->overflow = engine::TextOverflow::Ellipsis;
  growsWithUiScale(ui.playerName1->gameObject());
  ui.posShow = &labelledFigure(s, root, "posPanel", "race.pos", "posShow", kHudLeft, 150.f, 40);
  ui.lapsText =
      &labelledFigure(s, root, "lapPanel", "race.lap", "lapsText", kHudLeft + 160.f, 130.f, 34);
  ui.wrongWay = &element(s, "wrongWayObj", &root, {0.5f, 0.7f}, {0.f, 0.f}, {520.f, 90.f});
  text(*ui.wrongWay, gameText("race.wrong_way"), 64, kRed);
  ui.wrongWay->setActive(false);
  growsWithUiScale(*ui.wrongWay, fitsWindowUpTo({520.f, 90.f}));
  ui.stuntName =
      &label(s, "stuntName", &root, {0.5f, 0.78f}, {0.f, 0.f}, {640.f, 80.f}, "", 56, kGold);
  ui.stuntName->gameObject().setActive(false);
  growsWithUiScale(ui.stuntName->gameObject(), fitsWindowUpTo({640.f, 80.f}));
  ui.eliminatedName =
      &element(s, "EliminatedNameText", &root, {0.5f, 0.62f}, {0.f, 0.f}, {900.f, 80.f});
  text(filled(s, "Text", ui.eliminatedName), "", 52, kRed).overflow =
      engine::TextOverflow::Ellipsis;
  ui.eliminatedName->setActive(false);
  growsWithUiScale(*ui.eliminatedName, fitsWindowUpTo({900.f, 80.f}));
}

// Top right, under the record and left of the pause button, above the boost and left of
// the throttle: clear of every control from 1280x720 to a phone's 20:9, where the canvas
// is only 644 units high. The map camera draws into the frame (race_mini_map.h); the
// overlay draws only its edge.
void buildMiniMapFrame(engine::Scene& s, engine::GameObject& root, RaceUi& ui) {
  ui.miniMap = &element(s, "miniMap", &root, {1.f, 1.f}, kMiniMapCorner, kMiniMapSize);
  // The top and bottom strips are longer than the map by one thickness at each end, 176 + 2 * 3 =
  // 182, so they close the corners; the side strips are just the map's height of 132. Offsets of
  // half a thickness push each strip outwards.
  const float t = kMiniMapEdge, w = kMiniMapSize.x + 2.f * t, h = kMiniMapSize.y;
  const struct {
    const char* name;
    Vec2 anchor, offset, size;
  } edges[] = {{"edgeTop", {0.5f, 1.f}, {0.f, t * 0.5f}, {w, t}},
               {"edgeBottom", {0.5f, 0.f}, {0.f, -t * 0.5f}, {w, t}},
               {"edgeLeft", {0.f, 0.5f}, {-t * 0.5f, 0.f}, {t, h}},
               {"edgeRight", {1.f, 0.5f}, {t * 0.5f, 0.f}, {t, h}}};
  for (const auto& e : edges)
    image(element(s, e.name, ui.miniMap, e.anchor, e.offset, e.size), {}, kMiniMapEdgeColour)
        .catchesTouches = false;
}

void buildControls(engine::Scene& s, engine::GameObject& root, game::GameController& race,
                   RaceUi& ui) {
  ui.control = &filled(s, "control", &root);
  engine::UiButton& pause = button(s, "pauseBtn", ui.control, {1.f, 1.f}, {-60.f, -60.f},
                                   {84.f, 84.f}, "", Skin::PauseIcon);
  pause.onClick.add(race, "pauseBtnFtn");
  growsWithUiScale(pause.gameObject());
  // Keys and gamepads pause with Escape or Start; kept out of the focus, a gamepad's A
  // (which also brakes) never lands on it mid-race.
  pause.focusable = false;
  // The craft's own handlers are bound to these by the craft's wiring.
  ui.leftSteer = &button(s, game::object_name::kLeftButton, ui.control, {0.f, 0.f}, kLeftSteerAt,
                         kPedal, "", Skin::SteerLeft)
                      .gameObject();
  ui.rightSteer = &button(s, game::object_name::kRightButton, ui.control, {0.f, 0.f}, kRightSteerAt,
                          kPedal, "", Skin::SteerRight)
                       .gameObject();
  ui.accelBtn = &button(s, game::object_name::kAccelerateButton, ui.control, {1.f, 0.f},
                        kThrottleAt, {170.f, 150.f}, gameText("race.button.go"))
                     .gameObject();
  ui.brakeBtn = &button(s, game::object_name::kBrakeButton, ui.control, {1.f, 0.f}, kBrakeAt,
                        kPedal, "", Skin::BrakeButton)
                     .gameObject();
  ui.nitroBtn = &button(s, game::object_name::kNitroButton, ui.control, {1.f, 0.f}, kNitroAt,
                        kPedal, "", Skin::NitroButton)
                     .gameObject();
  ui.boostBtn = &button(s, game::object_name::kBoostButton, ui.control, {1.f, 0.f}, kBoostAt,
                        kSmallPad, gameText("race.button.boost"))
                     .gameObject();
  // Above the steering buttons, for the left thumb; alone there in tilt mode.
  ui.handBrakeBtn = &button(s, game::object_name::kHandBrakeButton, ui.control, {0.f, 0.f},
                            kHandBrakeAt, kSmallPad, gameText("race.button.hand_brake"))
                         .gameObject();
  // Driving by keys or a gamepad, the buttons' pictures only hide the water; their keys
  // (race_player.cpp) and a finger on them still work them, and a touch shows them again.
  for (engine::GameObject* o : {&pause.gameObject(), ui.leftSteer, ui.rightSteer, ui.accelBtn,
                                ui.brakeBtn, ui.nitroBtn, ui.boostBtn, ui.handBrakeBtn})
    o->addComponent<engine::UiTouchOnly>();
  engine::GameObject& frame =
      element(s, "nitroFrame", ui.control, {1.f, 0.f}, kNitroBarAt, {36.f, 220.f});
  image(frame, skinSprite(Skin::NitroBarFrame));
  ui.nitroBar = &filled(s, "nitroBar", &frame);
  auto& fill = image(*ui.nitroBar, skinSprite(Skin::NitroBarFill));
  fill.fillMethod = engine::FillMethod::Vertical;
  fill.setFillAmount(0.f);
  ui.control->setActive(false);  // the race flow shows it when the countdown ends
}

void buildCountdown(engine::Scene& s, engine::GameObject& root, RaceUi& ui) {
  // All the images share one place, so only one should be active at a time. ui.count has four
  // entries and is indexed unchecked, so kCountdownStepCount must not exceed four.
  for (int i = 0; i < kCountdownStepCount; ++i) {
    engine::GameObject& o = element(s, "Count " + std::string(countdownText(i)), &root,
                                    {0.5f, 0.55f}, {0.f, 0.f}, {320.f, 256.f});
    image(o, countdownSprite(i));
    o.setActive(false);
    ui.count[i] = &o;
  }
}

// "3", "2", "1", "GO" again after a pause: each grows in on real time and hands over to
// the next at its end; "GO" starts time.
void buildResumeCountdown(engine::Scene& s, engine::GameObject& root, RaceUi& ui) {
  // One clip serves every image. The scale goes from 1.6 to 1 in the first 0.3 seconds, and the
  // rest of the second leaves the number readable.
  auto clip =
      std::make_shared<engine::AnimationClip>("resumeCount", kResumeStep, engine::WrapMode::Once);
  clip->addScaleKey("", 0.f, engine::Vec3(1.6f));
  clip->addScaleKey("", 0.3f, engine::Vec3(1.f));
  // The event sits at the clip's very end, so the next image takes over only after a full
  // kResumeStep.
  clip->addEvent(kResumeStep, "callOther");
  game::ForAnim* previous = nullptr;
  for (int i = 0; i < kCountdownStepCount; ++i) {
    // Index 3 is "GO". Its name comes from ForAnim's own constant, so the two cannot drift apart.
    const std::string name = i == 3 ? game::ForAnim::kGoName : std::string(countdownText(i));
    engine::GameObject& o = element(s, name, &root, {0.5f, 0.55f}, {0.f, 0.f}, {320.f, 256.f});
    image(o, countdownSprite(i));
    auto& anim = o.addComponent<engine::Animation>();
    anim.addClip(clip);
    // Switching the object on is enough to start its animation, so the chain needs no separate
    // play call.
    anim.setPlayAutomatically(true);
    // Time stands still until "GO" restarts it, so an animation on game time would never reach its
    // closing event.
    anim.setUseRealTime(true);
    auto& link = o.addComponent<game::ForAnim>();
    // Each image is linked from the one before it, so creation order is playing order. The last
    // one gets no successor.
    if (previous) previous->nextGo = &o;
    previous = &link;
    o.setActive(false);
    // Only the first image is handed out; the others are reached through nextGo.
    if (i == 0) ui.countAtResume = &o;
  }
}

void buildPausePanel(engine::Scene& s, engine::GameObject& root, game::GameController& race,
                     RaceUi& ui) {
  ui.pausePanel = &panel(s, "pausePanel", &root, {760.f, 380.f}, gameText("pause.title"));
  // For a desktop player: the keys work the drive buttons (race_player.cpp).
  engine::UiText& hint =
      label(s, "keysHint", ui.pausePanel, {0.5f, 0.f}, {0.f, 26.f}, {700.f, 110.f}, "", 20);
  hint.overflow = engine::TextOverflow::Wrap;
  hint.gameObject().addComponent<game::PauseKeysHint>().actions = pauseHintActions();
  stepButtons(s, *ui.pausePanel, race,
              {{"resumeBtn", "pause.resume", "ResumeFtn", true},
               // The craft's reset is bound on where the craft is wired (race_scene.cpp).
               {kResetCraftButton, "pause.reset", "ResumeFtn"},
               {"restartBtn", "race.restart", "RestartFtn"},
               {"menuBtn", "race.menu", "MenuFtn"}},
              150.f);
}

// The complete panel's parts carry the names the results filler arranges them by.
void buildCompletePanel(engine::Scene& s, engine::GameObject& root, game::GameController& race,
                        RaceUi& ui) {
  engine::GameObject& p = panel(s, "compPanel", &root, {760.f, 520.f}, gameText("race.complete"));
  ui.compPanel = &p;
  ui.playerName2 = &label(s, "playerName2", &p, {0.5f, 1.f}, {0.f, -110.f}, {600.f, 48.f}, "", 32);
  ui.playerName2->overflow = engine::TextOverflow::Ellipsis;
  engine::GameObject& posShow =
      element(s, "compPosShow", &p, {0.5f, 1.f}, {0.f, -170.f}, {600.f, 56.f});
  ui.compPos =
      &label(s, "compPos", &posShow, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 56.f}, "", 44, kGold);
  engine::GameObject& record =
      element(s, "compRecordShow", &p, {0.5f, 1.f}, {0.f, -230.f}, {600.f, 48.f});
  ui.bestTime = &label(s, "bestTime", &record, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 48.f}, "", 32);
  engine::GameObject& message =
      element(s, "compMsgShow", &p, {0.5f, 1.f}, {0.f, -300.f}, {680.f, 90.f});
  label(s, "failMsgShow", &message, {0.5f, 0.5f}, {0.f, 0.f}, {680.f, 90.f}, "", 30);
  stepButtons(s, p, race,
              {{"compRestartBtn", "race.restart", "RestartFtn"},
               {"compMenuBtn", "race.menu", "MenuFtn"},
               {"continueBtn", "race.continue", "continueBtnFtn", true},
               {"rateUsBtn", "race.rate_us", "RateUsBtn"}});
}

void buildFailPanel(engine::Scene& s, engine::GameObject& root, game::GameController& race,
                    RaceUi& ui) {
  ui.failPanel = &panel(s, "failPanel", &root, {700.f, 420.f}, gameText("race.failed"));
  ui.failPos =
      &label(s, "failPos", ui.failPanel, {0.5f, 1.f}, {0.f, -130.f}, {600.f, 56.f}, "", 44, kRed);
  stepButtons(s, *ui.failPanel, race,
              {{"failRestartBtn", "race.restart", "RestartFtn", true},
               {"failMenuBtn", "race.menu", "MenuFtn"},
               {"failContinueBtn", "race.continue", "continueBtnFtn"}});
}

// The start list and standings: the panel only. Its rows, the champion banner and the
// start button are the standings' own (buildStandingsPanel), put in by the race scene
// once the race positions are there.
void buildStatPanel(engine::Scene& s, engine::GameObject& root, RaceUi& ui) {
  // Within a phone's 644 units of height.
  ui.statPanel = &panel(s, "statPanel", &root, {820.f, 620.f}, gameText("race.riders"));
}

}  // namespace

RaceUi buildRaceUi(engine::Scene& scene, game::GameController& race) {
  RaceUi ui;
  engine::GameObject& root = scene.createObject(kRaceCanvasName);
  auto& canvas = root.addComponent<engine::Canvas>();
  canvas.referenceResolution = {1280.f, 720.f};
  canvas.matchHeight = 0.5f;
  // The drive buttons in both bottom corners beside the dials already span 1280 x 720: the
  // HUD's clusters grow by themselves (UiPlayerScale), the thumbs' buttons keep their size.
  canvas.scaleByElements = true;
  canvas.focusOutline = skinFocusOutline();
  ui.canvas = &root;
  buildHud(scene, root, ui);
  buildMiniMapFrame(scene, root, ui);
  buildControls(scene, root, race, ui);
  buildCountdown(scene, root, ui);
  buildResumeCountdown(scene, root, ui);
  buildPausePanel(scene, root, race, ui);
  buildCompletePanel(scene, root, race, ui);
  buildFailPanel(scene, root, race, ui);
  buildStatPanel(scene, root, ui);
  return ui;
}

}  // namespace content
