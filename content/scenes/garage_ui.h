// The screen parts both garages are made of: boxes and labels in the skin, buttons named
// after the step they call, stat bars with their front and back fills, a stat's video
// and price buttons with their texts inside, look swatches with lock marks and pop-ups,
// the cash badge and the dialogs every garage has (cash short, video error, loading).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "content/files/game_texts.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/garage/garage_panel.h"

namespace engine {
class Scene;
class UiImage;
}  // namespace engine

namespace content::garage_ui {

using engine::Vec2;
using engine::Vec4;

inline constexpr Vec4 kWhite{1.f};
inline constexpr Vec4 kGold{1.f, 0.84f, 0.25f, 1.f};
inline constexpr Vec4 kPale{0.72f, 0.84f, 0.95f, 1.f};
inline constexpr Vec4 kDim{0.02f, 0.04f, 0.08f, 0.72f};

// Every element below sits with its centre at `offset` from `anchor` of its parent.
engine::GameObject& centred(engine::Scene& scene, std::string name, engine::GameObject* parent,
                            Vec2 anchor, Vec2 offset, Vec2 size);
// A skin panel.
engine::GameObject& box(engine::Scene& scene, std::string name, engine::GameObject* parent,
                        Vec2 anchor, Vec2 offset, Vec2 size);
// A text of its own, pinned like a box.
engine::UiText& label(engine::Scene& scene, std::string name, engine::GameObject* parent,
                      Vec2 anchor, Vec2 offset, Vec2 size, std::string_view text, int fontSize,
                      Vec4 colour = kWhite, bool bold = false,
                      engine::TextAlignment align = engine::TextAlignment::MiddleCenter);
// A full-screen shade that holds what lies under it off the fingers and the focus.
engine::GameObject& shade(engine::Scene& scene, std::string name, engine::GameObject* parent);

// A skin button with a caption and no binding yet (one that shows and hides panels).
engine::UiButton& plainButton(engine::Scene& scene, std::string name, engine::GameObject* parent,
                              Vec2 anchor, Vec2 offset, Vec2 size, std::string_view text);
// A skin button whose object is named after `step` and whose click runs that step on
// `target`; `caption` (when not empty) is its label.
engine::UiButton& stepButton(engine::Scene& scene, std::string_view step,
                             engine::GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size,
                             std::string_view caption, engine::Component& target);

// An arrow button in the skin (pointing right or left), named after `step`, centred at
// `offset` from its parent's centre.
engine::UiButton& arrowButton(engine::Scene& scene, std::string_view step,
                              engine::GameObject* parent, Vec2 offset, bool pointsRight,
                              engine::Component& target, float size = 96.f);

// A stat bar: a frame, the back fill (one step ahead) and the front fill (the level).
struct Bar {
  engine::UiImage* front = nullptr;
  engine::UiImage* back = nullptr;
};
Bar statBar(engine::Scene& scene, std::string_view frontName, std::string_view backName,
            engine::GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size);

// A stat's video and price buttons side by side, each with its text inside (the text's
// parent is the button, which the garage hides once the stat is spent).
struct StatButtons {
  engine::UiText* video = nullptr;
  engine::UiText* price = nullptr;
};
struct StatNames {
  std::string_view watchStep, buyStep, videoText, priceText;
};
StatButtons statButtons(engine::Scene& scene, engine::GameObject* parent, Vec2 at,
                        const StatNames& names, engine::Component& target);

// One stat of a garage: its names on screen and the garage's fields they fill.
template <class Garage>
struct StatRow {
  std::string_view title;  // a text key
  std::string_view barFront, barBack, panelFront, panelBack;
  StatNames buttons;
  game::ImageRef Garage::*front;
  game::ImageRef Garage::*back;
  game::ImageRef Garage::*upgradeFront;
  game::ImageRef Garage::*upgradeBack;
  game::TextRef Garage::*videoText;
  game::TextRef Garage::*priceText;
};

// What a locked look's pop-up calls and shows.
struct LockedLookNames {
  game::LookColour colour;
  std::string_view title;  // the pop-up's heading, a text key
  std::string_view watchStep, buyStep;
  int price;
};

// Where a garage's stat rows go: the page shows bars only, the upgrade panel adds the
// video and price buttons.
struct StatRowLayout {
  float step;  // between rows
  float labelX, labelWidth;
  int fontSize;
  Vec4 colour;
  float barX;
  Vec2 barSize;
  bool upgradePanel;  // its own bars and the buttons
};
inline constexpr StatRowLayout kPageRows{58.f,  104.f, 150.f,         19,
                                         kPale, 268.f, {164.f, 26.f}, false};
inline constexpr StatRowLayout kUpgradeRows{96.f,   130.f, 200.f,         24,
                                            kWhite, 420.f, {340.f, 34.f}, true};

// One row per stat from `top` (below the top of `box`), wired into the garage's fields.
template <class Garage, std::size_t N>
void statRows(engine::Scene& scene, Garage& garage, engine::GameObject* box,
              const std::array<StatRow<Garage>, N>& rows, float top, const StatRowLayout& layout) {
  for (std::size_t i = 0; i < N; ++i) {
    const StatRow<Garage>& row = rows[i];
    const float y = top - layout.step * float(i);
    label(scene, "Label", box, {0.f, 1.f}, {layout.labelX, y}, {layout.labelWidth, 40.f},
          gameText(row.title), layout.fontSize, layout.colour, true,
          engine::TextAlignment::MiddleLeft);
    const bool panel = layout.upgradePanel;
    const Bar bar =
        statBar(scene, panel ? row.panelFront : row.barFront, panel ? row.panelBack : row.barBack,
                box, {0.f, 1.f}, {layout.barX, y}, layout.barSize);
    garage.*(panel ? row.upgradeFront : row.front) = bar.front;
    garage.*(panel ? row.upgradeBack : row.back) = bar.back;
    if (!panel) continue;
    const StatButtons buttons = statButtons(scene, box, {770.f, y}, row.buttons, garage);
    garage.*row.videoText = buttons.video;
    garage.*row.priceText = buttons.price;
  }
}

// The page's stats box: a heading, a bar per stat and the button that opens the upgrade
// panel (the garage's `upgradesBtn`), at `offset` from the left middle of `parent`.
template <class Garage, std::size_t N>
engine::GameObject& statsBox(engine::Scene& scene, Garage& garage, engine::GameObject* parent,
                             std::string_view heading, const std::array<StatRow<Garage>, N>& rows,
                             std::string_view openStep, Vec2 offset) {
  const float height = 132.f + kPageRows.step * float(N);
  engine::GameObject& stats = box(scene, "Stats", parent, {0.f, 0.5f}, offset, {360.f, height});
  label(scene, "Heading", &stats, {0.5f, 1.f}, {0.f, -30.f}, {320.f, 34.f}, heading, 22, kGold,
        true);
  statRows(scene, garage, &stats, rows, -84.f, kPageRows);
  garage.upgradesBtn = &stepButton(scene, openStep, &stats, {0.5f, 0.f}, {0.f, 52.f}, {260.f, 64.f},
                                   gameText("garage.upgrade"), garage)
                            .gameObject();
  return stats;
}

// The upgrade panel, hidden: a shade over everything with a box of the stat rows and the
// button that closes it.
template <class Garage, std::size_t N>
engine::GameObject& upgradePanel(engine::Scene& scene, Garage& garage, engine::GameObject* parent,
                                 std::string name, std::string_view heading,
                                 const std::array<StatRow<Garage>, N>& rows,
                                 std::string_view closeStep) {
  engine::GameObject& panel = shade(scene, std::move(name), parent);
  const float height = 142.f + kUpgradeRows.step * float(N);
  engine::GameObject& inner = box(scene, "Box", &panel, {0.5f, 0.5f}, {0.f, 0.f}, {940.f, height});
  label(scene, "Heading", &inner, {0.f, 1.f}, {200.f, -46.f}, {340.f, 50.f}, heading, 32, kGold,
        true, engine::TextAlignment::MiddleLeft);
  label(scene, "Hint", &inner, {0.5f, 0.f}, {0.f, 34.f}, {880.f, 30.f},
        gameText("garage.upgrades.hint"), 17, kPale);
  stepButton(scene, closeStep, &inner, {1.f, 1.f}, {-100.f, -46.f}, {160.f, 58.f},
             gameText("garage.close"), garage);
  statRows(scene, garage, &inner, rows, -124.f, kUpgradeRows);
  panel.setActive(false);
  return panel;
}

// A look of a garage's list: its choose step and name, and for a locked one its pop-up.
struct LookChoice {
  const char* chooseStep;
  const char* name;  // a text key
  bool locked;
  LockedLookNames lock;
};

// A look's choose button: a two-tone swatch with the look's name.
engine::UiButton& swatch(engine::Scene& scene, std::string_view chooseStep,
                         engine::GameObject* parent, Vec2 offset, Vec2 size, Vec4 base, Vec4 trim,
                         std::string_view name, engine::Component& target);

// A locked look's lock mark on its swatch and its pop-up (video and buy buttons with
// the count and price inside), wired into the garage's fields for `colour`.
void lockedLook(engine::Scene& scene, game::GaragePanel& garage, const LockedLookNames& names,
                engine::UiButton& swatchButton, engine::GameObject* popParent, Vec2 popAnchor,
                Vec2 popOffset);

// A look's swatch, with its lock mark and pop-up when it is locked.
void lookButton(engine::Scene& scene, game::GaragePanel& garage, const LookChoice& look,
                engine::GameObject* box, Vec2 offset, Vec2 size, Vec4 base, Vec4 trim,
                engine::GameObject* popParent, Vec2 popAnchor, Vec2 popOffset);

// The cash badge, the cash-short dialog with its panel, the video error panel and the
// loading cover, wired into the garage; the dialogs go on top of what `parent` holds so
// far, so build them last.
void cashBadge(engine::Scene& scene, game::GaragePanel& garage, engine::GameObject* parent);
void dialogs(engine::Scene& scene, game::GaragePanel& garage, engine::GameObject* parent);
engine::GameObject& loadingCover(engine::Scene& scene, engine::GameObject* parent);

// How far a garage page's clusters grow with the player's UI scale: each from its own
// place (the corners' and edges' clusters away from the middle), the panels up to where
// they meet the title, the cash or the foot's buttons on 1280 x 720, the foot's row of
// buttons (anchored to the bottom edge) up to where its neighbours meet, and the dialogs
// over the page up to what fits the window.
struct PageGrowth {
  float panels = 1.f;
  float foot = 1.f;
};
// Marks every element `page` holds (not the page itself) as PageGrowth says; a full-page
// shade's box grows as far as it fits. For a canvas that scales by elements.
void growsWithUiScale(engine::GameObject& page, PageGrowth growth);

}  // namespace content::garage_ui
