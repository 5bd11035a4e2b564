/*
 * Builds the store scene in two halves that share one turntable: a page run by BikeSelection and a
 * showroom panel run by StoreController. The 3D models come first, because both components are
 * handed the renderers they repaint. Buttons carry the name of a step that is called on their
 * component, and the tables below tie those names to the component's fields. Clicks on the open
 * and close buttons swap the halves by switching objects on and off. The calls that make the
 * interface grow come last, since they walk the objects that exist by then.
 */
#include "content/scenes/craft_garage_scene.h"

#include <array>
#include <string>

#include "content/files/game_texts.h"
#include "content/prefabs/look_textures.h"
#include "content/prefabs/showroom.h"
#include "content/procedural/colour.h"
#include "content/procedural/paints.h"
#include "content/scenes/garage_links.h"
#include "content/scenes/garage_ui.h"
#include "content/scenes/menu_audio.h"
#include "content/scenes/ui_parts.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/store/save_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/craft/touch_camera.h"
#include "game/garage/bike_selection.h"
#include "game/garage/garage_values.h"
#include "game/garage/store_controller.h"
#include "game/state/keys.h"

namespace content {
namespace {

using engine::Vec2;
using game::BikeSelection;
using garage_ui::kGold;
using garage_ui::kPale;
using garage_ui::kWhite;
using Align = engine::TextAlignment;
using Row = garage_ui::StatRow<BikeSelection>;

// Each row gives a text key, the object names of the bars and buttons, and the BikeSelection
// members that receive the objects made for them. The inner braces hold the watch step, the buy
// step, the video count's name and the price's name, in that order. The two steps are called by
// name on the garage, so their spelling, odd or not, must match what the component answers to. The
// stats box and the upgrade panel are both built from this table.
const std::array<Row, 4> kStats{{
    {"garage.stat.nitro",
     "nitroBarFront",
     "nitroBarBack",
     "nitroUpgradFront",
     "nitroUpgradeBack",
     {"watchVideoNitro", "purchaseNitro", "nitroVideoText", "nitroPriceText"},
     &BikeSelection::nitroBarFront,
     &BikeSelection::nitroBarBack,
     &BikeSelection::nitroUpgradFront,
     &BikeSelection::nitroUpgradeBack,
     &BikeSelection::nitroVideoText,
     &BikeSelection::nitroPriceText},
    {"garage.stat.speed",
     "speedBarFront",
     "speedBarBack",
     "speedUpgradFront",
     "speedUpgradeBack",
     {"watchVideoSpeed", "purchaseSpeed", "speedVideoText", "speedPriceText"},
     &BikeSelection::speedBarFront,
     &BikeSelection::speedBarBack,
     &BikeSelection::speedUpgradFront,
     &BikeSelection::speedUpgradeBack,
     &BikeSelection::speedVideoText,
     &BikeSelection::speedPriceText},
    {"garage.stat.handling",
     "handlingBarFront",
     "handlingBarBack",
     "handlingUpgradFront",
     "handlingUpgradeBack",
     {"watchVideoHandling", "purchaseHandling", "handlingVideoText", "handlingPriceText"},
     &BikeSelection::handlingBarFront,
     &BikeSelection::handlingBarBack,
     &BikeSelection::handlingUpgradFront,
     &BikeSelection::handlingUpgradeBack,
     &BikeSelection::handlingVideoText,
     &BikeSelection::handlingPriceText},
    {"garage.stat.braking",
     "brakingBarFront",
     "brakingBarBack",
     "brakingUpgradFront",
     "brakingUpgradeBack",
     {"watchVideoBraking", "purchaseBraking", "brakingVideoText", "brakingPriceText"},
     &BikeSelection::brakingBarFront,
     &BikeSelection::brakingBarBack,
     &BikeSelection::brakingUpgradFront,
     &BikeSelection::brakingUpgradeBack,
     &BikeSelection::brakingVideoText,
     &BikeSelection::brakingPriceText},
}};

// The five paints in the garage's order; the locked four with their pop-up's steps.
const std::array<garage_ui::LookChoice, 5> kPaints{{
    {"yellowText", "garage.paint.sunburst", false, {}},
    {"redText",
     "garage.paint.racing_red",
     true,
     {game::LookColour::red, "garage.paint.racing_red.locked", "watchVideoRed", "purcahseRed",
      2000}},
    {"grayText",
     "garage.paint.graphite",
     true,
     {game::LookColour::grey, "garage.paint.graphite.locked", "watchVideoGrey", "purcahseGrey",
      1500}},
    {"blueText",
     "garage.paint.deep_blue",
     true,
     {game::LookColour::blue, "garage.paint.deep_blue.locked", "watchVideoBlue", "purcahseBlue",
      2500}},
    {"blackText",
     "garage.paint.midnight",
     true,
     {game::LookColour::black, "garage.paint.midnight.locked", "watchVideoBlack", "purcahseBlack",
      3000}},
}};

// The five stat texts of the showroom, labelled.
struct ShowroomLine {
  const char* title;  // a text key
  const char* name;
  // The StoreController member that is pointed at the label made for this line.
  game::TextRef game::StoreController::*text;
};
constexpr ShowroomLine kShowroomLines[] = {
    {"garage.spec.power", "textBikePower", &game::StoreController::textBikePower},
    {"garage.spec.braking", "Brakingtext", &game::StoreController::Brakingtext},
    {"garage.spec.turning", "TurningText", &game::StoreController::TurningText},
    {"garage.spec.fuel_tank", "FuelTanktext", &game::StoreController::FuelTanktext},
    {"garage.spec.engine_oil", "EngineOiltext", &game::StoreController::EngineOiltext},
};

// From one swatch's middle to the next: swatches are 54 high, so 8 stays free between two of them.
constexpr float kSwatchStep = 62.f;

void buildLook(engine::Scene& scene) {
  auto& look = scene.system<engine::RenderSettings>();
  look.ambientColor = toVec4(hex(0x5A6A80));
  look.sunColor = toVec4(hex(0xFFF1DC));
  look.sunIntensity = 0.9f;
  look.fog = engine::RenderSettings::Fog::Off;
}

// The paint the garage opens in: the stored one, so a visit changes nothing by itself.
int storedPaint(engine::Scene& scene) {
  // Without a save store the garage opens in paint 0.
  const auto* store = scene.engine().services().get<engine::SaveStore>();
  return store ? game::garage::lookIndex(game::get(*store, game::keys::BikeCostume),
                                         game::garage::kPaintCount)
               : 0;
}

// Pins the heading to the parent's top left corner. What comes back is the parent, not the label.
engine::GameObject& title(engine::Scene& scene, engine::GameObject* parent, const char* textKey) {
  garage_ui::label(scene, "Title", parent, {0.f, 1.f}, {230.f, -44.f}, {420.f, 60.f},
                   gameText(textKey), 36, kWhite, true, Align::MiddleLeft);
  return *parent;
}

void buildPaints(engine::Scene& scene, BikeSelection& garage, engine::GameObject& page) {
  engine::GameObject& box =
      garage_ui::box(scene, "Paints", &page, {1.f, 0.5f}, {-170.f, 20.f}, {300.f, 380.f});
  garage_ui::label(scene, "Heading", &box, {0.5f, 1.f}, {0.f, -30.f}, {280.f, 34.f},
                   gameText("garage.paint"), 22, kGold, true);
  for (std::size_t i = 0; i < kPaints.size(); ++i) {
    // kPaints and craftPaints() are read with the same index, so both must keep the same order,
    // and craftPaints() needs an entry for each choice here.
    const CraftPaint& colours = craftPaints()[i];
    // Measured down from the box's top edge: the first swatch sits at -86, the fifth at -86 - 4 *
    // 62 = -334. Its lower edge is then at -361, inside the box's height of 380.
    const float y = -86.f - kSwatchStep * float(i);
    // The swatch hangs in the box but its pop-up hangs on the page, so the height is converted:
    // the box's middle is at 20 and its top 190 above, which puts the first pop-up at 210 - 86 =
    // 124, level with its swatch. At x -480 the pop-up, 310 wide, ends at -325, just left of the
    // box's edge at -320.
    garage_ui::lookButton(scene, garage, kPaints[i], &box, {150.f, y}, {268.f, 54.f},
                          toVec4(colours.base), toVec4(colours.stripe), &page, {1.f, 0.5f},
                          {-480.f, 20.f + 190.f + y});
  }
}

// Fills the garage's main page. The cash badge, the stats box and the paints each write pointers
// to their objects into `garage`, so the component must exist before this runs.
void buildPage(engine::Scene& scene, BikeSelection& garage, engine::GameObject& page) {
  title(scene, &page, "garage.craft.title");
  garage_ui::cashBadge(scene, garage, &page);
  garage_ui::statsBox(scene, garage, &page, gameText("garage.craft.stats"), kStats, "upgradesOpen",
                      {214.f, 20.f});
  buildPaints(scene, garage, page);

  struct Foot {
    const char* step;
    const char* text;  // a text key
    float x;
  };
  // Middles are 170 apart and the buttons 160 wide, which leaves gaps of 10. The first name of
  // each entry is both the object's name and the step called on the garage.
  for (const Foot& f :
       {Foot{"backBtn", "garage.back", 100.f}, Foot{"homeBtn", "garage.home", 270.f},
        Foot{"backMenuBtn", "garage.menu", 440.f}, Foot{"backLODBtn", "garage.tracks", 610.f}})
    garage_ui::stepButton(scene, f.step, &page, {0.f, 0.f}, {f.x, 50.f}, {160.f, 64.f},
                          gameText(f.text), garage);
  garage_ui::stepButton(scene, "nextBtn", &page, {1.f, 0.f}, {-130.f, 52.f}, {220.f, 72.f},
                        gameText("garage.race"), garage);
}

// The panels meet the title and the cash at 125 % of 1280 x 720; the foot's six buttons
// already nearly span the window's width.
constexpr garage_ui::PageGrowth kGrowth{1.25f, 1.08f};

// The previous arrow uses the same point with x mirrored, so the pair sits at -150 and 150.
constexpr Vec2 kPaintArrowAt{150.f, -215.f};  // from the middle of the window

// The scene's two crafts and the rider, gathered for the showroom panel, which wires their
// renderers and switches the crafts.
struct Models {
  engine::GameObject* garageCraft;
  ShowroomModel showroomCraft, showroomRider;
};

// Builds the panel, connects StoreController to the showroom's own craft and rider, and joins the
// two buttons that move between page and panel. It needs the page and the models finished, because
// the clicks hold on to those objects.
void buildShowroomPanel(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& page,
                        const Models& models) {
  engine::GameObject& panel = scene.createObject(kShowroomPanelName, &canvas);
  panel.addComponent<engine::UiRect>().stretch();
  auto& showroom = panel.addComponent<game::StoreController>();
  showroom.bikeText = paintTextures();
  showroom.bikerText = outfitTextures();
  showroom.bikeRend = models.showroomCraft.renderer;
  showroom.bikerRend = models.showroomRider.renderer;
  showroom.menu = menuPanelLinks();
  title(scene, &panel, "garage.showroom");
  engine::GameObject& box =
      garage_ui::box(scene, "Specs", &panel, {0.f, 0.5f}, {214.f, 20.f}, {360.f, 360.f});
  garage_ui::label(scene, "Heading", &box, {0.5f, 1.f}, {0.f, -30.f}, {320.f, 34.f},
                   gameText("garage.specs"), 22, kGold, true);
  // Rows start 90 below the box's top and step by 52, so the fifth lies at -298 in a box 360 high.
  float y = -90.f;
  for (const ShowroomLine& line : kShowroomLines) {
    garage_ui::label(scene, "Label", &box, {0.f, 1.f}, {110.f, y}, {190.f, 30.f},
                     gameText(line.title), 19, kPale, true, Align::MiddleLeft);
    // The label starts empty and its address goes into the member named by the row, which lets
    // StoreController write the figure later.
    showroom.*line.text =
        &garage_ui::label(scene, line.name, &box, {1.f, 1.f}, {-90.f, y}, {150.f, 30.f}, "", 22,
                          kWhite, true, Align::MiddleRight);
    y -= 52.f;
  }
  // Under the craft, between the specs and the race set-up button: beside the craft they
  // sat over the specs' figures.
  garage_ui::arrowButton(scene, "PrevBikeTex", &panel, kPaintArrowAt * Vec2(-1.f, 1.f), false,
                         showroom);
  garage_ui::arrowButton(scene, "nextBikeTex", &panel, kPaintArrowAt, true, showroom);
  garage_ui::stepButton(scene, "GotoModeSel", &panel, {1.f, 0.f}, {-170.f, 52.f}, {300.f, 72.f},
                        gameText("garage.race_setup"), showroom);

  // Opening swaps the page and the garage's craft for the panel and its craft with rider.
  engine::GameObject& open =
      garage_ui::plainButton(scene, kShowroomOpenName, &page, {1.f, 0.f}, {-380.f, 52.f},
                             {220.f, 64.f}, gameText("garage.showroom"))
          .gameObject();
  engine::GameObject& close =
      garage_ui::plainButton(scene, kShowroomCloseName, &panel, {0.f, 0.f}, {100.f, 50.f},
                             {160.f, 64.f}, gameText("garage.back"))
          .gameObject();
  // plainButton always adds a UiButton, so these pointers can be followed without a check.
  auto& openClick = open.getComponent<engine::UiButton>()->onClick;
  auto& closeClick = close.getComponent<engine::UiButton>()->onClick;
  // Each pair says whether the object shows while the showroom is open. Opening passes that value
  // and closing its opposite, so the page gets false on open and true on close. An object added to
  // only one of the two clicks would stay in the wrong state after a round trip. The rider is
  // built on the showroom craft's root and so has no entry of its own.
  for (auto [object, shownInShowroom] :
       {std::pair{&page, false}, std::pair{&panel, true}, std::pair{models.garageCraft, false},
        std::pair{models.showroomCraft.root, true}}) {
    openClick.add(*object, "setActive", shownInShowroom);
    closeClick.add(*object, "setActive", !shownInShowroom);
  }
  // The scene starts in the state the close button restores: page and garage craft shown, panel
  // and showroom craft hidden.
  panel.setActive(false);
  models.showroomCraft.root->setActive(false);
}

}  // namespace

// Puts the scene together from the models up to the interface. The order matters where one step
// uses another's result: stage before crafts, craft before rider, garage component before its
// page, and all panels before the growth calls at the end.
void buildCraftGarageScene(engine::Scene& scene) {
  buildLook(scene);
  buildMenuAudio(scene);
  const ShowroomStage stage = buildShowroomStage(scene, nullptr, {0.f, 0.f, 0.f}, 0.55f);
  // Read once and used twice, for the craft's first look and for the component's current paint, so
  // the two agree from the start.
  const int paint = storedPaint(scene);
  const ShowroomModel craft = buildShowroomCraft(scene, *stage.turntable, paint);
  // A second craft on the same turntable, in paint 0, belongs to the showroom. Having its own
  // renderer, it can be repainted there without touching the garage's craft.
  Models models{craft.root, buildShowroomCraft(scene, *stage.turntable, 0), {}};
  // Both crafts come from the same builder, so this one gets a name that tells them apart.
  models.showroomCraft.root->setName("ShowroomCraft");
  // The rider is seated on the showroom craft, which must therefore exist already.
  models.showroomRider = buildSeatedRider(scene, *models.showroomCraft.root, 0);
  auto& orbit = buildShowroomCamera(scene, nullptr, *stage.focus, {3.5f, 8.f, 4.3f});
  orbit.gameObject().setTag(std::string(engine::Camera::kMainTag));

  engine::GameObject& canvas = overlayCanvas(scene, "GarageCanvas");
  auto& garage = canvas.addComponent<BikeSelection>();
  garage.bikeText = paintTextures();
  garage.bikeRend = craft.renderer;
  // Must be the index the craft was built with, or the component would start on a paint other than
  // the one on show.
  garage.bikeTextNo = paint;
  garage.menu = craftGarageLinks(garage);

  engine::GameObject& page = scene.createObject(kGaragePageName, &canvas);
  page.addComponent<engine::UiRect>().stretch();
  buildPage(scene, garage, page);
  garage.bikeUpgrades = &garage_ui::upgradePanel(
      scene, garage, &canvas, "bikeUpgrades", gameText("garage.upgrades"), kStats, "upgradesClose");
  buildShowroomPanel(scene, canvas, page, models);
  garage_ui::dialogs(scene, garage, &canvas);
  garage.loading = &garage_ui::loadingCover(scene, &canvas);
  canvas.getComponent<engine::Canvas>()->scaleByElements = true;
  // Each call handles the direct children of what it is given. Page and showroom panel are
  // stretched and have no image of their own, so the call on the canvas passes over them and deals
  // with the upgrade panel, the dialogs and the loading cover. That is why all three calls are
  // needed and why no element is set up twice.
  garage_ui::growsWithUiScale(page, kGrowth);
  // The lookup is followed without a check: buildShowroomPanel has made a child of this name under
  // the canvas.
  garage_ui::growsWithUiScale(canvas.transform().find(kShowroomPanelName)->gameObject(), kGrowth);
  garage_ui::growsWithUiScale(canvas, kGrowth);
}

}  // namespace content
