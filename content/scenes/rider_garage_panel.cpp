/*
 * Builds the rider garage around one playerSelection component, which the page's buttons are bound
 * to and whose fields receive the showroom, textures and panels. The saved outfit index is read
 * once, then both dresses the showroom rider and becomes the component's starting choice. Two
 * tables drive the rest: the stat rows serve the page and the upgrade panel, and the outfit
 * choices are paired by index with the outfits' colours. The component has to exist before the
 * page, upgrade panel and dialogs, whose builders take it by reference.
 */
#include "content/scenes/rider_garage_panel.h"

#include <array>
#include <string>

#include "content/files/game_texts.h"
#include "content/prefabs/look_textures.h"
#include "content/prefabs/showroom.h"
#include "content/procedural/outfits.h"
#include "content/scenes/garage_links.h"
#include "content/scenes/garage_ui.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/store/save_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "game/garage/garage_values.h"
#include "game/garage/player_selection.h"
#include "game/state/keys.h"

namespace content {
namespace {

using game::playerSelection;
using garage_ui::kGold;
using garage_ui::kPale;
using garage_ui::kWhite;
using Align = engine::TextAlignment;
using Row = garage_ui::StatRow<playerSelection>;
using P = playerSelection;

// Entries are positional, and each row pairs object names with pointers to the playerSelection
// members of the same names, so a name and its member need changing together.
const std::array<Row, 3> kStats{{
    {"garage.stat.xp",
     "XpBarFront",
     "XpBarBack",
     "XpUpgradFront",
     "XpUpgradeBack",
     {"watchVideoXP", "purchaseXp", "XpVideoText", "XpPriceText"},
     &P::XpBarFront,
     &P::XpBarBack,
     &P::XpUpgradFront,
     &P::XpUpgradeBack,
     &P::XpVideoText,
     &P::XpPriceText},
    {"garage.stat.win",
     "winBarFront",
     "winBarBack",
     "winUpgradFront",
     "winUpgradeBack",
     {"watchVideoWin", "purchaseWin", "WinVideoText", "WinPriceText"},
     &P::winBarFront,
     &P::winBarBack,
     &P::winUpgradFront,
     &P::winUpgradeBack,
     &P::WinVideoText,
     &P::WinPriceText},
    {"garage.stat.skill",
     "skillBarFront",
     "skillBarBack",
     "skillUpgradFront",
     "skillUpgradeBack",
     {"watchVideoSkill", "purchaseSkill", "skillVideoText", "skillPriceText"},
     &P::skillBarFront,
     &P::skillBarBack,
     &P::skillUpgradFront,
     &P::skillUpgradeBack,
     &P::skillVideoText,
     &P::skillPriceText},
}};

// The ten outfits in the garage's order; the locked four with their pop-up's steps.
const std::array<garage_ui::LookChoice, 10> kOutfits{{
    {"gangster01Text",
     "garage.outfit.night",
     true,
     {game::LookColour::blue, "garage.outfit.night.locked", "watchVideogb", "purcahseGb", 2000}},
    {"yellow02Text", "garage.outfit.hornet", false, {}},
    {"lightblue03Text", "garage.outfit.sky", false, {}},
    {"grayblack04Text", "garage.outfit.slate", false, {}},
    {"gangster05Text", "garage.outfit.claret", false, {}},
    {"biker08Text",
     "garage.outfit.flame",
     true,
     {game::LookColour::grey, "garage.outfit.flame.locked", "watchVideogrey", "purcahseGrey",
      3000}},
    {"biker09Text", "garage.outfit.citrus", false, {}},
    {"biker10Text",
     "garage.outfit.lime",
     true,
     {game::LookColour::black, "garage.outfit.lime.locked", "watchVideoyg", "purcahseYg", 3000}},
    {"red11Text", "garage.outfit.scarlet", false, {}},
    {"biker12Text",
     "garage.outfit.emerald",
     true,
     {game::LookColour::red, "garage.outfit.emerald.locked", "watchVideoGreen", "purcahseGreen",
      2000}},
}};

constexpr engine::Vec2 kOutfitsAt{-200.f, 10.f};  // the outfit box's centre, from the right
// With its centre 200 units in from the right, a width of 350 puts the box between 375 and 25
// units from the panel's right edge.
constexpr engine::Vec2 kOutfitsSize{350.f, 440.f};

// Without a save store the first outfit is used; otherwise the saved number goes through lookIndex
// with the outfit count before it serves as an index.
int storedOutfit(engine::Scene& scene) {
  const auto* store = scene.engine().services().get<engine::SaveStore>();
  return store ? game::garage::lookIndex(game::get(*store, game::keys::BikerCostume),
                                         game::garage::kOutfitCount)
               : 0;
}

void buildOutfits(engine::Scene& scene, playerSelection& garage, engine::GameObject& panel) {
  engine::GameObject& box =
      garage_ui::box(scene, "Outfits", &panel, {1.f, 0.5f}, kOutfitsAt, kOutfitsSize);
  garage_ui::label(scene, "Heading", &box, {0.5f, 1.f}, {0.f, -30.f}, {320.f, 34.f},
                   gameText("garage.outfit"), 22, kGold, true);
  for (std::size_t i = 0; i < kOutfits.size(); ++i) {
    // Paired purely by position: riderOutfits() needs an entry for each choice in kOutfits, in the
    // same order, or a button would show another outfit's colours.
    const RiderOutfit& colours = riderOutfits()[i];
    // Even indices fill the left column and odd ones the right. At 158 wide, the buttons cover 13
    // to 171 and 179 to 337 of the box's 350 units, leaving 8 between them.
    const float x = i % 2 ? 258.f : 92.f;
    // Integer division gives two outfits the same row: index 5 is in row 2, at -84 - 140 = -224.
    // Rows are 70 apart for buttons 58 high, so 12 units stay free between them.
    const float y = -84.f - 70.f * float(i / 2);
    // The last position is relative to the panel, not the box: 165 left of the box's left edge,
    // and y taken down from its top edge. For the first row that is -200 - 175 - 165 = -540 and 10
    // + 220 - 84 = 146, so it stays level with its button.
    garage_ui::lookButton(
        scene, garage, kOutfits[i], &box, {x, y}, {158.f, 58.f}, toVec4(colours.suit),
        toVec4(colours.trim), &panel, {1.f, 0.5f},
        {kOutfitsAt.x - kOutfitsSize.x * 0.5f - 165.f, kOutfitsAt.y + kOutfitsSize.y * 0.5f + y});
  }
}

void buildPage(engine::Scene& scene, playerSelection& garage, engine::GameObject& panel) {
  garage_ui::label(scene, "Title", &panel, {0.f, 1.f}, {230.f, -44.f}, {420.f, 60.f},
                   gameText("garage.rider.title"), 36, kWhite, true, Align::MiddleLeft);
  garage_ui::cashBadge(scene, garage, &panel);
  garage_ui::statsBox(scene, garage, &panel, gameText("garage.rider.stats"), kStats, "openUpgrades",
                      {214.f, 40.f});
  buildOutfits(scene, garage, panel);
  garage_ui::stepButton(scene, "backBtn", &panel, {0.f, 0.f}, {100.f, 50.f}, {160.f, 64.f},
                        gameText("garage.back"), garage);
  garage_ui::stepButton(scene, "nextBtn", &panel, {1.f, 0.f}, {-130.f, 52.f}, {220.f, 72.f},
                        gameText("garage.next"), garage);
}

// The showroom with the rider, hidden until the panel is on view (playerSelection shows
// it then, and hides it with the panel, camera and all).
ShowroomModel buildRiderShowroom(engine::Scene& scene, engine::GameObject& garageObjs, int outfit) {
  engine::GameObject& root = scene.createObject(kRiderShowroomName, &garageObjs);
  const ShowroomStage stage =
      buildShowroomStage(scene, &root, {kRiderShowroomX, 0.f, kRiderShowroomZ}, 0.95f);
  const ShowroomModel rider = buildStandingRider(scene, *stage.turntable, outfit);
  buildShowroomCamera(scene, &root, *stage.focus, {2.6f, 6.f, 3.4f}, kRiderCameraDepth);
  // Stage, rider and camera all hang under the root, so this one switch hides them together. Left
  // active, the camera would draw over the menu's from the start.
  root.setActive(false);
  // The root stands in for the rider's own object because the whole showroom is shown and hidden
  // as one; the renderer is still the rider's.
  return {&root, rider.renderer};
}

}  // namespace

playerSelection& buildRiderGaragePanel(engine::Scene& scene, engine::GameObject& panel,
                                       engine::GameObject& garageObjs, engine::GameObject& canvas) {
  // A rect that the panel already has keeps its layout; only a panel without one is stretched.
  if (!panel.getComponent<engine::UiRect>()) panel.addComponent<engine::UiRect>().stretch();
  auto& garage = panel.addComponent<playerSelection>();
  const int outfit = storedOutfit(scene);
  const ShowroomModel showroom = buildRiderShowroom(scene, garageObjs, outfit);
  garage.biker = showroom.root;
  garage.bikerRend = showroom.renderer;
  garage.bikerText = outfitTextures();
  garage.bikerTextNo = outfit;
  garage.menu = menuPanelLinks();
  buildPage(scene, garage, panel);
  // Takes the same table as the page's stats box, so a change to a stat row reaches both.
  garage.bikerUpgrade =
      &garage_ui::upgradePanel(scene, garage, &panel, "bikerUpgrade",
                               gameText("garage.rider.upgrades"), kStats, "closeUpgrades");
  garage_ui::dialogs(scene, garage, &panel);
  // Parented to the canvas and not the panel, so hiding the panel does not hide the cover with it.
  garage.loading = &garage_ui::loadingCover(scene, &canvas);
  // The outfits' box meets the cash at 118 % of 1280 x 720, the next button at 125 %.
  garage_ui::growsWithUiScale(panel, {1.18f, 1.25f});
  return garage;
}

}  // namespace content
