// Names stay in their boxes: the HUD's rider name, the start list's rows, a rider's name
// tag, the complete panel and the champion's banner, each laid out with the system font
// as the overlay lays it out, with a long name and one of many-byte letters. A long name
// ends in "…" on one line inside its box, clear of the cells beside it; a short one is
// never cut. The place and laps figures fit their boxes whole.
#include <algorithm>
#include <string>
#include <vector>

#include "content/files/game_texts.h"
#include "engine/core/text_table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gl/font_locator.h"
#include "engine/ui/gl/font_set.h"
#include "engine/ui/gl/glyph_cache.h"
#include "engine/ui/gl/text_layout.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/race/bikers_standings.h"
#include "game/race/game_controller.h"
#include "game/state/vocabulary.h"
#include "game/tracking/show_head_info.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

using engine::Vec2;

constexpr const char* kLongName = "Bartholomew Montgomery Featherstonehaugh";  // 40 letters
constexpr const char* kManyBytes =
    "\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87-\xC3\x86r\xC3\xB8sk"
    "\xC3\xB8"
    "bing Wolfeschlegelstein";
constexpr const char* kShortName = "Ann";

class NameLabels : public ScenarioFixture {
 protected:
  void SetUp() override {
    if (fonts.empty()) GTEST_SKIP() << "no system font (scripts/setup.sh installs DejaVu)";
  }

  // A start list of the whole field, the player named `name`.
  void openStartList(std::string_view name) {
    game::set(*store, game::keys::ModeSel, game::mode::kQuickRace);
    game::set(*store, game::keys::Laps, 10);
    game::set(*store, game::keys::Opponents, 11);
    game::set(*store, game::keys::DifficultySel, "Medium");
    game::set(*store, game::keys::playerNamee, name);
    ASSERT_TRUE(engine.loadSceneNow("GamePlay"));
    run(2.5f);
    ASSERT_TRUE(object("statPanel")->activeSelf());
  }

  // The text as the overlay lays it out: the box and font size of its draw item.
  struct Laid {
    engine::TextLayout layout;
    Vec2 box{0.f};
    float em = 0.f;  // the font size in pixels
  };
  Laid layOut(const engine::UiText& text) {
    const auto* canvas = text.gameObject().getComponentInParent<engine::Canvas>();
    for (const engine::DrawItem& item : canvas->collect()) {
      if (item.graphic != &text) continue;
      const Vec2 box(glm::length(item.corners[1] - item.corners[0]),
                     glm::length(item.corners[3] - item.corners[0]));
      const engine::TextBox textBox{box, float(item.fontSize) * item.pixelScale, item.alignment,
                                    engine::FontSet::styleFor(text.font), item.overflow};
      return {engine::layoutText(text.codepoints(), textBox, fonts, glyphs), box,
              textBox.pixelsPerEm};
    }
    ADD_FAILURE() << text.gameObject().name() << " is not drawn";
    return {};
  }

  // One line per line of the text, every glyph inside the box; a text with room for it
  // keeps every letter.
  void expectFits(const engine::UiText& text, bool whole) {
    SCOPED_TRACE(text.gameObject().name() + ": " + text.text());
    const Laid laid = layOut(text);
    ASSERT_FALSE(laid.layout.quads.empty());
    EXPECT_EQ(laid.layout.lineCount, text.lineCount());
    // A glyph's picture may stand a little out of its advance (a "J" to the left).
    const float kBleed = std::max(1.5f, 0.08f * laid.em);
    for (const engine::GlyphQuad& q : laid.layout.quads) {
      EXPECT_GE(q.min.x, -kBleed);
      EXPECT_LE(q.max.x, laid.box.x + kBleed);
      EXPECT_GE(q.min.y, -kBleed);
      EXPECT_LE(q.max.y, laid.box.y + kBleed);
    }
    const auto ink = std::count_if(text.codepoints().begin(), text.codepoints().end(),
                                   [](char32_t c) { return c != U' ' && c != U'\n'; });
    if (whole) {
      EXPECT_EQ(std::ptrdiff_t(laid.layout.quads.size()), ink);
    }
  }

  // The text's box inside its parent's and clear of every drawn sibling's.
  void expectInItsCell(const engine::UiText& text) {
    const engine::GameObject& o = text.gameObject();
    SCOPED_TRACE(o.name());
    const engine::ScreenRect own = engine::UiRect::frameOf(o).bounds();
    const engine::Transform* parent = o.transform().parent();
    ASSERT_NE(parent, nullptr);
    const engine::ScreenRect outer = engine::UiRect::frameOf(parent->gameObject()).bounds();
    EXPECT_TRUE(own.min.x >= outer.min.x - 0.5f && own.max.x <= outer.max.x + 0.5f)
        << own.min.x << ".." << own.max.x << " in " << outer.min.x << ".." << outer.max.x;
    for (int i = 0; i < parent->childCount(); ++i) {
      const engine::GameObject& other = parent->child(i).gameObject();
      if (&other == &o || !other.activeInHierarchy() || !other.getComponent<engine::UiGraphic>())
        continue;
      const engine::ScreenRect r = engine::UiRect::frameOf(other).bounds();
      const bool apart = r.max.x <= own.min.x + 0.5f || r.min.x >= own.max.x - 0.5f ||
                         r.max.y <= own.min.y + 0.5f || r.min.y >= own.max.y - 0.5f;
      EXPECT_TRUE(apart) << "runs into " << other.name();
    }
  }

  engine::UiText& textOn(std::string_view name) {
    return *object(name)->getComponent<engine::UiText>();
  }

  engine::FontSet fonts{engine::locateFonts(""), [](std::string_view) {}};
  engine::GlyphCache glyphs;
};

TEST_F(NameLabels, EveryNameLabelKeepsTheNameInsideItsBox) {
  for (const char* name : {kLongName, kManyBytes, kShortName}) {
    SCOPED_TRACE(name);
    const bool whole = name == kShortName;
    openStartList(name);

    // The start list's row of the player, and the HUD's name over the place.
    auto* standings = object("statPanel")->getComponent<game::bikersStandings>();
    const auto row = std::find_if(standings->nameText.begin(), standings->nameText.end(),
                                  [&](const auto& t) { return t && t->text() == name; });
    ASSERT_NE(row, standings->nameText.end());
    expectFits(**row, whole);
    expectInItsCell(**row);
    const engine::UiText& hud = textOn("playerName1");
    ASSERT_EQ(hud.text(), name);
    expectFits(hud, whole);
    const engine::ScreenRect hudBox = engine::UiRect::frameOf(hud.gameObject()).bounds();
    for (const char* neighbour : {"timerPanel", "posPanel", "lapPanel"}) {
      const engine::ScreenRect r = engine::UiRect::frameOf(*object(neighbour)).bounds();
      EXPECT_TRUE(hudBox.max.x <= r.min.x || hudBox.min.y >= r.max.y) << neighbour;
    }

    // A rider's tag with the name.
    auto* tag = object("displayInfo")->getComponent<game::showHeadInfo>();
    tag->myNameIs = name;
    tag->showInfoFtn(12);
    expectFits(*tag->myName, whole);
    expectInItsCell(*tag->myName);

    // The complete panel names the rider; the banner names a champion.
    auto* race = game::GameController::instance.get();
    race->compPanel->setActive(true);
    run(0.1f);
    expectFits(*race->playerName2, whole);
    expectInItsCell(*race->playerName2);
    standings->winnerText->setActive(true);
    engine::UiText& banner =
        *standings->winnerText->transform().child(0).gameObject().getComponent<engine::UiText>();
    banner.setText(
        engine::fillText(content::gameText(game::bikersStandings::kChampionBanner), {name}));
    expectFits(banner, whole);
  }
}

// What always fits: the place and the laps at their widest, and each rider's own name on
// its tag.
TEST_F(NameLabels, TheFiguresAndTheRidersOwnNamesFitWhole) {
  openStartList(kShortName);
  for (const auto& [figure, value] : {std::pair{"posShow", "12/12"}, {"lapsText", "10/10"}}) {
    engine::UiText& text = textOn(figure);
    text.setText(value);
    expectFits(text, true);
  }
  int tags = 0;
  for (const auto& o : engine.scene()->objects()) {
    auto* tag = o->getComponent<game::showHeadInfo>();
    if (!tag) continue;
    tag->showInfoFtn(12);
    expectFits(*tag->myName, true);
    ++tags;
  }
  EXPECT_EQ(tags, 11);
}

}  // namespace
}  // namespace scenario
