// The main menu panel: the game's name, the rider's card, the five race modes, the
// settings bar that unfolds from its button, and the quit button. Every cluster stands in
// a corner and grows out of it with the player's UI scale: the name top right over the
// modes' column (bottom right), the rider's card and Classic rides top left, Settings and
// Quit bottom left with the bar unfolding above them. At 150 % of 1280 x 720 they just
// meet.
#include <iterator>
#include <memory>

#include "content/files/game_texts.h"
#include "content/scenes/menu_parts.h"
#include "content/scenes/menu_widgets.h"
#include "content/scenes/ui_parts.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/frontend/game_music_setter.h"
#include "game/frontend/login_info.h"
#include "game/frontend/main_menu.h"
#include "game/frontend/main_scene_handler.h"
#include "game/frontend/settings_screen.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr const char* kBarPath = "Bar";
constexpr float kBarSlideSeconds = 0.25f;
// Never quite 0: a flat frame has no inverse for the touches to be mapped through.
constexpr Vec3 kFolded{0.01f, 1.f, 1.f};

// The bar grows out to the right from its left edge (its pivot), above its button, and
// folds back; it is hidden while folded so neither fingers nor the focus find it.
engine::ClipPtr barClip(const char* name, bool appear) {
  auto clip = std::make_shared<engine::AnimationClip>(name, kBarSlideSeconds);
  clip->addScaleKey(kBarPath, 0.f, appear ? kFolded : Vec3(1.f))
      .addScaleKey(kBarPath, kBarSlideSeconds, appear ? Vec3(1.f) : kFolded);
  clip->addActiveKey(kBarPath, 0.f, true).addActiveKey(kBarPath, kBarSlideSeconds, appear);
  return clip;
}

void buildTitleAndRider(MenuParts& p, engine::GameObject& root) {
  growsWithUiScale(label(p.scene, root, "Title", {{1.f, 1.f}, {-40.f, -36.f}, {470.f, 80.f}},
                         gameText("menu.title"), 76, kMenuInk, true)
                       .gameObject());
  engine::GameObject& card =
      panel(p.scene, root, "RiderCard", {{0.f, 1.f}, {24.f, -24.f}, {300.f, 112.f}});
  growsWithUiScale(card);
  label(p.scene, card, "RiderLabel", {{0.f, 1.f}, {20.f, -14.f}, {260.f, 24.f}},
        gameText("menu.rider"), 18, kMenuGold, true)
      .alignment = engine::TextAlignment::MiddleLeft;
  engine::UiText& name =
      label(p.scene, card, "playerNameAtMenu", {{0.f, 1.f}, {20.f, -38.f}, {260.f, 38.f}}, "Guest",
            30, kMenuInk, true);
  name.alignment = engine::TextAlignment::MiddleLeft;
  label(p.scene, card, "AgeLabel", {{0.f, 0.f}, {20.f, 12.f}, {60.f, 26.f}}, gameText("menu.age"),
        20, kMenuSoftInk)
      .alignment = engine::TextAlignment::MiddleLeft;
  engine::UiText& age = label(p.scene, card, "ageText", {{0.f, 0.f}, {80.f, 12.f}, {200.f, 26.f}},
                              "N/A", 20, kMenuInk);
  age.alignment = engine::TextAlignment::MiddleLeft;
  p.login.playerNameAtMenu = &name;
  p.menu.ageText = &age;
}

void buildModes(MenuParts& p, engine::GameObject& root) {
  struct Mode {
    const char* step;
    const char* caption;  // a text key
  };
  constexpr Mode kModes[] = {{"testRide", "menu.mode.test_ride"},
                             {"quickRace", "menu.mode.quick_race"},
                             {"timeTrial", "menu.mode.time_attack"},
                             {"championShip", "menu.mode.championship"},
                             {"knockOut", "menu.mode.knock_out"}};
  // A column up from the bottom right, Knock Out lowest.
  float y = 36.f + 66.f * 4.f;
  for (const Mode& m : kModes) {
    growsWithUiScale(stepButton(p.scene, root, p.menu, m.step,
                                {{1.f, 0.f}, {-40.f, y}, {340.f, 60.f}}, gameText(m.caption), 30)
                         .gameObject());
    y -= 66.f;
  }
}

void buildSettingsBar(MenuParts& p, engine::GameObject& root) {
  growsWithUiScale(stepButton(p.scene, root, p.menu, "settingOpenClose",
                              {{0.f, 0.f}, {24.f, 24.f}, {180.f, 72.f}}, gameText("menu.settings"))
                       .gameObject());
  // Three rows of three above Settings; the holder spans the panel and grows from its
  // bottom-left corner, so the bar keeps its place over the button at every size.
  engine::GameObject& holder = p.scene.createObject("settingShow", &root);
  auto& spread = holder.addComponent<engine::UiRect>();
  spread.stretch();
  spread.pivot = Vec2(0.f);
  growsWithUiScale(holder);
  engine::GameObject& bar =
      panel(p.scene, holder, kBarPath, {{0.f, 0.f}, {24.f, 110.f}, {378.f, 156.f}});
  bar.transform().setLocalScale(kFolded);
  bar.setActive(false);
  struct Entry {
    engine::Component& target;
    const char* step;
    const char* caption;  // a text key
  };
  const Entry entries[] = {{p.menu, "soundDlgOpen", "menu.bar.sound"},
                           {p.menu, "controlDlgOpen", "menu.bar.steer"},
                           {p.menu, "helpOpen", "menu.bar.help"},
                           {p.login, "showLOginDlgBtn", "menu.bar.profile"},
                           {p.menu, "moreDlgShow", "menu.bar.more"},
                           {p.menu, "RateUsBtn", "menu.bar.rate_us"},
                           {p.settings, "videoSettingsOpen", "menu.bar.display"}};
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    const Entry& e = entries[i];
    const Vec2 at{12.f + 122.f * float(i % 3), -12.f - 48.f * float(i / 3)};
    stepButton(p.scene, bar, e.target, e.step, {{0.f, 1.f}, at, {116.f, 42.f}}, gameText(e.caption),
               22);
  }
  auto& slide = holder.addComponent<engine::Animation>();
  slide.addClip(barClip("settingAppearAnim", true));
  slide.addClip(barClip("settingHideAnim", false));
  slide.setUseRealTime(true);
  p.menu.settingShow = &slide;
}

// Quit asks first, as the back key does: it opens the quit dialog with the click.
void buildQuitButton(MenuParts& p, engine::GameObject& root) {
  engine::GameObject& o =
      placed(p.scene, "quitBtn", root, {{0.f, 0.f}, {214.f, 24.f}, {140.f, 72.f}});
  growsWithUiScale(o);
  skinPicture(o, UiImage::ButtonNormal);
  auto& button = o.addComponent<engine::UiButton>();
  button.onClick.add(p.music, "buttonClickYes");
  engine::GameObject& face = p.scene.createObject("Text", &o);
  face.addComponent<engine::UiRect>().stretch(6.f);
  caption(face, gameText("menu.quit"), 28, engine::Vec4(1.f), true);
  // The dialog is made later; the binding is added when it exists (see buildSettingsDialogs).
}

}  // namespace

void buildMainMenuPanel(MenuParts& p) {
  engine::GameObject& root = p.menu.gameObject();
  buildTitleAndRider(p, root);
  buildModes(p, root);
  buildSettingsBar(p, root);
  buildQuitButton(p, root);
  p.panels.mainMenu = &root;
}

}  // namespace content
