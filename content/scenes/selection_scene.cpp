/*
 * Builds the race set-up screen: the turning craft and rider behind, then a canvas that carries
 * the controller, four choosers and the step buttons. Each chooser is a row of data that one
 * helper turns into objects, storing them in the controller's fields through pointers to members.
 * The controller is the shared state and has to exist before any chooser or button, as each is
 * handed it. All the steps are built at once; what is left active at the end is the first one, the
 * mode.
 */
#include "content/scenes/selection_scene.h"

#include <string>

#include "content/files/game_texts.h"
#include "content/prefabs/showroom.h"
#include "content/scenes/garage_ui.h"
#include "content/scenes/menu_audio.h"
#include "content/scenes/ui_parts.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/store/save_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "game/craft/touch_camera.h"
#include "game/frontend/sel_controller.h"
#include "game/garage/garage_values.h"
#include "game/state/keys.h"

namespace content {
namespace {

using game::selController;
using garage_ui::kGold;
using garage_ui::kPale;
using garage_ui::kWhite;
using Align = engine::TextAlignment;
using ObjectRef = selController::ObjectRef;
using TextRef = selController::TextRef;

// One chooser: a heading, the minus arrow, the value and the plus arrow.
struct Chooser {
  // The rows are filled by position and these strings share one type, so two swapped entries still
  // compile.
  const char* panel;
  const char* title;  // a text key
  const char* minusStep;
  const char* plusStep;
  const char* textName;
  // Pointers to members, so `set.*c.minus = ...` fills whichever controller field the row names.
  // Two rows naming the same field would leave only the later object in it.
  ObjectRef selController::*panelField;
  ObjectRef selController::*minus;
  ObjectRef selController::*plus;
  TextRef selController::*text;
  // Height from the panel's centre, up being positive. The heading goes 32 above it and the arrows
  // and value 12 below: 110 gives 142 and 98.
  float y;
  bool minusShown;  // at the value the controller starts with
};

// Stands apart from the table below because it is the one chooser built active, and the hint hangs
// on its panel.
constexpr Chooser kMode{"modePanel",
                        "setup.mode",
                        "modeMinus",
                        "modePlus",
                        "modeText",
                        &selController::modePanel,
                        &selController::mode_minus,
                        &selController::mode_plus,
                        &selController::modeText,
                        40.f,
                        true};
// The rows are 110 apart. The first one's 64-unit arrows, centred at 98, reach down to 66, and the
// next heading, centred at 32 and 28 high, reaches up to 46, so the spacing has about 20 to spare.
constexpr Chooser kAfterMode[] = {
    {"LapsPanel", "setup.laps", "lapsMinus", "lapsPlus", "lapsText", &selController::LapsPanel,
     &selController::laps_minus, &selController::laps_plus, &selController::lapsText, 110.f, false},
    {"diffPanel", "setup.difficulty", "difficultyMinus", "difficultyPlus", "difficultyText",
     &selController::diffPanel, &selController::diff_minus, &selController::diff_plus,
     &selController::difficultyText, 0.f, false},
    {"OppPanel", "setup.opponents", "OppMinus", "OppPlus", "oppText", &selController::OppPanel,
     &selController::opp_minus, &selController::opp_plus, &selController::oppText, -110.f, true},
};

// Parents everything to one stretched panel, so a single setActive on the panel shows or hides the
// whole chooser.
void chooser(engine::Scene& scene, selController& set, engine::GameObject& box, const Chooser& c,
             bool shown) {
  engine::GameObject& panel = scene.createObject(c.panel, &box);
  panel.addComponent<engine::UiRect>().stretch();
  const float y = c.y;
  garage_ui::label(scene, "Title", &panel, {0.5f, 0.5f}, {0.f, y + 32.f}, {400.f, 28.f},
                   gameText(c.title), 20, kGold, true);
  engine::GameObject& minus =
      garage_ui::arrowButton(scene, c.minusStep, &panel, {-210.f, y - 12.f}, false, set, 64.f)
          .gameObject();
  engine::GameObject& plus =
      garage_ui::arrowButton(scene, c.plusStep, &panel, {210.f, y - 12.f}, true, set, 64.f)
          .gameObject();
  // Made with an empty text: the value is not known here, so the controller gets the label to
  // write into.
  set.*c.text = &garage_ui::label(scene, c.textName, &panel, {0.5f, 0.5f}, {0.f, y - 12.f},
                                  {320.f, 50.f}, "", 32, kWhite, true);
  // Only the minus arrow has a starting state in the table; the plus arrow stays as arrowButton
  // made it.
  minus.setActive(c.minusShown);
  set.*c.minus = &minus;
  set.*c.plus = &plus;
  set.*c.panelField = &panel;
  panel.setActive(shown);
}

// The craft in the stored paint with the rider in the stored outfit, turning.
void buildBackdrop(engine::Scene& scene) {
  // Without a save store both looks fall back to number 0, so the backdrop can still be built.
  const auto* store = scene.engine().services().get<engine::SaveStore>();
  const int paint = store ? game::get(*store, game::keys::BikeCostume) : 0;
  const int outfit = store ? game::get(*store, game::keys::BikerCostume) : 0;
  const ShowroomStage stage = buildShowroomStage(scene, nullptr, {0.f, 0.f, 0.f}, 0.7f);
  const ShowroomModel craft = buildShowroomCraft(
      scene, *stage.turntable, game::garage::lookIndex(paint, game::garage::kPaintCount));
  // The rider is built on the craft's root, so the craft has to be made first, and the rider turns
  // with it on the turntable.
  buildSeatedRider(scene, *craft.root, game::garage::lookIndex(outfit, game::garage::kOutfitCount));
  auto& orbit = buildShowroomCamera(scene, nullptr, *stage.focus, {5.f, 9.f, 7.f});
  orbit.gameObject().setTag(std::string(engine::Camera::kMainTag));
}

}  // namespace

void buildSelectionScene(engine::Scene& scene) {
  buildMenuAudio(scene);
  buildBackdrop(scene);
  engine::GameObject& canvas = overlayCanvas(scene, "SelectionCanvas");
  auto& set = canvas.addComponent<selController>();
  garage_ui::label(scene, "Title", &canvas, {0.f, 1.f}, {230.f, -44.f}, {420.f, 60.f},
                   gameText("garage.race_setup"), 36, kWhite, true, Align::MiddleLeft);
  engine::GameObject& box =
      garage_ui::box(scene, "Choices", &canvas, {0.5f, 0.5f}, {0.f, -10.f}, {620.f, 400.f});
  chooser(scene, set, box, kMode, true);
  // Needs the mode chooser built first, since that call fills set.modePanel. As a child of that
  // panel the hint goes away with it.
  garage_ui::label(scene, "Hint", set.modePanel.get(), {0.5f, 0.5f}, {0.f, -70.f}, {560.f, 60.f},
                   gameText("setup.hint"), 18, kPale);
  for (const Chooser& c : kAfterMode) chooser(scene, set, box, c, false);
  // Sits in the box, centred 56 above its bottom edge. The opponents' value is centred at -122 in
  // a box 400 high, 78 above the same edge, so the two would overlap if shown together.
  set.NextBtn = &garage_ui::stepButton(scene, "nextAfterMode", &box, {0.5f, 0.f}, {0.f, 56.f},
                                       {240.f, 66.f}, gameText("garage.next"), set)
                     .gameObject();
  set.BackBtn = &garage_ui::stepButton(scene, "backToMode", &canvas, {0.f, 0.f}, {100.f, 50.f},
                                       {160.f, 64.f}, gameText("garage.back"), set)
                     .gameObject();
  set.playBtn = &garage_ui::stepButton(scene, "LoadGamePlay", &canvas, {1.f, 0.f}, {-130.f, 52.f},
                                       {220.f, 72.f}, gameText("garage.race"), set)
                     .gameObject();
  // Matches the choosers after the mode, also built inactive: on the first step only the Next
  // button leads on.
  set.BackBtn->setActive(false);
  set.playBtn->setActive(false);
  // The choices' box meets the race button's row at 120 % of 1280 x 720.
  canvas.getComponent<engine::Canvas>()->scaleByElements = true;
  garage_ui::growsWithUiScale(canvas, {1.2f, 1.2f});
}

}  // namespace content
