// The main menu's dialogs: the volumes, the steering mode, the more-games page, quit, and
// the ask panel that offers to go on with a championship or knock-out series.
#include <string>

#include "content/files/game_texts.h"
#include "content/procedural/colour.h"
#include "content/scenes/menu_parts.h"
#include "content/scenes/menu_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/frontend/ask_panel.h"
#include "game/frontend/main_menu.h"
#include "game/frontend/main_scene_handler.h"

namespace content {
namespace {

using engine::Vec2;

// The box's parent is what the menu's fields hold, so showing or hiding one takes the whole dialog
// with it. The parent is used unchecked, so pass only a box that dialog() made; buildAskPanel's
// box comes from panel() and is stored as it is.
engine::GameObject& shadeOf(engine::GameObject& box) {
  return box.transform().parent()->gameObject();
}

// Each dialog passes its own step name, because the step is all that tells MainMenu which dialog
// to close.
void closeButton(MenuParts& p, engine::GameObject& box, const char* step) {
  stepButton(p.scene, box, p.menu, step, {{0.5f, 0.f}, {0.f, 48.f}, {220.f, 64.f}},
             gameText("dialog.close"));
}

// One volume bar: its name, minus, ten segments (lowest first) over their empty slots, plus.
void volumeRow(MenuParts& p, engine::GameObject& box, float y, const char* titleKey,
               const char* prefix, const char* dec, const char* inc, std::uint32_t colour,
               game::MainMenu::Segments& segments) {
  // The row is laid out by hand around the box's centre: the name spans -370 to -210, minus -202
  // to -138, and plus starts at 238. Widening one part means moving its neighbours.
  label(p.scene, box, std::string(prefix) + "Label", {{0.5f, 0.5f}, {-290.f, y}, {160.f, 44.f}},
        gameText(titleKey), 28, kMenuInk, true);
  stepButton(p.scene, box, p.menu, dec, {{0.5f, 0.5f}, {-170.f, y}, {64.f, 64.f}}, "-", 36);
  for (int i = 0; i < game::kVolumeSegments; ++i) {
    // A pitch of 34 with segments 28 wide leaves gaps of 6. With ten segments the centres run from
    // -100 to 206, so the last one ends at 220, 18 short of the plus button.
    const Place at{{0.5f, 0.5f}, {-100.f + 34.f * i, y}, {28.f, 44.f}};
    // The slot is made before the lit segment at the same place, so it lies beneath and shows
    // through whenever that segment is switched off.
    auto& slot =
        placed(p.scene, std::string(prefix) + "Slot", box, at).addComponent<engine::UiImage>();
    slot.color = toVec4(hex(0x0A1424, 200));
    slot.catchesTouches = false;
    engine::GameObject& lit = placed(p.scene, std::string(prefix) + std::to_string(i), box, at);
    auto& image = lit.addComponent<engine::UiImage>();
    image.color = toVec4(hex(colour));
    image.catchesTouches = false;
    // Segments start dark; the menu lights them through the pointers stored here. `segments`
    // refers to the menu's own array, so this fills its field directly, index 0 being the lowest.
    lit.setActive(false);
    segments[i] = &lit;
  }
  stepButton(p.scene, box, p.menu, inc, {{0.5f, 0.5f}, {270.f, y}, {64.f, 64.f}}, "+", 36);
}

void buildSoundDialog(MenuParts& p) {
  engine::GameObject& box =
      dialog(p.scene, p.canvas, "soundPanel", {760.f, 400.f}, gameText("dialog.volume"));
  // The two rows share a box, so they need different prefixes to keep their object names apart,
  // and each fills its own array in the menu.
  volumeRow(p, box, 50.f, "dialog.volume.sounds", "soundBar", "soundDec", "soundInc", 0x3CCBFF,
            p.menu.soundBars);
  volumeRow(p, box, -40.f, "dialog.volume.music", "musicBar", "musicDec", "musicInc", kMenuGold,
            p.menu.musicBars);
  closeButton(p, box, "soundDlgClose");
  p.menu.soundPanel = &shadeOf(box);
}

void buildControlDialog(MenuParts& p) {
  engine::GameObject& box =
      dialog(p.scene, p.canvas, "controlPanel", {760.f, 420.f}, gameText("dialog.steering"));
  struct Option {
    const char* step;
    const char* mark;
    // A reference to the menu's own field, so assigning it in the loop below wires the menu even
    // though the options are const.
    game::MainMenu::ObjectRef& markField;
    const char* caption;  // text keys
    const char* note;
    float x;
  };
  const Option options[] = {{"tiltSel", "tiltGlow", p.menu.tiltGlow, "dialog.steering.tilt",
                             "dialog.steering.tilt_note", -170.f},
                            {"ButtonsSel", "buttonsGlow", p.menu.buttonsGlow,
                             "dialog.steering.buttons", "dialog.steering.buttons_note", 170.f}};
  for (const Option& o : options) {
    const Place at{{0.5f, 0.5f}, {o.x, 40.f}, {280.f, 80.f}};
    // The mark takes the button's exact place and is made first, so that it is drawn behind the
    // button.
    o.markField = &choiceMark(p.scene, box, o.mark, at);
    stepButton(p.scene, box, p.menu, o.step, at, gameText(o.caption), 32);
    // Notes 320 wide at -170 and 170 leave 20 between them; wrapping keeps a long translation from
    // running into the other note.
    label(p.scene, box, std::string(o.step) + "Note", {{0.5f, 0.5f}, {o.x, -50.f}, {320.f, 70.f}},
          gameText(o.note), 20, kMenuSoftInk)
        .overflow = engine::TextOverflow::Wrap;
  }
  closeButton(p, box, "controlDlgClose");
  p.menu.controlPanel = &shadeOf(box);
}

void buildMoreDialog(MenuParts& p) {
  engine::GameObject& box =
      dialog(p.scene, p.canvas, "morePanel", {860.f, 420.f}, gameText("dialog.more"));
  const char* const ads[][2] = {
      {"ad1", "dialog.more.ad1"}, {"ad2", "dialog.more.ad2"}, {"ad3", "dialog.more.ad3"}};
  // Three buttons 240 wide at -270, 0 and 270 leave gaps of 30 and end at 390, inside the box's
  // half width of 430.
  float x = -270.f;
  for (const auto& ad : ads) {
    // These steps go to the panel switcher, while the dialog's other buttons call MainMenu.
    stepButton(p.scene, box, p.panels, ad[0], {{0.5f, 0.5f}, {x, 50.f}, {240.f, 96.f}},
               gameText(ad[1]), 28);
    x += 270.f;
  }
  stepButton(p.scene, box, p.menu, "tryIt", {{0.5f, 0.5f}, {0.f, -50.f}, {300.f, 64.f}},
             gameText("dialog.more.all"));
  closeButton(p, box, "moreDlgClose");
  p.menu.morePanel = &shadeOf(box);
}

void buildQuitDialog(MenuParts& p) {
  engine::GameObject& box =
      dialog(p.scene, p.canvas, "quitPanel", {560.f, 300.f}, gameText("dialog.quit"));
  label(p.scene, box, "Question", {{0.5f, 0.5f}, {0.f, 20.f}, {480.f, 40.f}},
        gameText("dialog.quit.note"), 24, kMenuSoftInk);
  stepButton(p.scene, box, p.menu, "quitNo", {{0.5f, 0.f}, {-120.f, 56.f}, {200.f, 64.f}},
             gameText("dialog.quit.stay"));
  stepButton(p.scene, box, p.menu, "quitYes", {{0.5f, 0.f}, {120.f, 56.f}, {200.f, 64.f}},
             gameText("dialog.quit.quit"));
  engine::GameObject& quitPanel = shadeOf(box);
  p.menu.quitPanel = &quitPanel;
  // The menu's quit button asks as the back key does.
  if (engine::GameObject* quit = p.scene.find("quitBtn"))
    quit->getComponent<engine::UiButton>()->onClick.add(quitPanel, "setActive", true);
}

}  // namespace

// Must run after buildMainMenuPanel: the quit dialog looks up "quitBtn" by name, and if it isn't
// there yet the binding is skipped silently and the button only plays its click.
void buildSettingsDialogs(MenuParts& p) {
  buildSoundDialog(p);
  buildControlDialog(p);
  buildMoreDialog(p);
  buildQuitDialog(p);
}

void buildAskPanel(MenuParts& p) {
  engine::GameObject& box =
      panel(p.scene, p.canvas, "askPanel", {{0.5f, 0.5f}, {0.f, 0.f}, {680.f, 340.f}});
  // The limit repeats the size given to panel() above; change the two together.
  growsWithUiScale(box, fitsWindowUpTo({680.f, 340.f}));
  auto& ask = box.addComponent<game::askPanel>();
  label(p.scene, box, "Title", {{0.5f, 1.f}, {0.f, -50.f}, {620.f, 52.f}}, gameText("dialog.ask"),
        38, kMenuGold, true);
  label(p.scene, box, "Question", {{0.5f, 0.5f}, {0.f, 20.f}, {600.f, 40.f}},
        gameText("dialog.ask.question"), 24, kMenuSoftInk);
  stepButton(p.scene, box, ask, "continueBtnFtn", {{0.5f, 0.f}, {-140.f, 60.f}, {240.f, 70.f}},
             gameText("dialog.ask.go_on"));
  stepButton(p.scene, box, ask, "restartBtnFtn", {{0.5f, 0.f}, {140.f, 60.f}, {240.f, 70.f}},
             gameText("dialog.ask.start_again"));
  // Hidden only once it is fully built. The box itself goes to the switcher, and the component its
  // buttons call sits on that same box.
  box.setActive(false);
  p.panels.askPanel = &box;
}

}  // namespace content
