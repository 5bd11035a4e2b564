#include "content/prefabs/standings_panel.h"

#include <string>

#include "content/files/game_texts.h"
#include "content/prefabs/results_art.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_focus_on_show.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/facts/object_names.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec4;

constexpr Vec4 kWhite{1.f};
constexpr Vec4 kGold{1.f, 0.84f, 0.25f, 1.f};
constexpr Vec4 kRowTint{1.f, 1.f, 1.f, 0.6f};
// Twelve rows and the start button in a panel short enough for a phone's 20:9 screen,
// where the canvas is only 644 units high.
constexpr float kRowTop = -100.f;  // under the panel's title
constexpr float kRowPitch = 34.f;
constexpr float kRowHeight = 30.f;

engine::GameObject& element(engine::Scene& s, std::string name, engine::GameObject& parent,
                            Vec2 anchor, Vec2 offset, Vec2 size) {
  engine::GameObject& o = s.createObject(std::move(name), &parent);
  o.addComponent<engine::UiRect>().pinTo(anchor, offset, size);
  return o;
}

engine::UiImage& image(engine::GameObject& o, const engine::Sprite& sprite, Vec4 colour = kWhite) {
  auto& img = o.addComponent<engine::UiImage>();
  img.sprite = sprite;
  img.color = colour;
  return img;
}

engine::UiText& text(engine::GameObject& o, int fontSize, Vec4 colour = kWhite,
                     engine::TextAlignment align = engine::TextAlignment::MiddleCenter) {
  auto& t = o.addComponent<engine::UiText>();
  t.fontSize = fontSize;
  t.color = colour;
  t.alignment = align;
  // Labels let touches through, so the caption stretched over the start button does not take the
  // press meant for the button.
  t.catchesTouches = false;
  return t;
}

// One row: its place (fixed, the rows run top first), the flag, the name and the time.
engine::GameObject& buildRow(engine::Scene& s, engine::GameObject& panel, int i,
                             game::bikersStandings& standings) {
  engine::GameObject& row = element(s, "Row " + std::to_string(i), panel, {0.5f, 1.f},
                                    {0.f, kRowTop - kRowPitch * float(i)}, {740.f, kRowHeight});
  image(row, skinSprite(UiImage::BarFrame), kRowTint);
  text(element(s, "Place", row, {0.f, 0.5f}, {28.f, 0.f}, {44.f, kRowHeight}), 24, kGold)
      .setText(std::to_string(i + 1));
  engine::GameObject& flag = element(s, "Flag", row, {0.f, 0.5f}, {84.f, 0.f}, {40.f, 26.f});
  engine::UiImage& flagImage = image(flag, flagSprites()[game::kPlayerFlag]);
  // From the flag to the time: a long name ends in "…" short of the time.
  engine::UiText& name =
      text(element(s, "Name", row, {0.f, 0.5f}, {140.f, 0.f}, {440.f, kRowHeight}), 24, kWhite,
           engine::TextAlignment::MiddleLeft);
  name.overflow = engine::TextOverflow::Ellipsis;
  engine::UiText& time =
      text(element(s, "Time", row, {1.f, 0.5f}, {-24.f, 0.f}, {120.f, kRowHeight}), 24);
  standings.totalRacers.push_back(&row);
  standings.flagImg.push_back(&flagImage);
  standings.nameText.push_back(&name);
  standings.bestTimeText.push_back(&time);
  return row;
}

// The champion's name over the table, under a chequered strip.
engine::GameObject& buildChampionBanner(engine::Scene& s, engine::GameObject& panel) {
  engine::GameObject& banner =
      element(s, "winnerText", panel, {0.5f, 0.5f}, {0.f, 0.f}, {700.f, 340.f});
  image(banner, skinSprite(UiImage::Panel));
  engine::GameObject& line = s.createObject("Text", &banner);
  line.addComponent<engine::UiRect>().stretch(24.f);
  // "Winner is" and the champion's name, each line kept to the banner.
  text(line, 40, kGold).overflow = engine::TextOverflow::Ellipsis;
  image(element(s, "Chequered", banner, {0.5f, 1.f}, {0.f, -20.f}, {640.f, 40.f}),
        chequeredBannerSprite());
  banner.setActive(false);
  return banner;
}

engine::GameObject& buildStartButton(engine::Scene& s, engine::GameObject& panel,
                                     game::bikersStandings& standings) {
  engine::GameObject& o =
      element(s, game::object_name::kStartButton, panel, {0.5f, 0.f}, {0.f, 30.f}, {220.f, 64.f});
  image(o, skinSprite(UiImage::ButtonNormal));
  o.addComponent<engine::UiButton>().onClick.add(standings, "startBtnFtn");
  // Enter (or a gamepad's A) starts the race, or leads on from the standings, at once.
  o.addComponent<engine::UiFocusOnShow>().showAfterTouch = true;
  engine::GameObject& caption = s.createObject("Text", &o);
  caption.addComponent<engine::UiRect>().stretch();
  text(caption, 28).setText(gameText("race.start"));
  o.setActive(false);
  return o;
}

}  // namespace

StandingsPanel buildStandingsPanel(engine::Scene& scene, engine::GameObject& panel,
                                   engine::GameObject* positions) {
  StandingsPanel out;
  auto& standings = panel.addComponent<game::bikersStandings>();
  standings.posCalc = positions;
  standings.flags = flagSprites();
  for (int i = 0; i < kStandingsRows; ++i) out.rows[i] = &buildRow(scene, panel, i, standings);
  out.winnerText = &buildChampionBanner(scene, panel);
  out.startBtn = &buildStartButton(scene, panel, standings);
  standings.winnerText = out.winnerText;
  standings.startBtn = out.startBtn;
  out.standings = &standings;
  return out;
}

}  // namespace content
