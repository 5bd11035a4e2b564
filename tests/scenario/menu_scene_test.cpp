// The menu scene as the game registers it, headless: every button calls the step it is
// named after on the component it is bound to, every field the components read is wired
// to the object of its name, the settings bar unfolds and folds, and the layout keeps
// every button on screen and apart on the phones' shapes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/scenes/menu_scene.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "engine/ui/ui_touch_system.h"
#include "game/frontend/ask_panel.h"
#include "game/frontend/game_music_setter.h"
#include "game/frontend/lod_track_sel.h"
#include "game/frontend/login_info.h"
#include "game/frontend/main_menu.h"
#include "game/frontend/main_scene_handler.h"
#include "scenario_fixture.h"

namespace {

using engine::GameObject;

class MenuScene : public scenario::ScenarioFixture {
 protected:
  void SetUp() override {
    engine.services().provide<engine::Screen>(&screen);
    ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
    engine.frame(kFrame);
  }
  // The one component of its type, on a shown or a hidden object.
  template <class T>
  T& component() {
    for (const auto& o : engine.scene()->objects())
      if (T* c = o->getComponent<T>()) return *c;
    ADD_FAILURE() << "missing";
    throw std::runtime_error("missing component");
  }
  // Every shown button of the scene.
  std::vector<engine::UiButton*> shownButtons() {
    std::vector<engine::UiButton*> out;
    for (const auto& o : engine.scene()->objects())
      if (auto* b = o->getComponent<engine::UiButton>(); b && o->activeInHierarchy())
        out.push_back(b);
    return out;
  }
  engine::Screen screen;
};

// Checks one binding list: each step is a public step of its live target, and the
// control's object is named after it (with its argument, "rebind_brake", where one step
// serves a row of buttons). Only the quit button shows an object (the dialog).
void expectNamedAfterSteps(const GameObject& control, const engine::UiEvent& event) {
  SCOPED_TRACE(control.name());
  EXPECT_FALSE(event.bindings().empty()) << "does nothing";
  for (const engine::UiEvent::Binding& b : event.bindings()) {
    if (b.object) {
      EXPECT_EQ(b.step, "setActive");
      continue;
    }
    ASSERT_TRUE(b.component) << b.step << ": its target is gone or was never set";
    EXPECT_NE(b.component->steps().find(b.step), nullptr) << b.step << " is not a public step";
    if (b.step != "buttonClickYes") {
      const auto* argument = std::get_if<std::string>(&b.value);
      EXPECT_EQ(control.name(), argument ? b.step + "_" + *argument : b.step);
    }
  }
}

TEST_F(MenuScene, EveryControlIsNamedAfterThePublicStepItCalls) {
  int buttons = 0, fields = 0;
  for (const auto& o : engine.scene()->objects()) {
    if (const auto* b = o->getComponent<engine::UiButton>()) {
      expectNamedAfterSteps(*o, b->onClick);
      ++buttons;
    }
    if (const auto* f = o->getComponent<engine::UiTextField>()) {
      expectNamedAfterSteps(*o, f->onConfirm);
      ++fields;
    }
  }
  EXPECT_EQ(fields, 3) << "name, country and age";
  // The mode buttons, the settings bar, the dialogs and the track screen are all there.
  for (const char* step : {"testRide",
                           "quickRace",
                           "timeTrial",
                           "championShip",
                           "knockOut",
                           "soundDlgOpen",
                           "controlDlgOpen",
                           "helpOpen",
                           "showLOginDlgBtn",
                           "moreDlgShow",
                           "RateUsBtn",
                           "settingOpenClose",
                           "soundInc",
                           "soundDec",
                           "musicInc",
                           "musicDec",
                           "soundDlgClose",
                           "tiltSel",
                           "ButtonsSel",
                           "controlDlgClose",
                           "helpClose",
                           "tryIt",
                           "ad1",
                           "ad2",
                           "ad3",
                           "moreDlgClose",
                           "quitYes",
                           "quitNo",
                           "crossBtn",
                           "trackNextFtn",
                           "trackPrevFtn",
                           "lapsPlus",
                           "lapsMinus",
                           "OppPlus",
                           "OppMinus",
                           "easySel",
                           "mediumSel",
                           "hardSel",
                           "playbtnFtn",
                           "activeMenu",
                           "continueBtnFtn",
                           "restartBtnFtn",
                           "videoSettingsOpen",
                           "videoSettingsClose",
                           "fullscreenToggle",
                           "vsyncToggle",
                           "uiScaleUp",
                           "uiScaleDown",
                           "controlsOpen",
                           "controlsClose",
                           "rebind_throttle",
                           "rebind_stunt"})
    EXPECT_NE(object(step), nullptr) << step;
  EXPECT_GE(buttons, 42);
}

// Each field is wired, and to the object of its own name: crossed wires (the tilt mark
// on the buttons field, the sound bars on the music) show here.
TEST_F(MenuScene, EveryFieldIsWiredToTheObjectOfItsName) {
  auto& menu = component<game::MainMenu>();
  auto& panels = component<game::mainSceneHandler>();
  auto& login = component<game::LoginInfo>();
  auto& tracks = component<game::LodTrackSel>();
  auto nameOf = [](const auto& ref) {
    return ref ? ref->gameObject().name() : std::string("(empty)");
  };
  auto objectName = [](const game::MainMenu::ObjectRef& ref) {
    return ref ? ref->name() : std::string("(empty)");
  };
  struct Row {
    std::string wired;
    const char* expected;
  };
  const Row rows[] = {
      {objectName(menu.quitPanel), "quitPanel"},
      {objectName(menu.controlPanel), "controlPanel"},
      {objectName(menu.profilePanel), "profilePanel"},
      {objectName(menu.soundPanel), "soundPanel"},
      {objectName(menu.tiltGlow), "tiltGlow"},
      {objectName(menu.buttonsGlow), "buttonsGlow"},
      {objectName(menu.morePanel), "morePanel"},
      {nameOf(menu.settingShow), "settingShow"},
      {nameOf(menu.ageText), "ageText"},
      {objectName(panels.mainMenu), "mainMenu"},
      {objectName(panels.garageBike), "garageBike"},
      {objectName(panels.garagePlayer), "garagePlayer"},
      {objectName(panels.lodtracksPanel), "lodtracksPanel"},
      {objectName(panels.askPanel), "askPanel"},
      {objectName(panels.garageObjs), "garageObjs"},
      {nameOf(panels.backImg), "backImg"},
      {objectName(login.loginDlg), "loginDlg"},
      {nameOf(login.playerName), "playerName"},
      {nameOf(login.playerNameAtMenu), "playerNameAtMenu"},
      {nameOf(login.countryName), "countryName"},
      {nameOf(login.Age), "Age"},
      {objectName(tracks.laps_plus), "lapsPlus"},
      {objectName(tracks.laps_minus), "lapsMinus"},
      {objectName(tracks.opp_plus), "OppPlus"},
      {objectName(tracks.opp_minus), "OppMinus"},
      {objectName(tracks.diffPanel), "diffPanel"},
      {objectName(tracks.LapsPanel), "LapsPanel"},
      {objectName(tracks.OppPanel), "OppPanel"},
      {objectName(tracks.easySelct), "easySelct"},
      {objectName(tracks.mediumSelct), "mediumSelct"},
      {objectName(tracks.hardSelct), "hardSelct"},
      {objectName(tracks.track1), "track1"},
      {objectName(tracks.track2), "track2"},
      {objectName(tracks.track3), "track3"},
      {objectName(tracks.track4), "track4"},
      {objectName(tracks.track5), "track5"},
      {objectName(tracks.trackNext), "trackNextFtn"},
      {objectName(tracks.trackPrev), "trackPrevFtn"},
      {nameOf(tracks.lapsText), "lapsText"},
      {nameOf(tracks.oppText), "oppText"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.wired, row.expected);
  for (int i = 0; i < game::kVolumeSegments; ++i) {
    EXPECT_EQ(objectName(menu.soundBars[i]), "soundBar" + std::to_string(i));
    EXPECT_EQ(objectName(menu.musicBars[i]), "musicBar" + std::to_string(i));
  }
  ASSERT_TRUE(menu.settingShow);
  EXPECT_NE(menu.settingShow->state("settingAppearAnim"), nullptr);
  EXPECT_NE(menu.settingShow->state("settingHideAnim"), nullptr);
  EXPECT_FALSE(menu.storePageUrl.empty());
  EXPECT_FALSE(menu.moreGamesUrl.empty());
  for (const std::string& page : panels.adPages) EXPECT_FALSE(page.empty());
  EXPECT_NE(object("askPanel")->getComponent<game::askPanel>(), nullptr);

  // The music plays on the setter's own object, the clicks on another source.
  auto& music = component<game::GameMusicSetter>();
  const auto* own = music.gameObject().getComponent<engine::AudioSource>();
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->clip() && own->loop);
  ASSERT_TRUE(music.audioSound);
  EXPECT_NE(music.audioSound.get(), own);
  EXPECT_TRUE(music.buttonClick1 && music.buttonClick2 && music.buttonClick1 != music.buttonClick2);
  auto* name = object("Name")->getComponent<engine::UiTextField>();
  EXPECT_EQ(name->maxLength, int(game::kMaxRiderNameLength));
  for (const char* shown : {"playerName", "playerNameAtMenu"})
    EXPECT_EQ(object(shown)->getComponent<engine::UiText>()->overflow,
              engine::TextOverflow::Ellipsis)
        << shown;
}

// The bar unfolds from its button (and only then takes fingers), and folds away again.
TEST_F(MenuScene, SettingsBarUnfoldsAndFolds) {
  game::set(*store, game::keys::login, "done");  // keep the profile dialog out of the way
  auto* toggle = object("settingOpenClose")->getComponent<engine::UiButton>();
  auto* sound = object("soundDlgOpen")->getComponent<engine::UiButton>();
  EXPECT_FALSE(sound->canAct()) << "folded away at the start";
  ASSERT_TRUE(toggle->click());
  run(0.5f);
  ASSERT_TRUE(sound->canAct()) << sound->refusal();
  const engine::ScreenRect open = object("settingShow")
                                      ->transform()
                                      .child(0)
                                      .gameObject()
                                      .getComponent<engine::UiRect>()
                                      ->screenRect();
  EXPECT_GT(open.size().x, 250.f) << "the whole bar is out";
  ASSERT_TRUE(toggle->click());
  run(0.5f);
  EXPECT_FALSE(sound->canAct());
  ASSERT_TRUE(toggle->click());
  run(0.5f);
  EXPECT_TRUE(sound->click());
  EXPECT_TRUE(object("soundPanel")->activeSelf());
}

bool overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool inside(const GameObject& o, const GameObject& root) {
  for (const engine::Transform* t = &o.transform(); t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

// On a 16:9 laptop, a 16:9 phone and a 20:9 phone, each screen's buttons lie inside the
// window, big enough for a finger and never on one another; with a dialog up, a finger
// reaches its buttons and nothing of the menu behind (the marks behind the choices are
// not buttons).
TEST_F(MenuScene, ButtonsStayOnScreenAndApartOnEveryShape) {
  struct View {
    const char* name;
    const char* opens;    // clicked on the main menu (the settings bar opened first)
    const char* within;   // where every reachable button must be
    const char* reaches;  // one button a finger must reach there
  };
  const View views[] = {{"main menu", "settingOpenClose", "mainMenu", "RateUsBtn"},
                        {"track screen", "quickRace", "lodtracksPanel", "playbtnFtn"},
                        {"volume", "soundDlgOpen", "soundPanel", "musicInc"},
                        {"steering", "controlDlgOpen", "controlPanel", "ButtonsSel"},
                        {"help", "helpOpen", "profilePanel", "helpClose"},
                        {"more games", "moreDlgShow", "morePanel", "ad3"},
                        {"quit", "quitBtn", "quitPanel", "quitYes"},
                        {"profile", "showLOginDlgBtn", "loginDlg", "crossBtn"}};
  const std::pair<int, int> sizes[] = {{1280, 720}, {1920, 1080}, {2400, 1080}};
  for (auto [w, h] : sizes) {
    for (const View& view : views) {
      SCOPED_TRACE(std::string(view.name) + " at " + std::to_string(w) + "x" + std::to_string(h));
      screen = {w, h};
      ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
      game::set(*store, game::keys::login, "done");
      run(1.2f);
      if (std::string(view.opens) != "quickRace") {
        object("settingOpenClose")->getComponent<engine::UiButton>()->click();
        run(0.5f);
      }
      if (std::string(view.opens) != "settingOpenClose") {
        ASSERT_TRUE(object(view.opens)->getComponent<engine::UiButton>()->click());
      }
      run(0.1f);
      const GameObject& within = *object(view.within);
      std::vector<std::pair<const GameObject*, engine::ScreenRect>> boxes;
      const auto* touch = engine.scene()->findSystem<engine::UiTouchSystem>();
      ASSERT_NE(touch, nullptr);
      bool reached = false;
      for (engine::UiButton* b : shownButtons()) {
        const GameObject& o = b->gameObject();
        const engine::ScreenRect r = o.getComponent<engine::UiRect>()->screenRect();
        if (touch->pick(r.center()) != &o) continue;
        EXPECT_TRUE(inside(o, within)) << o.name() << " is reachable from outside";
        reached |= o.name() == view.reaches;
        EXPECT_GE(r.min.x, 0.f) << o.name();
        EXPECT_GE(r.min.y, 0.f) << o.name();
        EXPECT_LE(r.max.x, float(w)) << o.name();
        EXPECT_LE(r.max.y, float(h)) << o.name();
        EXPECT_GE(r.size().y, 0.05f * h) << o.name() << " is too small to hit";
        boxes.push_back({&o, r});
      }
      EXPECT_TRUE(reached) << view.reaches << " cannot be reached";
      for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
          EXPECT_FALSE(overlap(boxes[i].second, boxes[j].second))
              << boxes[i].first->name() << " and " << boxes[j].first->name();
    }
  }
}

}  // namespace
