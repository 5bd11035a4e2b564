// A headless engine for the garage components: a store in memory, scripted input, a
// recording host behind CallAndroidUtil, fake menu links that count their calls, and the
// scenes a garage may load registered empty. Helpers make the screen parts a garage is
// wired to (a text inside its own button object, a bar image, a renderer).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/host/recording_host.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/store/save_store.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/garage/garage_panel.h"
#include "game/garage/menu_links.h"
#include "game/host/call_android_util.h"
#include "game/state/keys.h"
#include "tests/game/game_texts_given.h"

namespace garage_test {

// What the garages asked of the menu scene.
struct MenuCalls {
  int clicks = 0, menu = 0, lodtracks = 0, fromGarage = 0;
  std::optional<bool> garageObjs;
};

class GarageFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  GarageFixture() {
    engine.services().provide<engine::SaveStore>(store.get());
    engine.services().provide<engine::Input>(&input);
    engine.onFrameBegin(
        [this](engine::Engine& e) { input.beginFrame(e.time().unscaledDeltaTime()); });
    game::CallAndroidUtil::GetInstance().setHost(&host);
    for (const char* name : {"GamePlay", "GamePlay 1", "GamePlay 2", "GamePlay 3", "GamePlay 4",
                             "MainMenu", "Selection"})
      engine.scenes().add(name, [](engine::Scene&) {});
  }
  ~GarageFixture() override { game::CallAndroidUtil::GetInstance().setHost(nullptr); }

  game::MenuLinks fakeMenu() {
    game::MenuLinks links;
    links.confirmClick = [this] { ++calls.clicks; };
    links.toMenu = [this] { ++calls.menu; };
    links.toLodtracks = [this] { ++calls.lodtracks; };
    links.markFromGarage = [this] { ++calls.fromGarage; };
    links.showGarageObjs = [this](bool shown) { calls.garageObjs = shown; };
    return links;
  }

  // Builds `name` with `build` and loads it; the components start on the first frame.
  template <class Build>
  void open(const std::string& name, Build build) {
    engine.scenes().add(name, build);
    ASSERT_TRUE(engine.loadSceneNow(name));
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  void releaseBackKey() {
    input.pressKey("escape");
    frames(1);
    input.releaseKey("escape");
    frames(1);
  }
  std::string sceneName() { return engine.scene() ? engine.scene()->name() : ""; }

  static engine::GameObject& object(engine::Scene& s, const std::string& name, bool shown) {
    engine::GameObject& o = s.createObject(name);
    o.setActive(shown);
    return o;
  }
  // A text inside its own button object "<name>Button".
  static engine::UiText& buttonText(engine::Scene& s, const std::string& name) {
    engine::GameObject& button = s.createObject(name + "Button");
    return s.createObject(name, &button).addComponent<engine::UiText>();
  }
  static engine::UiText& text(engine::Scene& s, const std::string& name) {
    return s.createObject(name).addComponent<engine::UiText>();
  }
  static engine::UiImage& image(engine::Scene& s, const std::string& name) {
    return s.createObject(name).addComponent<engine::UiImage>();
  }
  static engine::MeshRenderer& renderer(engine::Scene& s, const std::string& name) {
    return s.createObject(name).addComponent<engine::MeshRenderer>(
        nullptr, std::make_shared<engine::Material>());
  }
  static std::shared_ptr<engine::Texture> texture(const std::string& name) {
    return std::make_shared<engine::Texture>(1, 1, name);
  }
  template <std::size_t N>
  static std::array<std::shared_ptr<engine::Texture>, N> textures(const std::string& prefix) {
    std::array<std::shared_ptr<engine::Texture>, N> out;
    for (std::size_t i = 0; i < N; ++i) out[i] = texture(prefix + std::to_string(i));
    return out;
  }
  static std::string wornBy(const engine::MeshRenderer& r) {
    const auto& t = r.material()->mainTexture();
    return t ? t->name() : "";
  }

  // The parts both garages are wired to, kept by name in the maps below: panels and
  // pop-ups hidden, the upgrade button and lock marks shown, four prices set.
  void wirePanel(engine::Scene& s, game::GaragePanel& g) {
    g.menu = fakeMenu();
    for (auto [field, name] : {std::pair{&g.videoErrorPanel, "videoErrorPanel"},
                               {&g.loading, "loading"},
                               {&g.redPop, "redPop"},
                               {&g.blackPop, "blackPop"},
                               {&g.bluePop, "bluePop"},
                               {&g.greyPop, "greyPop"},
                               {&g.cashShortDialog, "cashShortDialog"},
                               {&g.cashShortPanel, "cashShortPanel"}})
      *field = objects[name] = &object(s, name, false);
    for (auto [field, name] : {std::pair{&g.upgradesBtn, "upgradesBtn"},
                               {&g.redLock, "redLock"},
                               {&g.blackLock, "blackLock"},
                               {&g.blueLock, "blueLock"},
                               {&g.greyLock, "greyLock"}})
      *field = objects[name] = &object(s, name, true);
    g.cashText = texts["cash"] = &text(s, "cash");
    for (auto [field, name] : {std::pair{&g.redVideoText, "redVideo"},
                               {&g.blackVideoText, "blackVideo"},
                               {&g.blueVideoText, "blueVideo"},
                               {&g.greyVideoText, "greyVideo"},
                               {&g.redPriceText, "redPrice"},
                               {&g.blackPriceText, "blackPrice"},
                               {&g.bluePriceText, "bluePrice"},
                               {&g.greyPriceText, "greyPrice"}})
      *field = texts[name] = &text(s, name);
    g.redTextPrice = kPrices[0];
    g.blackTextPrice = kPrices[1];
    g.BlueTextPrice = kPrices[2];
    g.GreyTExtPrice = kPrices[3];
  }
  // A stat's price and video texts in their buttons ("<stat>Price", "<stat>Video") and
  // its bars ("<stat>Front", "<stat>PanelFront", "<stat>Back", "<stat>PanelBack").
  void wireStat(engine::Scene& s, const std::string& stat, game::TextRef& price,
                game::TextRef& video, game::ImageRef& front, game::ImageRef& panelFront,
                game::ImageRef& back, game::ImageRef& panelBack) {
    price = texts[stat + "Price"] = &buttonText(s, stat + "Price");
    video = texts[stat + "Video"] = &buttonText(s, stat + "Video");
    front = images[stat + "Front"] = &image(s, stat + "Front");
    panelFront = images[stat + "PanelFront"] = &image(s, stat + "PanelFront");
    back = images[stat + "Back"] = &image(s, stat + "Back");
    panelBack = images[stat + "PanelBack"] = &image(s, stat + "PanelBack");
  }

  bool shown(const std::string& name) { return objects.at(name)->activeSelf(); }
  std::string textOf(const std::string& name) { return texts.at(name)->text(); }
  bool buttonShown(const std::string& text) {
    return texts.at(text)->transform().parent()->gameObject().activeSelf();
  }
  float fill(const std::string& name) { return images.at(name)->fillAmount(); }

  static constexpr int kPrices[4] = {2500, 3000, 3500, 4000};  // red, black, blue, grey
  std::map<std::string, engine::GameObject*> objects;
  std::map<std::string, engine::UiText*> texts;
  std::map<std::string, engine::UiImage*> images;

  int stored(const game::IntKey& key) { return game::get(*store, key); }
  void storeInt(const game::IntKey& key, int value) { game::set(*store, key, value); }

  // Declared before the engine, whose last scene still reaches them while it ends.
  std::unique_ptr<engine::SaveStore> store = engine::SaveStore::openInMemory();
  engine::Input input;
  engine::RecordingHost host;
  MenuCalls calls;
  engine::Engine engine;
  GameTextsGiven gameTexts{engine};
};

}  // namespace garage_test
