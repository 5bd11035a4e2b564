// The track screen: the five tracks' maps one at a time between two arrows, the laps,
// opponents and difficulty to the right, back and play at the foot.
#include <algorithm>
#include <string>

#include "content/files/game_texts.h"
#include "content/procedural/colour.h"
#include "content/scenes/menu_parts.h"
#include "content/scenes/menu_widgets.h"
#include "content/scenes/render_helpers.h"
#include "content/scenes/track_previews.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/frontend/lod_track_sel.h"
#include "game/frontend/main_scene_handler.h"

namespace content {
namespace {

using ObjectRef = game::LodTrackSel::ObjectRef;

// Distance from the middle of the screen to the middle of the right-hand column. Its panels are
// 400 wide, so their right edge lies at 350 + 200 = 550 of the 640 units available, and 640 / 550
// gives the 116 % below.
constexpr float kColumnX = 350.f;
// The UI scale's reach here: the column of counters meets the window's right edge at
// 116 % of 1280 x 720, the preview the title above and the back button below.
constexpr float kGrowsUpTo = 1.15f;
// Measured from the screen's middle, the preview runs from -490 to 30 across, which leaves 120
// units before the column begins at 150.
constexpr engine::Vec2 kPreviewAt{-230.f, 10.f};
constexpr engine::Vec2 kPreviewSize{520.f, 440.f};
constexpr float kMapSide = 340.f;
// The arrows sit on the preview's sides, beside the map, so they grow with it.
constexpr float kArrowInset = 15.f;  // from the preview's edges

// The index ties three things together: the map, the title and the track1 to track5 field must all
// be in the same order.
void buildPreviews(MenuParts& p, engine::GameObject& screen, game::LodTrackSel& sel) {
  engine::GameObject& frame =
      panel(p.scene, screen, "Preview", {{0.5f, 0.5f}, kPreviewAt, kPreviewSize});
  growsWithUiScale(frame, kGrowsUpTo);
  ObjectRef* previews[] = {&sel.track1, &sel.track2, &sel.track3, &sel.track4, &sel.track5};
  const TrackPreviews& maps = trackPreviews();
  for (int i = 0; i < 5; ++i) {
    engine::GameObject& track = p.scene.createObject("track" + std::to_string(i + 1), &frame);
    track.addComponent<engine::UiRect>().stretch();
    engine::GameObject& map =
        placed(p.scene, "Map", track, {{0.5f, 0.5f}, {0.f, 30.f}, engine::Vec2(kMapSide)});
    auto& image = map.addComponent<engine::UiImage>();
    // The map is only a picture, so it must not take touches meant for the arrows, whose inner
    // edges reach 13 units over a full-width map.
    image.catchesTouches = false;
    if (maps[i]) {
      image.sprite = toSprite(maps[i]);
      // Keep the map's shape inside the square.
      const engine::Vec2 size{float(maps[i]->width()), float(maps[i]->height())};
      // The longer side becomes 340 and the other follows: a 512 x 256 map is shown at 340 x 170.
      map.getComponent<engine::UiRect>()->sizeOffset = size * (kMapSide / std::max(size.x, size.y));
    } else {
      // With no map to show, the image stays a plain dark square at the full 340 units.
      image.color = toVec4(hex(0x0A1424));
    }
    label(p.scene, track, "TrackName", {{0.5f, 0.f}, {0.f, 38.f}, {460.f, 44.f}}, trackTitle(i), 32,
          kMenuGold, true);
    track.setActive(i == 0);
    *previews[i] = &track;
  }
}

// `step` serves as both the object's name and the step called on `sel`, so renaming one renames
// the other. The height of 10 repeats kPreviewAt.y and has to be changed along with it.
void arrow(MenuParts& p, engine::GameObject& screen, game::LodTrackSel& sel, const char* step,
           UiImage picture, float x, ObjectRef& field) {
  engine::GameObject& o = placed(p.scene, step, screen, {{0.5f, 0.5f}, {x, 10.f}, {88.f, 88.f}});
  skinPicture(o, picture);
  growsWithUiScale(o, kGrowsUpTo);
  o.addComponent<engine::UiButton>().onClick.add(sel, step);
  field = &o;
}

// A titled panel with minus, the count and plus.
engine::GameObject& counter(MenuParts& p, engine::GameObject& screen, game::LodTrackSel& sel,
                            const char* name, const char* titleKey, float y, const char* minus,
                            const char* plus, ObjectRef& minusField, ObjectRef& plusField,
                            const char* textName, engine::Weak<engine::UiText>& text,
                            const char* start) {
  // Heights are set by hand: at 116 tall, the laps panel (168) spans 110 to 226 and the opponents
  // panel (44) spans -14 to 102, 8 units apart.
  engine::GameObject& box =
      panel(p.scene, screen, name, {{0.5f, 0.5f}, {kColumnX, y}, {400.f, 116.f}});
  growsWithUiScale(box, kGrowsUpTo);
  label(p.scene, box, "Title", {{0.5f, 1.f}, {0.f, -12.f}, {360.f, 30.f}}, gameText(titleKey), 24,
        kMenuGold, true);
  // The fields keep the buttons' objects rather than the buttons, so a whole button can be hidden
  // at the end of its range.
  minusField =
      &stepButton(p.scene, box, sel, minus, {{0.5f, 0.f}, {-120.f, 14.f}, {76.f, 56.f}}, "-", 34)
           .gameObject();
  plusField =
      &stepButton(p.scene, box, sel, plus, {{0.5f, 0.f}, {120.f, 14.f}, {76.f, 56.f}}, "+", 34)
           .gameObject();
  text = &label(p.scene, box, textName, {{0.5f, 0.f}, {0.f, 16.f}, {120.f, 50.f}}, start, 38,
                kMenuInk, true);
  return box;
}

void buildDifficulty(MenuParts& p, engine::GameObject& screen, game::LodTrackSel& sel) {
  engine::GameObject& box =
      panel(p.scene, screen, "diffPanel", {{0.5f, 0.5f}, {kColumnX, -112.f}, {400.f, 130.f}});
  growsWithUiScale(box, kGrowsUpTo);
  label(p.scene, box, "Title", {{0.5f, 1.f}, {0.f, -22.f}, {360.f, 30.f}},
        gameText("track.difficulty"), 24, kMenuGold, true);
  struct Level {
    const char* step;
    const char* mark;
    const char* caption;  // a text key
    // A reference, so that filling it in the loop below writes straight into the LodTrackSel.
    ObjectRef& field;
  };
  Level levels[] = {{"easySel", "easySelct", "track.easy", sel.easySelct},
                    {"mediumSel", "mediumSelct", "track.medium", sel.mediumSelct},
                    {"hardSel", "hardSelct", "track.hard", sel.hardSelct}};
  // Centres at -124, 0 and 124 with buttons 116 wide leave gaps of 8, enough for the 6 units by
  // which a mark sticks out on each side.
  float x = -124.f;
  for (Level& l : levels) {
    const Place at{{0.5f, 0.f}, {x, 16.f}, {116.f, 56.f}};
    // Made before its button, so the button is drawn over it and only the gold rim shows.
    engine::GameObject& mark = choiceMark(p.scene, box, l.mark, at);
    mark.setActive(false);  // the stored difficulty shows its mark when the screen opens
    l.field = &mark;
    stepButton(p.scene, box, sel, l.step, at, gameText(l.caption), 22);
    x += 124.f;
  }
  sel.diffPanel = &box;
}

}  // namespace

// Builds the screen under the canvas and fills the LodTrackSel on it with the objects it works on.
// The helpers create the objects and store them in its fields, so hiding an arrow or a counter
// button has to come after the helper that made it. The whole screen is hidden last and handed to
// the panels component.
void buildTrackScreen(MenuParts& p) {
  engine::GameObject& screen = p.scene.createObject("lodtracksPanel", &p.canvas);
  screen.addComponent<engine::UiRect>().stretch();
  auto& sel = screen.addComponent<game::LodTrackSel>();
  growsWithUiScale(label(p.scene, screen, "Title", {{0.5f, 1.f}, {0.f, -16.f}, {600.f, 64.f}},
                         gameText("track.title"), 48, kMenuInk, true)
                       .gameObject(),
                   kGrowsUpTo);
  buildPreviews(p, screen, sel);
  // Half the preview's width less the inset and half an arrow: 260 - 15 - 44 = 201, taken to
  // either side of the preview's centre.
  const float arrowX = kPreviewSize.x * 0.5f - kArrowInset - 44.f;
  arrow(p, screen, sel, "trackPrevFtn", UiImage::ArrowLeft, kPreviewAt.x - arrowX, sel.trackPrev);
  arrow(p, screen, sel, "trackNextFtn", UiImage::ArrowRight, kPreviewAt.x + arrowX, sel.trackNext);
  sel.trackPrev->setActive(false);  // the first track is on view
  sel.LapsPanel =
      &counter(p, screen, sel, "LapsPanel", "track.laps", 168.f, "lapsMinus", "lapsPlus",
               sel.laps_minus, sel.laps_plus, "lapsText", sel.lapsText, "1");
  sel.OppPanel = &counter(p, screen, sel, "OppPanel", "track.opponents", 44.f, "OppMinus",
                          "OppPlus", sel.opp_minus, sel.opp_plus, "oppText", sel.oppText, "9");
  // The opening counts: one lap (nothing to take off) and nine opponents (the most).
  sel.laps_minus->setActive(false);
  sel.opp_plus->setActive(false);
  buildDifficulty(p, screen, sel);
  // Back calls its step on the panels component, not on this screen's LodTrackSel as the other
  // buttons do.
  growsWithUiScale(stepButton(p.scene, screen, p.panels, "activeMenu",
                              {{0.f, 0.f}, {24.f, 24.f}, {180.f, 72.f}}, gameText("track.back"))
                       .gameObject(),
                   kGrowsUpTo);
  growsWithUiScale(
      stepButton(p.scene, screen, sel, "playbtnFtn", {{1.f, 0.f}, {-24.f, 24.f}, {240.f, 80.f}},
                 gameText("track.play"), 34)
          .gameObject(),
      kGrowsUpTo);
  screen.setActive(false);
  p.panels.lodtracksPanel = &screen;
}

}  // namespace content
