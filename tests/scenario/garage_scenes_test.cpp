// The garages' scenes as the game registers them, headless: the craft garage "store" with
// its showroom, the set-up screen "Selection" and the rider garage panel (on its own scene
// and on a bare one with no menu round it). Buttons are named after the steps they call,
// every field is wired, and a player's path through them stores what it should.
#include <set>
#include <string>
#include <vector>

#include "content/prefabs/look_textures.h"
#include "content/procedural/showroom_stage.h"
#include "content/scenes/craft_garage_scene.h"
#include "content/scenes/rider_garage_panel.h"
#include "content/scenes/rider_garage_preview.h"
#include "content/scenes/ui_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_button.h"
#include "game/craft/touch_camera.h"
#include "game/frontend/game_music_setter.h"
#include "game/frontend/sel_controller.h"
#include "game/garage/bike_selection.h"
#include "game/garage/player_selection.h"
#include "game/garage/store_controller.h"
#include "game/state/menu_requests.h"
#include "game/state/vocabulary.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

// The bare scene: a canvas with the menu builder's three objects and nothing else.
constexpr const char* kBarePanelScene = "BareRiderPanel";

// Holds the bare scene and the shared helpers that load a scene, press its buttons and read the
// saved game back. Tests write to the store first, then load, because a garage takes its cash,
// track and costume from what is saved. Each helper lets a little time pass after it acts, so
// checks can follow it directly.
class GarageScenes : public ScenarioFixture {
 protected:
  // Adds the bare scene to the engine's list before a test body runs, so load() can open it by
  // name like the game's own scenes. The panel object is a child of the canvas, while the scenery
  // object stands outside it, and the builder receives both.
  GarageScenes() {
    engine.scenes().add(kBarePanelScene, [](engine::Scene& scene) {
      engine::GameObject& canvas = content::overlayCanvas(scene, "Canvas");
      engine::GameObject& objects = scene.createObject("garageObjs");
      engine::GameObject& panel = scene.createObject("garagePlayer", &canvas);
      content::buildRiderGaragePanel(scene, panel, objects, canvas);
    });
  }
  // The two requests are global flags that outlive the engine and store of one test. Clearing them
  // here keeps a request left pending by one test from choosing the panel that the next test's
  // menu opens on.
  ~GarageScenes() override {
    game::menu_requests::isLodtracksShow = false;
    game::menu_requests::fromGarage = false;
  }

  // A failed load ends only this helper, not the test that called it, so the scene name is added
  // to the message to explain the failures that follow.
  void load(const char* scene) {
    ASSERT_TRUE(engine.loadSceneNow(scene)) << scene;
    run(0.05f);
  }
  // Walks the whole scene and keeps the last match, hidden objects included, so a component can be
  // fetched before its panel is opened. The reference belongs to the scene now loaded; fetch it
  // again after a load.
  template <typename T>
  T& only() {
    T* found = nullptr;
    for (const auto& o : engine.scene()->objects())
      if (T* c = o->getComponent<T>()) found = c;
    EXPECT_NE(found, nullptr);
    return *found;
  }
  // Clicks as a finger or a key would, refused when hidden or covered by nothing else.
  void click(const char* name) {
    engine::GameObject* o = object(name);
    ASSERT_NE(o, nullptr) << name;
    auto* button = o->getComponent<engine::UiButton>();
    ASSERT_NE(button, nullptr) << name;
    // The button itself decides whether it can be pressed, and its refusal text goes into the
    // failure message.
    ASSERT_TRUE(button->click()) << name << ": " << button->refusal();
    // Gives a panel change or scene load set off by the click time to happen, since tests read the
    // new scene's name right after this call.
    run(0.05f);
  }
  // A missing object reads the same as a hidden one. A false result therefore doesn't prove that
  // the object exists, which lets the menu test ask about panels by name alone.
  bool shown(const char* name) {
    engine::GameObject* o = object(name);
    return o && o->activeInHierarchy();
  }
  // Takes integer keys only; the chosen mode is text and is read through game::get directly.
  int stored(const game::IntKey& key) { return game::get(*store, key); }
};

// Every button's component bindings call a public step of their target named as the
// button's object; a button without one only shows and hides panels.
TEST_F(GarageScenes, EveryButtonIsNamedAfterTheStepItCalls) {
  // The buttons allowed to have no component step: opening and closing the showroom only switches
  // objects on and off.
  const std::set<std::string> panelToggles{content::kShowroomOpenName, content::kShowroomCloseName};
  for (const char* scene :
       {"store", "Selection", content::kRiderGaragePreviewName, kBarePanelScene}) {
    SCOPED_TRACE(scene);
    load(scene);
    int buttons = 0;
    for (const auto& o : engine.scene()->objects()) {
      const auto* button = o->getComponent<engine::UiButton>();
      if (!button) continue;
      ++buttons;
      // Set by the first binding that has a component, so a button that both calls a step and
      // toggles objects counts as calling one.
      bool callsAStep = false;
      for (const auto& binding : button->onClick.bindings()) {
        if (const engine::Component* target = binding.component.get()) {
          callsAStep = true;
          // For example, the object "purchaseSpeed" must bind the step "purchaseSpeed". The other
          // tests rely on this when they click by step name.
          EXPECT_EQ(binding.step, o->name());
          // Steps are looked up by text at run time, so a misspelt or renamed step would compile
          // and show up only here.
          EXPECT_NE(target->steps().find(binding.step), nullptr)
              << o->name() << " calls a step its target lacks";
        } else {
          // Without a component the binding acts on a whole object, and the one step accepted for
          // that is switching it on or off.
          EXPECT_EQ(binding.step, "setActive") << o->name();
          EXPECT_NE(binding.object.get(), nullptr) << o->name();
        }
      }
      // Also catches a button with no bindings at all, since the loop above then never sets the
      // flag.
      if (!callsAStep) {
        EXPECT_TRUE(panelToggles.count(o->name())) << o->name() << " does nothing";
      }
    }
    // Keeps the test from passing on a scene where the loop found few buttons or none.
    EXPECT_GT(buttons, 5);
  }
}

// Pairs the member's own spelling with whether it is set. The argument is pasted as text, so
// nested members work too: FIELD(g, menu.toMenu) gives the name "menu.toMenu" and the value of
// bool(g.menu.toMenu).
#define FIELD(c, f) \
  { #f, bool(c.f) }
using Fields = std::vector<std::pair<const char*, bool>>;
// Uses EXPECT, so one run lists every empty field instead of stopping at the first.
void expectWired(const Fields& fields) {
  for (const auto& [name, set] : fields) EXPECT_TRUE(set) << name << " left empty";
}
// The size is deduced from the table, so a table that grows is still checked to its end, and the
// message gives the index of the empty slot.
template <std::size_t N>
void expectAllTextures(const std::array<game::TextureRef, N>& table, const char* what) {
  for (std::size_t i = 0; i < N; ++i) EXPECT_TRUE(table[i]) << what << " " << i;
}

// Checks the part that the craft garage and the rider garage have in common. Both are passed as
// their GaragePanel base, so a field added there needs one new line here.
void expectSharedFieldsWired(const game::GaragePanel& g) {
  expectWired({FIELD(g, videoErrorPanel),
               FIELD(g, upgradesBtn),
               FIELD(g, loading),
               FIELD(g, redPop),
               FIELD(g, blackPop),
               FIELD(g, bluePop),
               FIELD(g, greyPop),
               FIELD(g, redLock),
               FIELD(g, blackLock),
               FIELD(g, blueLock),
               FIELD(g, greyLock),
               FIELD(g, cashShortDialog),
               FIELD(g, cashShortPanel),
               FIELD(g, cashText),
               FIELD(g, redVideoText),
               FIELD(g, blackVideoText),
               FIELD(g, blueVideoText),
               FIELD(g, greyVideoText),
               FIELD(g, redPriceText),
               FIELD(g, blackPriceText),
               FIELD(g, bluePriceText),
               FIELD(g, greyPriceText),
               FIELD(g, menu.confirmClick),
               FIELD(g, menu.toMenu),
               FIELD(g, menu.toLodtracks),
               FIELD(g, menu.markFromGarage),
               FIELD(g, menu.showGarageObjs)});
  // Prices are plain numbers rather than references, so being above zero stands in for being
  // wired.
  for (int price : {g.redTextPrice, g.blackTextPrice, g.BlueTextPrice, g.GreyTExtPrice})
    EXPECT_GT(price, 0);
}

// Goes through three scenes in turn. The references taken in each block are used only until the
// next load replaces the scene they point into.
TEST_F(GarageScenes, NoFieldIsLeftEmpty) {
  load("store");
  const auto& b = only<game::BikeSelection>();
  expectSharedFieldsWired(b);
  expectWired({FIELD(b, bikeUpgrades),        FIELD(b, nitroPriceText),
               FIELD(b, handlingPriceText),   FIELD(b, speedPriceText),
               FIELD(b, brakingPriceText),    FIELD(b, nitroVideoText),
               FIELD(b, handlingVideoText),   FIELD(b, speedVideoText),
               FIELD(b, brakingVideoText),    FIELD(b, nitroBarFront),
               FIELD(b, nitroBarBack),        FIELD(b, nitroUpgradFront),
               FIELD(b, nitroUpgradeBack),    FIELD(b, speedBarFront),
               FIELD(b, speedBarBack),        FIELD(b, speedUpgradFront),
               FIELD(b, speedUpgradeBack),    FIELD(b, handlingBarFront),
               FIELD(b, handlingBarBack),     FIELD(b, handlingUpgradFront),
               FIELD(b, handlingUpgradeBack), FIELD(b, brakingBarFront),
               FIELD(b, brakingBarBack),      FIELD(b, brakingUpgradFront),
               FIELD(b, brakingUpgradeBack),  FIELD(b, bikeRend)});
  expectAllTextures(b.bikeText, "bikeText");
  const auto& s = only<game::StoreController>();
  expectWired({FIELD(s, bikeRend), FIELD(s, bikerRend), FIELD(s, textBikePower),
               FIELD(s, Brakingtext), FIELD(s, TurningText), FIELD(s, FuelTanktext),
               FIELD(s, EngineOiltext), FIELD(s, menu.confirmClick)});
  expectAllTextures(s.bikeText, "showroom bikeText");
  expectAllTextures(s.bikerText, "showroom bikerText");
  const auto& music = only<game::GameMusicSetter>();
  expectWired({FIELD(music, myAudio), FIELD(music, audioSound), FIELD(music, buttonClick1),
               FIELD(music, buttonClick2)});
  EXPECT_TRUE(only<game::touchCamera>().target);

  load(content::kRiderGaragePreviewName);
  const auto& p = only<game::playerSelection>();
  expectSharedFieldsWired(p);
  expectWired({FIELD(p, biker),
               FIELD(p, bikerUpgrade),
               FIELD(p, XpPriceText),
               FIELD(p, WinPriceText),
               FIELD(p, skillPriceText),
               FIELD(p, XpVideoText),
               FIELD(p, WinVideoText),
               FIELD(p, skillVideoText),
               FIELD(p, XpBarFront),
               FIELD(p, XpBarBack),
               FIELD(p, XpUpgradFront),
               FIELD(p, XpUpgradeBack),
               FIELD(p, winBarFront),
               FIELD(p, winBarBack),
               FIELD(p, winUpgradFront),
               FIELD(p, winUpgradeBack),
               FIELD(p, skillBarFront),
               FIELD(p, skillBarBack),
               FIELD(p, skillUpgradFront),
               FIELD(p, skillUpgradeBack),
               FIELD(p, bikerRend)});
  expectAllTextures(p.bikerText, "bikerText");
  EXPECT_TRUE(only<game::touchCamera>().target);

  load("Selection");
  const auto& c = only<game::selController>();
  expectWired({FIELD(c, laps_plus), FIELD(c, laps_minus), FIELD(c, opp_plus), FIELD(c, opp_minus),
               FIELD(c, diff_plus), FIELD(c, diff_minus), FIELD(c, mode_plus), FIELD(c, mode_minus),
               FIELD(c, diffPanel), FIELD(c, LapsPanel), FIELD(c, OppPanel), FIELD(c, modePanel),
               FIELD(c, playBtn), FIELD(c, BackBtn), FIELD(c, NextBtn), FIELD(c, lapsText),
               FIELD(c, difficultyText), FIELD(c, modeText), FIELD(c, oppText)});
}
#undef FIELD

// A stat bought, a locked paint's pop-up, and the race of the chosen track.
TEST_F(GarageScenes, CraftGarageSellsALevelShowsAPopUpAndLoadsTheTrack) {
  // Cash and track are saved before the load so that the garage starts with them.
  game::set(*store, game::keys::TotalCash, 5000);
  game::set(*store, game::keys::Tracks, "Three");
  load("store");
  // The purchase buttons are on the upgrade panel, and a hidden button refuses a click, so the
  // panel is opened first.
  click("upgradesOpen");
  click("purchaseSpeed");
  // One purchase leaves speed at level 2 and costs 1000: 5000 less 1000 is the 4000 expected in
  // the store and on the label.
  EXPECT_EQ(stored(game::keys::upgradeSpeed), 2);
  EXPECT_EQ(stored(game::keys::TotalCash), 4000);
  EXPECT_EQ(engine.scene()->find("cashText")->getComponent<engine::UiText>()->text(), "4000");
  click("upgradesClose");
  // The choose buttons click through the scene's menu audio.
  auto* clicks = object("Clicks")->getComponent<engine::AudioSource>();
  // Earlier clicks may already have been counted, so the check compares against this number
  // instead of a fixed one.
  const int sounding = clicks->oneShotCount();
  // Presses the button directly because the click() helper would run time between the two counts.
  ASSERT_TRUE(object("yellowText")->getComponent<engine::UiButton>()->click());
  EXPECT_EQ(clicks->oneShotCount(), sounding + 1);
  // Yellow opens no pop-up, while red, still locked in this save, opens one offering both a video
  // and a purchase.
  EXPECT_FALSE(shown("redPop"));
  click("redText");
  EXPECT_TRUE(shown("redPop"));
  EXPECT_TRUE(shown("watchVideoRed"));
  EXPECT_TRUE(shown("purcahseRed"));
  click("nextBtn");
  // The saved track "Three" decides this scene; the set-up screen test, which saves no track, ends
  // in "GamePlay" instead.
  EXPECT_EQ(engine.scene()->name(), "GamePlay 2");
}

// With no menu in the scene, home, menu and tracks load the menu open where they lead
// (the menu's panel switcher takes the request as it starts), and back opens the rider
// garage.
TEST_F(GarageScenes, CraftGarageButtonsLeadBackIntoTheMenu) {
  struct Case {
    const char* button;
    const char* panel;  // on view in the menu afterwards
  };
  for (const Case& c : {Case{"homeBtn", "mainMenu"}, Case{"backMenuBtn", "mainMenu"},
                        Case{"backLODBtn", "lodtracksPanel"}, Case{"backBtn", "garagePlayer"}}) {
    SCOPED_TRACE(c.button);
    // Both flags are cleared on every pass, so the panel seen afterwards can come only from the
    // button just clicked.
    game::menu_requests::isLodtracksShow = false;
    game::menu_requests::fromGarage = false;
    load("store");
    click(c.button);
    // Allows the newly loaded menu to start and act on the request before its panels are read.
    run(0.1f);
    EXPECT_EQ(engine.scene()->name(), "MainMenu");
    // Exactly one of the three may be on view. For "backLODBtn" that is "lodtracksPanel", and the
    // other two must be hidden.
    for (const char* panel : {"mainMenu", "lodtracksPanel", "garagePlayer"})
      EXPECT_EQ(shown(panel), std::string_view(panel) == c.panel) << panel;
    // Each request is taken once.
    EXPECT_FALSE(game::menu_requests::isLodtracksShow);
    // A flag left set would send the next visit to the menu to the same panel again.
    EXPECT_FALSE(game::menu_requests::fromGarage);
  }
}

// The showroom swaps itself in for the page and the garage's craft, steps paint and
// outfit on its own models, and leads on to the set-up screen, whose mode step opens the
// other choices.
TEST_F(GarageScenes, ShowroomLeadsToTheSetUpScreen) {
  load("store");
  EXPECT_FALSE(shown(content::kShowroomPanelName));
  click(content::kShowroomOpenName);
  EXPECT_TRUE(shown(content::kShowroomPanelName));
  EXPECT_FALSE(shown(content::kGaragePageName));
  EXPECT_FALSE(shown("Craft"));
  EXPECT_TRUE(shown("ShowroomCraft"));
  // Stays valid through the clicks below, because no scene is loaded until "GotoModeSel".
  auto& showroom = only<game::StoreController>();
  click("nextBikeTex");
  // One press moves paint and outfit together, so both models are expected at index 1.
  EXPECT_EQ(showroom.bikeRend->material()->mainTexture(), content::paintTexture(1));
  EXPECT_EQ(showroom.bikerRend->material()->mainTexture(), content::outfitTexture(1));
  EXPECT_EQ(engine.scene()->find("textBikePower")->getComponent<engine::UiText>()->text(),
            "500 cc");
  click(content::kShowroomCloseName);
  EXPECT_TRUE(shown(content::kGaragePageName));
  EXPECT_TRUE(shown("Craft"));
  EXPECT_FALSE(shown("ShowroomCraft"));
  // The showroom was closed to check that the page and craft return, so it is opened again before
  // its way onward is pressed.
  click(content::kShowroomOpenName);
  click("GotoModeSel");
  // Stops the test here if the set-up screen didn't open, since every check below reads that
  // screen.
  ASSERT_EQ(engine.scene()->name(), "Selection");

  EXPECT_TRUE(shown("modePanel"));
  EXPECT_FALSE(shown("LapsPanel"));
  // The play button stays hidden until the mode is confirmed, so a race can't be started from the
  // first step.
  EXPECT_FALSE(shown("LoadGamePlay"));
  click("modeMinus");
  EXPECT_EQ(game::get(*store, game::keys::ModeSel), game::mode::kTimeAttack);
  click("nextAfterMode");
  EXPECT_FALSE(shown("modePanel"));
  EXPECT_TRUE(shown("LapsPanel"));
  EXPECT_TRUE(shown("OppPanel"));
  click("lapsPlus");
  EXPECT_EQ(stored(game::keys::Laps), 2);
  EXPECT_TRUE(shown("lapsMinus"));
  click("LoadGamePlay");
  EXPECT_EQ(engine.scene()->name(), "GamePlay");
}

// On its own scene with the preview's switcher, and on a bare one with no menu at all.
TEST_F(GarageScenes, RiderPanelSellsALevelAndShowsItsRiderWithThePanel) {
  for (const char* scene : {content::kRiderGaragePreviewName, kBarePanelScene}) {
    SCOPED_TRACE(scene);
    // Each scene gets its own empty save. With a shared one, the second pass would start with the
    // level already bought and the cash spent.
    auto fresh = engine::SaveStore::openInMemory();
    // The engine is pointed at the new store before the old one is let go. Assigning first would
    // destroy the old store while the engine still referred to it. The pointer stays good because
    // the move hands over ownership and leaves the store where it is.
    engine.services().provide<engine::SaveStore>(fresh.get());
    store = std::move(fresh);
    game::set(*store, game::keys::TotalCash, 1500);
    game::set(*store, game::keys::BikerCostume, 6);
    load(scene);
    EXPECT_TRUE(shown(content::kRiderShowroomName));
    auto& garage = only<game::playerSelection>();
    // The saved costume 6 is already on the rider after loading, before any button is pressed.
    EXPECT_EQ(garage.bikerRend->material()->mainTexture(), content::outfitTexture(6));
    // Nothing is stored for this stat, so its starting level is 1.
    EXPECT_EQ(stored(game::keys::upgradeXp), 1);
    click("openUpgrades");
    click("purchaseXp");
    EXPECT_EQ(stored(game::keys::upgradeXp), 2);
    // The first level costs 1000, which leaves 500 of the 1500.
    EXPECT_EQ(stored(game::keys::TotalCash), 500);
    click("purchaseXp");  // 2000 now: short
    // With 500 against a price of 2000 the purchase is refused: the level stays at 2 and the
    // dialog explains why.
    EXPECT_EQ(stored(game::keys::upgradeXp), 2);
    EXPECT_TRUE(shown("cashShortDialog"));
    click("cashShortPanelClose");
    EXPECT_FALSE(shown("cashShortDialog"));
    click("closeUpgrades");
    EXPECT_TRUE(shown(content::kRiderShowroomName));
    click("red11Text");
    // Choosing an outfit saves it and changes the model at once, with no reload in between.
    EXPECT_EQ(stored(game::keys::BikerCostume), 8);
    EXPECT_EQ(garage.bikerRend->material()->mainTexture(), content::outfitTexture(8));
    click("nextBtn");
    EXPECT_EQ(engine.scene()->name(), "store");
  }
}

// The menu's switcher hides the garage's scenery under the upgrade panel, and the panel
// going takes the rider and its camera with it.
TEST_F(GarageScenes, RiderPanelFollowsTheSwitcher) {
  // Uses the preview scene because the bare one has no switcher to hide the scenery.
  load(content::kRiderGaragePreviewName);
  click("openUpgrades");
  EXPECT_FALSE(shown("garageObjs"));
  click("closeUpgrades");
  EXPECT_TRUE(shown("garageObjs"));
  click("backBtn");
  EXPECT_FALSE(shown("garagePlayer"));
  EXPECT_FALSE(shown(content::kRiderShowroomName));
  for (const auto& o : engine.scene()->objects())
    if (auto* camera = o->getComponent<engine::Camera>()) {
      // Checks every camera in the scene, not just the rider's, so none may go on drawing once the
      // panel is gone.
      EXPECT_FALSE(camera->isLive());
    }
  // Opening the panel again must bring the rider back, which shows that closing only hid it.
  click("activeGaragePlayer");
  EXPECT_TRUE(shown(content::kRiderShowroomName));
}

// The rider stands on the turntable: boots at its top, head a rider's height above.
TEST_F(GarageScenes, RiderStandsOnTheTurntable) {
  load(content::kRiderGaragePreviewName);
  // The turntable's position marks its underside, so its height is added to reach the surface the
  // rider stands on. Every height below is measured from there and holds wherever the turntable is
  // placed.
  const float top =
      engine.scene()->find("Turntable")->transform().position().y + content::kTurntableHeight;
  // Starts above any real height so that the first foot replaces it; the lower of the two feet is
  // the one compared.
  float lowest = 1e9f;
  for (const char* foot : {"Foot_L", "Foot_R"})
    lowest = std::min(lowest, engine.scene()->find(foot)->transform().position().y);
  // The foot object's origin sits a little above the sole, so a gap of 0.05 to 0.09 is accepted. A
  // smaller gap means a rider sunk into the turntable, a larger one a rider floating above it.
  EXPECT_NEAR(lowest - top, 0.07f, 0.02f);
  const float head = engine.scene()->find("Head")->transform().position().y - top;
  EXPECT_GT(head, 1.35f);
  EXPECT_LT(head, 1.7f);
  // Both hands must be between 0.6 and 1.0 above the surface, well below the head's minimum of
  // 1.35, so a pose with raised arms fails.
  for (const char* hand : {"Hand_L", "Hand_R"}) {
    const float h = engine.scene()->find(hand)->transform().position().y - top;
    EXPECT_GT(h, 0.6f) << hand;
    EXPECT_LT(h, 1.0f) << hand;
  }
}

}  // namespace
}  // namespace scenario
