// Images and texts: fill amounts clamp and cut the quad, override sprites win, and texts
// take any UTF-8 — long, multi-byte or broken — decoded once per change.
#include <cmath>
#include <limits>

#include "engine/ui/utf8.h"
#include "ui_fixture.h"

namespace {

using engine::Vec2;

struct ImageTextTest : test::UiFixture {};

TEST_F(ImageTextTest, FillAmountClampsAndCutsTheQuadAndItsUv) {
  engine::UiImage* bar = nullptr;
  load([&](engine::Scene& s, engine::GameObject& root) {
    bar = &element(s, root, "nitroBar", Vec2(100.f), Vec2(200.f, 20.f))
               .addComponent<engine::UiImage>();
  });
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (auto [in, out] : {std::pair{-1.f, 0.f}, {0.25f, 0.25f}, {3.f, 1.f}, {nan, 0.f}}) {
    bar->setFillAmount(in);
    EXPECT_EQ(bar->fillAmount(), out) << in;
  }

  bar->fillMethod = engine::FillMethod::Horizontal;
  bar->setFillAmount(0.25f);
  auto item = canvas->collect().at(0);
  EXPECT_FLOAT_EQ(item.corners[0].x, 100.f);
  EXPECT_FLOAT_EQ(item.corners[2].x, 150.f);
  EXPECT_FLOAT_EQ(item.uv.z, 0.25f);

  bar->fillReversed = true;  // from the right
  item = canvas->collect().at(0);
  EXPECT_FLOAT_EQ(item.corners[0].x, 250.f);
  EXPECT_FLOAT_EQ(item.uv.x, 0.75f);

  bar->fillMethod = engine::FillMethod::Radial;  // the renderer cuts a radial fill
  item = canvas->collect().at(0);
  EXPECT_FLOAT_EQ(item.corners[2].x, 300.f);
  EXPECT_EQ(item.fillMethod, engine::FillMethod::Radial);
  EXPECT_FLOAT_EQ(item.fillAmount, 0.25f);
}

TEST_F(ImageTextTest, OverrideSpriteWinsWhileSet) {
  engine::UiImage image;
  image.sprite.texture = "flag_blank";
  EXPECT_EQ(image.activeSprite().texture, "flag_blank");
  image.overrideSprite.texture = "flag_8";
  EXPECT_EQ(image.activeSprite().texture, "flag_8");
  image.overrideSprite = {};
  EXPECT_EQ(image.activeSprite().texture, "flag_blank");
}

TEST_F(ImageTextTest, LongMultiByteTextIsTakenWholeAndDecodedOncePerChange) {
  engine::UiText* text = nullptr;
  load([&](engine::Scene& s, engine::GameObject& root) {
    text = &element(s, root, "story", Vec2(0.f), Vec2(400.f)).addComponent<engine::UiText>();
  });
  // 10,000 characters of one, two, three and four bytes, and a line break every 100.
  std::string long_text;
  const char* pieces[] = {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x9A\xA4"};
  for (int i = 0; i < 10000; ++i) long_text += (i % 100 == 99) ? "\n" : pieces[i % 4];
  text->setText(long_text);
  const auto version = text->version();
  const auto& points = text->codepoints();
  ASSERT_EQ(points.size(), 10000u);
  EXPECT_EQ(points[1], U'\u00E9');
  EXPECT_EQ(points[2], U'\u20AC');
  EXPECT_EQ(points[3], U'\U0001F6A4');
  EXPECT_EQ(text->lineCount(), 101);

  text->setText(long_text);  // the same text again, as a per-frame writer does
  EXPECT_EQ(text->version(), version);
  EXPECT_EQ(&text->codepoints(), &points);
  engine.advance(0.1f);
  const auto items = canvas->collect();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].text.size(), long_text.size());
  EXPECT_EQ(items[0].codepoints->size(), 10000u);
}

TEST(Utf8, BrokenSequencesBecomeReplacementCharacters) {
  constexpr char32_t kBad = engine::kReplacementCharacter;
  struct Case {
    const char* bytes;
    std::u32string want;
  };
  const Case cases[] = {
      {"ok", U"ok"},
      {"\xC3", {kBad}},                        // cut short
      {"\xC3(", {kBad, U'('}},                 // continuation missing
      {"\x80x", {kBad, U'x'}},                 // stray continuation
      {"\xC0\xAF", {kBad, kBad}},              // overlong slash
      {"\xE0\x80\xAF", {kBad}},                // overlong, three bytes
      {"\xED\xA0\x80", {kBad}},                // a surrogate half
      {"\xF4\x90\x80\x80", {kBad}},            // beyond U+10FFFF
      {"\xE2\x82\xAC\xFF", {U'\u20AC', kBad}}  // good, then a byte that never leads
  };
  for (const Case& c : cases) {
    const auto got = engine::decodeUtf8(c.bytes);
    EXPECT_EQ(std::u32string(got.begin(), got.end()), c.want) << c.bytes;
  }
}

TEST(Utf8, EncodesBackAndTakesOffWholeCodePoints) {
  const std::u32string points = U"a\u00E9\u20AC\U0001F6A4";  // 1, 2, 3 and 4 bytes
  std::string text;
  for (char32_t c : points) engine::appendUtf8(text, c);
  EXPECT_EQ(text, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\xA4");
  const std::size_t sizes[] = {6, 3, 1, 0};
  for (std::size_t size : sizes) {
    ASSERT_TRUE(engine::popCodePoint(text));
    EXPECT_EQ(text.size(), size);
  }
  EXPECT_FALSE(engine::popCodePoint(text));
  std::string bad;
  engine::appendUtf8(bad, 0xD800);  // a surrogate half is no character
  EXPECT_EQ(bad, "\xEF\xBF\xBD");
}

}  // namespace
