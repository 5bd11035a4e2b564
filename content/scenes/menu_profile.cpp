// The rider profile dialog: the stored name, country and age on a card at the top, and an
// entry field for each below; Enter (or leaving a changed field) keeps what was typed.
#include <string>

#include "content/files/game_texts.h"
#include "content/procedural/colour.h"
#include "content/scenes/menu_parts.h"
#include "content/scenes/menu_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "game/frontend/login_info.h"

namespace content {
namespace {

engine::UiText& cardText(MenuParts& p, engine::GameObject& box, const char* name, float x, float y,
                         float width, int size, bool bold) {
  return label(p.scene, box, name, {{0.5f, 0.5f}, {x, y}, {width, size + 10.f}}, "", size, kMenuInk,
               bold);
}

// A caption and an entry field whose confirm hands the text to `step` of the dialog.
engine::UiTextField& entryRow(MenuParts& p, engine::GameObject& box, const char* step,
                              const char* titleKey, float y, int maxLength) {
  label(p.scene, box, std::string(step) + "Label", {{0.5f, 0.5f}, {-230.f, y}, {150.f, 44.f}},
        gameText(titleKey), 26, kMenuSoftInk, true)
      .alignment = engine::TextAlignment::MiddleRight;
  engine::GameObject& well =
      placed(p.scene, std::string(step) + "Box", box, {{0.5f, 0.5f}, {80.f, y}, {440.f, 52.f}});
  well.addComponent<engine::UiImage>().color = toVec4(hex(0x0A1424, 230));
  engine::GameObject& o = p.scene.createObject(step, &well);
  o.addComponent<engine::UiRect>().stretch(12.f);
  auto& field = o.addComponent<engine::UiTextField>();
  field.fontSize = 26;
  field.color = toVec4(hex(kMenuInk));
  field.alignment = engine::TextAlignment::MiddleLeft;
  field.maxLength = maxLength;
  field.onConfirm.add(p.login, step);
  return field;
}

}  // namespace

void buildProfileDialog(MenuParts& p) {
  engine::GameObject& box =
      dialog(p.scene, p.canvas, "loginDlg", {760.f, 540.f}, gameText("profile.title"));
  p.login.playerName = &cardText(p, box, "playerName", 0.f, 142.f, 600.f, 36, true);
  label(p.scene, box, "CountryLabel", {{0.5f, 0.5f}, {-150.f, 104.f}, {280.f, 24.f}},
        gameText("profile.country"), 18, kMenuGold, true);
  label(p.scene, box, "AgeLabel", {{0.5f, 0.5f}, {150.f, 104.f}, {280.f, 24.f}},
        gameText("profile.age"), 18, kMenuGold, true);
  p.login.countryName = &cardText(p, box, "countryName", -150.f, 76.f, 280.f, 26, false);
  p.login.Age = &cardText(p, box, "Age", 150.f, 76.f, 280.f, 26, false);
  // The name is what the dialog asks for first: its field takes the typing as it opens.
  entryRow(p, box, "Name", "profile.name", 0.f, int(game::kMaxRiderNameLength)).focusWhenShown =
      true;
  entryRow(p, box, "Country", "profile.country", -66.f, 24);
  entryRow(p, box, "riderAge", "profile.age", -132.f, 12);
  label(p.scene, box, "Hint", {{0.5f, 0.5f}, {0.f, -194.f}, {680.f, 30.f}},
        gameText("profile.hint"), 20, kMenuSoftInk);
  stepButton(p.scene, box, p.login, "crossBtn", {{1.f, 1.f}, {-48.f, -46.f}, {64.f, 60.f}},
             gameText("profile.close"), 30);
  p.login.loginDlg = &box.transform().parent()->gameObject();
}

}  // namespace content
