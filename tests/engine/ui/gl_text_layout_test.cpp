// Text layout with the system font, no GL needed: wrapping, line breaks, the nine
// alignments, kerning, code points no font has, very long texts, and fonts that fail.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/gl/font_set.h"
#include "engine/ui/gl/glyph_atlas.h"
#include "engine/ui/gl/glyph_cache.h"
#include "engine/ui/gl/text_layout.h"
#include "engine/ui/utf8.h"

namespace {

using engine::TextAlignment;
using engine::Vec2;

// Starts inside out, min at 1e9 and max at -1e9, so the first quad folded in replaces both ends. A
// layout with no quads leaves it that way, which is why quad counts are checked alongside the
// edges.
struct Bounds {
  Vec2 min{1e9f}, max{-1e9f};
  Vec2 center() const { return (min + max) * 0.5f; }
};

Bounds boundsOf(const engine::TextLayout& layout) {
  Bounds b;
  for (const auto& q : layout.quads) {
    b.min = glm::min(b.min, q.min);
    b.max = glm::max(b.max, q.max);
  }
  return b;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip raised in SetUp also keeps the test body from running, so the bodies can take a
    // loaded regular face for granted.
    if (fonts.empty()) GTEST_SKIP() << "no system font (scripts/setup.sh installs DejaVu)";
  }

  engine::TextLayout lay(std::string_view text, Vec2 box, float size = 16.f,
                         TextAlignment align = TextAlignment::UpperLeft,
                         engine::TextOverflow overflow = engine::TextOverflow::Wrap) {
    const std::vector<char32_t> points = engine::decodeUtf8(text);
    engine::TextBox b{box, size, align};
    b.overflow = overflow;
    return engine::layoutText(points, b, fonts, glyphs);
  }
  engine::TextLayout cut(std::string_view text, Vec2 box, float size = 20.f,
                         TextAlignment align = TextAlignment::UpperLeft) {
    return lay(text, box, size, align, engine::TextOverflow::Ellipsis);
  }

  // Must stay above fonts: members are initialised in declaration order, and the callback given to
  // the font set writes here, possibly while the set is still being constructed.
  std::vector<std::string> log;
  engine::FontSet fonts{engine::locateFonts(""),
                        [this](std::string_view l) { log.emplace_back(l); }};
  engine::GlyphCache glyphs;
};

// Counts the code points that should each yield one quad. The 43-character fox sentence has 8
// spaces, so it gives 35.
int inkCount(std::u32string_view text) {
  int n = 0;
  for (char32_t c : text) n += c != U' ' && c != U'\n';
  return n;
}

TEST_F(TextLayoutTest, WrapsAtSpacesInsideTheWidthAndBreaksAtNewlines) {
  const std::string sentence = "the quick brown fox jumps over the lazy dog";
  // The box is far wider than the sentence, so the right edge of this layout measures the
  // unwrapped length used below.
  const auto one = lay(sentence, Vec2(2000.f, 100.f));
  EXPECT_EQ(one.lineCount, 1);
  const float fullWidth = boundsOf(one).max.x;

  const auto wrapped = lay(sentence, Vec2(120.f, 100.f));
  // No line may exceed 120, so the full width sets a minimum number of lines. A width of 330, for
  // example, needs int(2.75) + 1 = 3.
  EXPECT_GE(wrapped.lineCount, int(fullWidth / 120.f) + 1);
  EXPECT_LE(boundsOf(wrapped).max.x, 120.5f);
  // Wrapping drops no letter and breaks no word: every line starts a word at the left.
  EXPECT_EQ(int(wrapped.quads.size()), inkCount(U"the quick brown fox jumps over the lazy dog"));
  // The slack covers the small gap a glyph may have between the pen position and its ink.
  EXPECT_LT(boundsOf(wrapped).min.x, 3.f);

  // The empty line between the two newlines counts too: a, b, nothing, c.
  EXPECT_EQ(lay("a\nb\n\nc", Vec2(500.f, 100.f)).lineCount, 4);
  // A word wider than the box is cut where it overflows, not left sticking out.
  const auto longWord = lay(std::string(40, 'W'), Vec2(60.f, 100.f));
  EXPECT_GT(longWord.lineCount, 5);
  EXPECT_LE(boundsOf(longWord).max.x, 60.5f);
  // Cutting a word inside must neither lose a letter nor add a mark such as a hyphen.
  EXPECT_EQ(longWord.quads.size(), 40u);
}

TEST_F(TextLayoutTest, NineAlignmentsPlaceTheBlockInTheBox) {
  const Vec2 box(400.f, 200.f);
  struct Case {
    TextAlignment align;
    int column, row;  // 0 left/upper, 1 centre/middle, 2 right/lower
  };
  const Case cases[] = {
      {TextAlignment::UpperLeft, 0, 0},    {TextAlignment::UpperCenter, 1, 0},
      {TextAlignment::UpperRight, 2, 0},   {TextAlignment::MiddleLeft, 0, 1},
      {TextAlignment::MiddleCenter, 1, 1}, {TextAlignment::MiddleRight, 2, 1},
      {TextAlignment::LowerLeft, 0, 2},    {TextAlignment::LowerCenter, 1, 2},
      {TextAlignment::LowerRight, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.align));
    const Bounds b = boundsOf(lay("Mid line\nand a longer one", box, 24.f, c.align));
    EXPECT_GE(b.min.x, 0.f);
    EXPECT_LE(b.max.x, box.x);
    EXPECT_GE(b.min.y, 0.f);
    EXPECT_LE(b.max.y, box.y);
    // The column picks which part of the block is compared with which part of the box: left edge
    // with 0, centre with 200, right edge with 400.
    const float gotX[3] = {b.min.x, b.center().x, b.max.x};
    const float wantX[3] = {0.f, box.x / 2, box.x};
    EXPECT_NEAR(gotX[c.column], wantX[c.column], 4.f);
    // Y grows upwards here, so the upper row compares the block's top with 200 and the lower row
    // its bottom with 0. The tolerance is wider than for x because ink does not fill the whole
    // line height.
    const float gotY[3] = {b.max.y, b.center().y, b.min.y};
    const float wantY[3] = {box.y, box.y / 2, 0.f};
    EXPECT_NEAR(gotY[c.row], wantY[c.row], 8.f);
  }
  // Each line of a centred block is centred on its own.
  const auto centred = lay("i\nWWWWWW", box, 24.f, TextAlignment::UpperCenter);
  // One i and six Ws; the newline makes no quad. That leaves quad 0 as the i, which the next check
  // relies on.
  ASSERT_EQ(centred.quads.size(), 7u);
  EXPECT_NEAR((centred.quads[0].min.x + centred.quads[0].max.x) / 2, box.x / 2, 2.f);
}

TEST_F(TextLayoutTest, KerningTightensPairsAndUnknownCodePointsStillShow) {
  const engine::FontFace& face = fonts.face(engine::FontSet::Style::Regular);
  const float size = 40.f, scale = face.scaleForSize(size);
  // The distance from the first A to the second without kerning: the advances of A and V in font
  // units, scaled to size 40.
  const float plain =
      float(face.advance(face.glyphIndex(U'A')) + face.advance(face.glyphIndex(U'V'))) * scale;
  const auto ava = lay("AVA", Vec2(1000.f, 100.f), size);
  ASSERT_EQ(ava.quads.size(), 3u);
  // Both quads are the same letter, so their side gaps cancel and the difference is pure pen
  // travel. Kerning must take off more than one unit.
  EXPECT_LT(ava.quads[2].min.x - ava.quads[0].min.x, plain - 1.f);

  // CJK with no CJK font installed draws a stand-in per character; control codes
  // draw nothing; neither stops the layout.
  const auto mixed =
      lay("Spindrift 12:34 \xC3\x84\xC3\x96 \xE6\x97\xA5\xE6\x9C\xAC\r\x01", Vec2(1000.f, 100.f));
  // Nine letters in the first word, five characters in 12:34, two umlauts and two CJK characters
  // make 18. The three spaces, the carriage return and the 0x01 add none.
  EXPECT_EQ(mixed.quads.size(), 18u);
  for (const auto& q : mixed.quads) EXPECT_GT(q.max.x - q.min.x, 0.f);
}

// A speedboat and a star are in no face of DejaVu: the symbol font draws them, not the
// main font's missing-glyph box.
TEST_F(TextLayoutTest, SymbolsNoMainFontHasComeFromTheSymbolFont) {
  const engine::FontFace& main = fonts.face(engine::FontSet::Style::Regular);
  for (const char32_t c : {U'\U0001F6A4', U'\U0001F31F'}) {
    ASSERT_EQ(main.glyphIndex(c), 0) << "the main font has it after all";
    const engine::FontSet::Glyph g = fonts.resolve(engine::FontSet::Style::Regular, c);
    if (g.face == &main) GTEST_SKIP() << "no symbol font (scripts/setup.sh installs fonts-symbola)";
    EXPECT_NE(g.index, 0);
    EXPECT_NE(g.face->path().find("Symbola"), std::string::npos) << g.face->path();
  }
}

TEST_F(TextLayoutTest, TenThousandCharactersWrapInsideTheBox) {
  std::string text;
  for (int i = 0; i < 10000; ++i) text += i % 7 == 6 ? ' ' : char('a' + i % 26);
  const auto spaced = lay(text, Vec2(600.f, 400.f), 14.f);
  EXPECT_GT(spaced.lineCount, 50);
  EXPECT_LE(boundsOf(spaced).max.x, 600.5f);
  // Every seventh character is a space, so 10,000 characters hold 1,428 spaces and leave 8,572
  // quads.
  EXPECT_EQ(spaced.quads.size(), 10000u - 10000u / 7);

  // Without a single space, each line break has to come from the overflow cut.
  const auto solid = lay(std::string(10000, 'x'), Vec2(600.f, 400.f), 14.f);
  EXPECT_EQ(solid.quads.size(), 10000u);
  EXPECT_LE(boundsOf(solid).max.x, 600.5f);
  // Glyph sizes are baked once; 10,000 of one letter is one bitmap in the atlas.
  EXPECT_EQ(solid.quads.front().texelMin, solid.quads.back().texelMin);
}

TEST_F(TextLayoutTest, EllipsisKeepsALongNameInsideItsBoxCutBetweenCodePoints) {
  // Two- and three-byte code points all along, so a cut lands among them.
  const std::string name =
      "\xC3\x98"
      "degaard-\xC3\x85str\xC3\xB6m \xE2\x82\xAC\xE2\x82\xAC Featherstone";
  const Vec2 box(180.f, 40.f);
  const auto whole = lay(name, Vec2(5000.f, 40.f), 20.f);
  const auto ended = cut(name, box);
  EXPECT_EQ(ended.lineCount, 1);
  EXPECT_LE(boundsOf(ended).max.x, box.x + 0.5f);
  ASSERT_GT(ended.quads.size(), 3u);
  ASSERT_LT(ended.quads.size(), whole.quads.size());
  // The name's first glyphs where they always stand, then the "…".
  for (std::size_t i = 0; i + 1 < ended.quads.size(); ++i)
    EXPECT_EQ(ended.quads[i].min, whole.quads[i].min) << i;
  const auto dots = cut("\xE2\x80\xA6", box);
  ASSERT_EQ(dots.quads.size(), 1u);
  EXPECT_EQ(ended.quads.back().texelMin, dots.quads[0].texelMin);
  // Nothing cut from what fits; each line of a block cut on its own; a box too narrow
  // for a letter still says something was there.
  EXPECT_EQ(cut("Ann", box).quads.size(), lay("Ann", box, 20.f).quads.size());
  EXPECT_EQ(cut(name + "\nAnn", box).lineCount, 2);
  EXPECT_EQ(cut(name, Vec2(3.f, 40.f)).quads.size(), 1u);
  // Centred, the cut line is centred as a whole.
  const Bounds centred = boundsOf(cut(name, box, 20.f, TextAlignment::MiddleCenter));
  EXPECT_NEAR(centred.center().x, box.x / 2, 3.f);
}

TEST_F(TextLayoutTest, TheCaretStandsAfterTheLastCodePointSpacesToo) {
  const auto word = lay("Ann", Vec2(400.f, 60.f), 20.f);
  const auto spaced = lay("Ann  ", Vec2(400.f, 60.f), 20.f);
  EXPECT_GE(word.caret.x, boundsOf(word).max.x - 0.5f);
  EXPECT_GT(spaced.caret.x, word.caret.x + 5.f);
  EXPECT_GT(word.ascent, 10.f);
  EXPECT_LT(word.descent, 0.f);
  // An empty field's caret sits where its first letter would.
  const auto empty = lay("", Vec2(400.f, 60.f), 20.f, TextAlignment::MiddleCenter);
  EXPECT_NEAR(empty.caret.x, 200.f, 0.5f);
  EXPECT_NEAR(empty.caret.y + (empty.ascent + empty.descent) / 2, 30.f, 1.f);
}

// A name of 100,000 characters lays out only what a window could show: the lines that
// start within its diagonal, and on one unwrapped line the glyphs that start within it.
// What is laid out is exactly the start of the full layout.
TEST_F(TextLayoutTest, AVeryLongTextLaysOutOnlyWhatCanBeShown) {
  const std::vector<char32_t> name(100000, U'N');
  constexpr float kExtent = 1468.f;  // a 1280 x 720 window's diagonal
  for (const Vec2 box : {Vec2(160.f, 24.f), Vec2(0.f, 24.f)}) {
    SCOPED_TRACE(box.x);
    engine::TextBox capped{box, 14.f, TextAlignment::UpperLeft};
    capped.shownExtent = kExtent;
    const auto shown = engine::layoutText(name, capped, fonts, glyphs);
    const auto full =
        engine::layoutText(name, {box, 14.f, TextAlignment::UpperLeft}, fonts, glyphs);
    ASSERT_EQ(full.quads.size(), name.size());
    EXPECT_LT(shown.quads.size(), 20000u);
    ASSERT_FALSE(shown.quads.empty());
    for (std::size_t i = 0; i < shown.quads.size(); ++i)
      ASSERT_EQ(shown.quads[i].min, full.quads[i].min) << i;
    // Nothing that could be seen is missing.
    const Bounds b = boundsOf(shown);
    EXPECT_GE(std::max(b.max.x, box.y - b.min.y), kExtent);
  }
}

TEST(GlyphAtlasTest, GrowsKeepingGlyphsInPlaceThenRefusesUntilCleared) {
  engine::GlyphAtlas atlas(16, 32);
  const std::vector<std::uint8_t> ink(10 * 10, 200);
  std::vector<engine::GlyphAtlas::Slot> slots;
  while (auto slot = atlas.insert(10, 10, ink.data())) slots.push_back(*slot);
  // 12x12 with padding: one fits in 16, then 32 takes four in all.
  ASSERT_EQ(slots.size(), 4u);
  EXPECT_EQ(atlas.width(), 32);
  EXPECT_TRUE(atlas.full());
  // The first slot was handed out while the atlas was 16 wide. Reading its first and last ink
  // pixels with a stride of 32 proves that growing copied the rows to the same coordinates.
  for (const auto& s : slots) {
    EXPECT_EQ(atlas.pixels()[std::size_t(s.y) * 32 + s.x], 200);
    EXPECT_EQ(atlas.pixels()[std::size_t(s.y + 9) * 32 + s.x + 9], 200);
    EXPECT_EQ(atlas.pixels()[std::size_t(s.y - 1) * 32 + s.x - 1], 0);  // the clear border
  }
  // The generation has to change on clear, because slots handed out earlier no longer describe
  // what the atlas holds.
  const auto generation = atlas.generation();
  atlas.clear();
  EXPECT_FALSE(atlas.full());
  EXPECT_NE(atlas.generation(), generation);
  EXPECT_TRUE(atlas.insert(10, 10, ink.data()).has_value());
}

TEST(FontSetTest, MissingOrBrokenFontsFailSoftlyWithOneNotice) {
  const std::string garbage = "/tmp/spindrift_not_a_font.ttf";
  {
    // The inner scope closes the stream, so the bytes are on disk before the font set reads them.
    std::ofstream out(garbage, std::ios::binary);
    // A plausible header whose table directory runs past the end of the file.
    out.write("\x00\x01\x00\x00\x00\x40\x00\x00\x00\x00\x00\x00glyfjunkjunk", 24);
  }
  for (const std::string& path : {std::string("/nonexistent/font.ttf"), garbage}) {
    SCOPED_TRACE(path);
    std::vector<std::string> log;
    // With false, locateFonts falls back to nothing, as the last test shows, so an installed font
    // can't hide the failure.
    engine::FontSet fonts(engine::locateFonts(path, false),
                          [&](std::string_view l) { log.emplace_back(l); });
    EXPECT_TRUE(fonts.empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("texts are not drawn"), std::string::npos) << log[0];
    engine::GlyphCache glyphs;
    const std::vector<char32_t> points = engine::decodeUtf8("lap 3/3");
    // An empty font set must still be accepted by layout and give an empty result.
    EXPECT_TRUE(engine::layoutText(points, {Vec2(100.f), 16.f}, fonts, glyphs).quads.empty());
  }
}

TEST(FontLocatorTest, EnvironmentNamesTheFontUnlessTheSettingsDo) {
  // The variable belongs to the whole process, so it is removed again below; otherwise later
  // lookups with an empty setting would see it. The file need not exist, as locating returns just
  // the path.
  setenv(engine::kFontEnvironmentVariable, "/opt/fonts/Race.ttf", 1);
  EXPECT_EQ(engine::locateFonts("", false).regular, "/opt/fonts/Race.ttf");
  EXPECT_EQ(engine::locateFonts("/srv/Mine.ttf", false).regular, "/srv/Mine.ttf");
  unsetenv(engine::kFontEnvironmentVariable);
  EXPECT_TRUE(engine::locateFonts("", false).regular.empty());
}

}  // namespace
