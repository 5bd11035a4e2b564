// A small headless menu scene for the front end's tests: the main menu with its dialogs
// and volume bars, the panel switcher over plain panels, the track screen, the ask panel,
// the profile dialog and the menu audio, each wired as a scene would. The services are
// fakes: a store in memory, scripted input, an audio output into a recorder and a
// recording URL opener. Tests pick the parts a scene carries before loading it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/host/url_opener.h"
#include "engine/input/input.h"
#include "engine/store/save_store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/frontend/ask_panel.h"
#include "game/frontend/game_music_setter.h"
#include "game/frontend/lod_track_sel.h"
#include "game/frontend/login_info.h"
#include "game/frontend/main_menu.h"
#include "game/frontend/main_scene_handler.h"
#include "game/state/keys.h"
#include "game/state/menu_requests.h"

namespace menu_test {

// What the menu scene carries; every part is in unless a test leaves it out.
struct MenuParts {
  bool audio = true;            // the menu audio (GameMusicSetter with music and clicks)
  bool login = true;            // the profile dialog
  bool lodtracksShown = false;  // the track screen's panel on view when the scene loads
};

class MenuFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  MenuFixture() : audio(&recorder) {
    store = engine::SaveStore::openInMemory();
    engine.services().provide<engine::SaveStore>(store.get());
    engine.services().provide<engine::Input>(&input);
    engine.services().provide<engine::AudioOutput>(&audio);
    engine.services().provide<engine::UrlOpener>(&urls);
    engine.onFrameBegin(
        [this](engine::Engine& e) { input.beginFrame(e.time().unscaledDeltaTime()); });
    // The two requests live for the whole process: each test starts without one.
    game::menu_requests::isLodtracksShow = false;
    game::menu_requests::fromGarage = false;
    engine.scenes().add("MainMenu", [this](engine::Scene& s) { buildMenu(s); });
    for (const char* other : {"Splash", "Loading", "Selection", "store", "GamePlay"})
      engine.scenes().add(other, [this, other](engine::Scene& s) {
        if (auto it = builders.find(other); it != builders.end()) it->second(s);
      });
  }
  ~MenuFixture() override {
    game::menu_requests::isLodtracksShow = false;
    game::menu_requests::fromGarage = false;
  }

  // Loads the menu scene and runs one frame, so every component has started.
  void openMenu() {
    ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
    frames(1);
  }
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
  void back() { tap("escape"); }

  // The clicks started since the last call ("yes", "no"), after one more frame so the
  // output has heard them.
  std::vector<std::string> clicks() {
    frames(1);
    std::vector<std::string> out;
    for (const engine::AudioEvent& e : recorder.events())
      if (e.kind == engine::AudioEvent::Kind::Start && e.voice.oneShot) out.push_back(e.voice.clip);
    recorder.clear();
    return out;
  }
  // The gain the last click was heard at.
  float lastClickGain() const {
    float gain = -1.f;
    for (const engine::AudioEvent& e : recorder.events())
      if (e.kind == engine::AudioEvent::Kind::Start && e.voice.oneShot) gain = e.voice.gain;
    return gain;
  }

  std::string textOf(const engine::Weak<engine::UiText>& t) const {
    return t ? t->text() : std::string("<no text>");
  }
  static bool shown(const engine::Weak<engine::GameObject>& o) { return o && o->activeSelf(); }
  // Which of a row of objects are on view, as a string of 0s and 1s.
  template <class Refs>
  static std::string shownPattern(const Refs& refs) {
    std::string out;
    for (const auto& r : refs) out += shown(r) ? '1' : '0';
    return out;
  }

  MenuParts parts;
  std::map<std::string, std::function<void(engine::Scene&)>> builders;

  // The services outlive the engine: its last scene still reaches them on the way out.
  std::unique_ptr<engine::SaveStore> store;
  engine::Input input;
  engine::RecordingAudioBackend recorder;
  engine::AudioOutput audio;
  engine::RecordingUrlOpener urls;
  engine::Engine engine;

  // What the last menu build made.
  game::MainMenu* menu = nullptr;
  game::mainSceneHandler* panels = nullptr;
  game::LodTrackSel* tracks = nullptr;
  game::askPanel* ask = nullptr;
  game::LoginInfo* login = nullptr;
  game::GameMusicSetter* music = nullptr;
  engine::AudioSource* musicSource = nullptr;
  engine::AudioSource* clickSource = nullptr;
  engine::Animation* settingBar = nullptr;
  engine::UiImage* backImg = nullptr;
  std::array<engine::GameObject*, 3> difficultyButtons{};  // under the track screen's diffPanel

 private:
  engine::GameObject& panel(engine::Scene& s, const std::string& name, bool shown,
                            engine::GameObject* parent = nullptr) {
    engine::GameObject& o = s.createObject(name, parent);
    o.setActive(shown);
    return o;
  }
  engine::GameObject& button(engine::Scene& s, const std::string& name, bool shown,
                             engine::GameObject* parent) {
    engine::GameObject& o = panel(s, name, shown, parent);
    o.addComponent<engine::UiButton>();
    return o;
  }
  engine::UiText* text(engine::Scene& s, const std::string& name, engine::GameObject* parent) {
    return &s.createObject(name, parent).addComponent<engine::UiText>();
  }
  static engine::ClipRef clip(const char* name, float seconds, int rate = 8000) {
    return engine::AudioClip::make(name, 1, rate,
                                   std::vector<float>(std::size_t(seconds * rate), 0.1f));
  }

  void buildMenu(engine::Scene& s) {
    menu = nullptr;
    music = nullptr;
    login = nullptr;
    if (parts.audio) buildAudio(s);
    buildSwitcher(s);
    buildMainMenu(s);
    buildTrackScreen(s);
    if (parts.login) buildLogin(s);
  }

  void buildAudio(engine::Scene& s) {
    engine::GameObject& root = s.createObject("MenuAudio");
    musicSource = &root.addComponent<engine::AudioSource>();
    musicSource->loop = true;
    musicSource->setClip(clip("music", 2.f));
    music = &root.addComponent<game::GameMusicSetter>();
    clickSource = &s.createObject("Clicks", &root).addComponent<engine::AudioSource>();
    clickSource->playWhenEnabled = false;
    music->audioSound = clickSource;
    music->buttonClick1 = clip("yes", 0.05f);
    music->buttonClick2 = clip("no", 0.05f);
  }

  void buildSwitcher(engine::Scene& s) {
    engine::GameObject& root = s.createObject("SceneHandler");
    panels = &root.addComponent<game::mainSceneHandler>();
    backImg = &s.createObject("backImg").addComponent<engine::UiImage>();
    panels->backImg = backImg;
    panels->mainMenu = &panel(s, "mainMenu", true);
    panels->garageBike = &panel(s, "garageBike", false);
    panels->garagePlayer = &panel(s, "garagePlayer", false);
    panels->lodtracksPanel = &panel(s, "lodtracksPanel", false);
    panels->askPanel = &panel(s, "askPanel", false);
    panels->garageObjs = &panel(s, "garageObjs", false);
    panels->adPages = {"https://example.org/ad1", "https://example.org/ad2",
                       "https://example.org/ad3"};
    ask = &panels->askPanel->addComponent<game::askPanel>();
  }

  // The main menu's component sits on its panel, with its dialogs below it.
  void buildMainMenu(engine::Scene& s) {
    engine::GameObject* root = panels->mainMenu.get();
    menu = &root->addComponent<game::MainMenu>();
    menu->quitPanel = &panel(s, "quitPanel", false, root);
    menu->controlPanel = &panel(s, "controlPanel", false, root);
    menu->profilePanel = &panel(s, "profilePanel", false, root);
    menu->soundPanel = &panel(s, "soundPanel", false, root);
    menu->morePanel = &panel(s, "morePanel", false, root);
    menu->tiltGlow = &panel(s, "tiltGlow", false, menu->controlPanel.get());
    menu->buttonsGlow = &panel(s, "buttonsGlow", false, menu->controlPanel.get());
    for (int i = 0; i < game::kVolumeSegments; ++i) {
      menu->soundBars[i] = &panel(s, "sound" + std::to_string(i), true, menu->soundPanel.get());
      menu->musicBars[i] = &panel(s, "music" + std::to_string(i), true, menu->soundPanel.get());
    }
    engine::GameObject& bar = s.createObject("settingBar", root);
    settingBar = &bar.addComponent<engine::Animation>();
    for (const char* name : {"settingAppearAnim", "settingHideAnim"})
      settingBar->addClip(
          std::make_shared<engine::AnimationClip>(name, 0.5f, engine::WrapMode::Once));
    menu->settingShow = settingBar;
    menu->ageText = text(s, "ageText", root);
    menu->storePageUrl = "https://example.org/spindrift";
    menu->moreGamesUrl = "https://example.org/maker";
  }

  // The track screen as it opens: the first preview, one lap, nine riders.
  void buildTrackScreen(engine::Scene& s) {
    engine::GameObject* root = panels->lodtracksPanel.get();
    tracks = &root->addComponent<game::LodTrackSel>();
    tracks->LapsPanel = &panel(s, "LapsPanel", false, root);
    tracks->diffPanel = &panel(s, "diffPanel", false, root);
    tracks->OppPanel = &panel(s, "OppPanel", false, root);
    tracks->laps_plus = &button(s, "laps_plus", true, tracks->LapsPanel.get());
    tracks->laps_minus = &button(s, "laps_minus", false, tracks->LapsPanel.get());
    tracks->opp_plus = &button(s, "opp_plus", false, tracks->OppPanel.get());
    tracks->opp_minus = &button(s, "opp_minus", true, tracks->OppPanel.get());
    const char* difficulties[] = {"easy", "medium", "hard"};
    for (int i = 0; i < 3; ++i)
      difficultyButtons[i] = &button(s, difficulties[i], true, tracks->diffPanel.get());
    tracks->easySelct = &panel(s, "easySelct", false, tracks->diffPanel.get());
    tracks->mediumSelct = &panel(s, "mediumSelct", false, tracks->diffPanel.get());
    tracks->hardSelct = &panel(s, "hardSelct", false, tracks->diffPanel.get());
    engine::Weak<engine::GameObject>* previews[] = {
        &tracks->track1, &tracks->track2, &tracks->track3, &tracks->track4, &tracks->track5};
    for (int i = 0; i < 5; ++i)
      *previews[i] = &panel(s, "track" + std::to_string(i + 1), i == 0, root);
    tracks->trackNext = &button(s, "trackNext", true, root);
    tracks->trackPrev = &button(s, "trackPrev", false, root);
    tracks->lapsText = text(s, "lapsText", tracks->LapsPanel.get());
    tracks->oppText = text(s, "oppText", tracks->OppPanel.get());
  }

  void buildLogin(engine::Scene& s) {
    engine::GameObject& root = s.createObject("Profile");
    login = &root.addComponent<game::LoginInfo>();
    login->loginDlg = &panel(s, "loginDlg", false);
    login->playerName = text(s, "playerName", login->loginDlg.get());
    login->countryName = text(s, "countryName", login->loginDlg.get());
    login->Age = text(s, "Age", login->loginDlg.get());
    login->playerNameAtMenu = text(s, "playerNameAtMenu", panels->mainMenu.get());
  }
};

}  // namespace menu_test
