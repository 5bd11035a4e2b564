// Pictures: right sizes, real content, flags and paints telling apart, and the same output
// every time.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/procedural/app_icon.h"
#include "content/procedural/flags.h"
#include "content/procedural/outfits.h"
#include "content/procedural/paints.h"
#include "content/procedural/race_signs.h"
#include "content/procedural/stroke_font.h"
#include "content/procedural/ui_skin.h"

namespace content {
namespace {

// Mean absolute difference per channel, 0..255.
double difference(const Image& a, const Image& b) {
  // Both pictures must have the same size, because the first one's byte count drives the index
  // into both. Alpha counts as a channel like the others.
  double sum = 0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
  return sum / double(a.rgba.size());
}

// Share of the picture taken by its most common colour: 1 for a flat picture.
double commonestShare(const Image& img) {
  std::map<std::uint32_t, int> counts;
  // Each pixel's four bytes are packed into one key. Red is widened to unsigned first, since a
  // value of 128 or more shifted by 24 would run into an int's sign bit.
  for (std::size_t i = 0; i < img.rgba.size(); i += 4)
    ++counts[std::uint32_t(img.rgba[i]) << 24 | img.rgba[i + 1] << 16 | img.rgba[i + 2] << 8 |
             img.rgba[i + 3]];
  int most = 0;
  for (const auto& [colour, n] : counts) most = std::max(most, n);
  return double(most) / (img.width * img.height);
}

// Holds a way to make the picture, not the picture, so a test can draw it twice and compare. A
// width of 0 means that no fixed size is checked.
struct Generated {
  std::string name;
  std::function<Image()> make;
  int width, height;
};

// The lambdas copy the loop variable: they run after the loops have ended, when a reference to it
// would dangle.
std::vector<Generated> everyPicture() {
  std::vector<Generated> all;
  for (int i = 0; i < game::kFlagCount; ++i)
    all.push_back(
        {"flag " + std::to_string(i), [i] { return flagImage(i); }, kFlagWidth, kFlagHeight});
  for (int i = 0; i < kCraftPaintCount; ++i)
    all.push_back({"paint " + std::to_string(i), [i] { return craftPaintTexture(i); },
                   kCraftPaintTextureWidth, kCraftPaintTextureHeight});
  for (int i = 0; i < kRiderOutfitCount; ++i)
    all.push_back({"outfit " + std::to_string(i), [i] { return riderOutfitTexture(i); },
                   kRiderOutfitTextureSize, kRiderOutfitTextureSize});
  for (int i = 0; i < kCountdownStepCount; ++i)
    all.push_back({"countdown " + std::to_string(i), [i] { return countdownImage(i); },
                   kCountdownWidth, kCountdownHeight});
  all.push_back({"finish banner", finishBannerImage, kFinishBannerWidth, kFinishBannerHeight});
  for (int size : kAppIconSizes)
    all.push_back({"icon " + std::to_string(size), [size] { return appIcon(size); }, size, size});
  // These entries give 0 for both sizes, so they get the general checks but no comparison with
  // fixed dimensions.
  for (int i = 0; i < kUiImageCount; ++i)
    all.push_back(
        {std::string(uiImageName(UiImage(i))), [i] { return uiImage(UiImage(i)); }, 0, 0});
  return all;
}

TEST(ProceduralImages, EveryPictureHasItsSizeRealContentAndComesOutTheSameTwice) {
  for (const Generated& g : everyPicture()) {
    SCOPED_TRACE(g.name);
    const Image img = g.make();
    // The assertions stop the test on an empty picture before commonestShare() divides by its
    // area.
    ASSERT_GT(img.width, 0);
    ASSERT_GT(img.height, 0);
    ASSERT_EQ(img.rgba.size(), std::size_t(img.width) * img.height * 4);
    if (g.width) {
      EXPECT_EQ(img.width, g.width);
      EXPECT_EQ(img.height, g.height);
    }
    // A picture of a single colour scores 1, so this fails for a blank or almost blank result.
    EXPECT_LT(commonestShare(img), 0.95);
    // Drawing again and comparing byte by byte would reveal output that depends on an earlier
    // call.
    EXPECT_EQ(img.rgba, g.make().rgba);
  }
}

TEST(ProceduralImages, FlagsAreOpaqueAndPairwiseDistinct) {
  std::vector<Image> flags;
  for (int i = 0; i < game::kFlagCount; ++i) flags.push_back(flagImage(i));
  // Alpha is the fourth byte of a pixel, so the walk starts at 3 and steps by 4.
  for (const Image& f : flags)
    for (std::size_t i = 3; i < f.rgba.size(); i += 4) ASSERT_EQ(f.rgba[i], 255);
  // Starting b after a compares each pair once and no flag with itself. Opaque flags add nothing
  // in alpha, so a mean above 10 over four channels takes a summed red, green and blue difference
  // of more than 40 per pixel.
  for (int a = 0; a < game::kFlagCount; ++a)
    for (int b = a + 1; b < game::kFlagCount; ++b)
      EXPECT_GT(difference(flags[a], flags[b]), 10.0)
          << flagCountries()[a].name << " vs " << flagCountries()[b].name;
  EXPECT_EQ(flagCountries()[game::kPlayerFlag].name, "America");
}

TEST(ProceduralImages, PaintsFollowTheGarageOrderAndLookDifferent) {
  // A paint is known by its index, so a new order in craftPaints() would give another colour for
  // the same number.
  const char* order[kCraftPaintCount] = {"yellow", "red", "grey", "blue", "black"};
  for (int i = 0; i < kCraftPaintCount; ++i) EXPECT_EQ(craftPaints()[i].name, order[i]);
  for (int a = 0; a < kCraftPaintCount; ++a)
    for (int b = a + 1; b < kCraftPaintCount; ++b)
      EXPECT_GT(difference(craftPaintTexture(a), craftPaintTexture(b)), 15.0) << a << " vs " << b;
  // The deck (top rows) carries the paint's base colour beside a centre stripe in the
  // stripe colour (the top rows, where the two sides meet).
  for (int i = 0; i < kCraftPaintCount; ++i) {
    const Image texture = craftPaintTexture(i);
    const Rgba deck = texture.pixel(10, 13), base = craftPaints()[i].base;
    EXPECT_NEAR(deck.r, base.r, 40) << i;
    EXPECT_NEAR(deck.g, base.g, 40) << i;
    EXPECT_NEAR(deck.b, base.b, 40) << i;
    // This sample and the cap's below lie in the same row, 2, at x = 40 and x = 0, so together
    // they check the stripe's place across the deck.
    const Rgba centre = texture.pixel(40, 2), stripe = craftPaints()[i].stripe;
    EXPECT_NEAR(centre.r, stripe.r, 40) << i;
    EXPECT_NEAR(centre.g, stripe.g, 40) << i;
    EXPECT_NEAR(centre.b, stripe.b, 40) << i;
    // The transom and nose caps sample u = 0: the base colour, not the stripe.
    const Rgba cap = texture.pixel(0, 2);
    EXPECT_NEAR(cap.r, base.r, 40) << i;
    EXPECT_NEAR(cap.g, base.g, 40) << i;
    EXPECT_NEAR(cap.b, base.b, 40) << i;
  }
}

TEST(ProceduralImages, OutfitsAreTenDistinctAtlases) {
  // The size is asserted, not just expected, because entry 9 is read next.
  ASSERT_EQ(riderOutfits().size(), 10u);
  EXPECT_EQ(riderOutfits()[0].name, "gangster01");
  EXPECT_EQ(riderOutfits()[9].name, "biker12");
  std::vector<Image> outfits;
  // Each atlas is drawn once and kept, as the pairwise loop reads it again for every partner.
  for (int i = 0; i < kRiderOutfitCount; ++i) outfits.push_back(riderOutfitTexture(i));
  for (int a = 0; a < kRiderOutfitCount; ++a)
    for (int b = a + 1; b < kRiderOutfitCount; ++b)
      EXPECT_GT(difference(outfits[a], outfits[b]), 15.0) << a << " vs " << b;
}

TEST(ProceduralImages, CountdownShowsItsTextOnATransparentGround) {
  // The index is the step, not the number shown: step 0 reads "3" and step 3 reads "GO".
  const char* texts[kCountdownStepCount] = {"3", "2", "1", "GO"};
  for (int i = 0; i < kCountdownStepCount; ++i) {
    EXPECT_EQ(countdownText(i), texts[i]);
    for (char c : countdownText(i)) EXPECT_TRUE(strokeFontHas(c)) << c;
    const Image img = countdownImage(i);
    EXPECT_EQ(img.pixel(0, 0).a, 0);
    EXPECT_EQ(img.pixel(img.width / 2, img.height - 1).a, 0);
    // The glyph covers a fair part of the picture, not a speck and not a slab.
    int covered = 0;
    // Each comparison adds 1 or 0, so this counts the pixels that are more than about half opaque.
    // In a picture of 100 pixels, 9 to 59 of them would pass the two limits.
    for (std::size_t p = 3; p < img.rgba.size(); p += 4) covered += img.rgba[p] > 128;
    const double share = double(covered) / (img.width * img.height);
    EXPECT_GT(share, 0.08) << texts[i];
    EXPECT_LT(share, 0.6) << texts[i];
  }
  // "FINISH" shares no letter with the countdown texts, so the loop above doesn't cover it.
  for (char c : std::string("FINISH")) EXPECT_TRUE(strokeFontHas(c)) << c;
}

TEST(ProceduralImages, TheIconIsOneDrawingAtEverySizeOnARoundedTile) {
  for (int size : kAppIconSizes) {
    SCOPED_TRACE(size);
    const Image icon = appIcon(size);
    const int last = size - 1;
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
      EXPECT_EQ(icon.pixel(x, y).a, 0) << x << "," << y;
    EXPECT_EQ(icon.pixel(size / 2, size / 2).a, 255);
    // The point moves with the size: at 64 it is row 63 - 4 - 1 = 58, close to the bottom edge.
    // The tile must therefore reach almost to the edge, with just its corners cut away.
    EXPECT_EQ(icon.pixel(size / 2, last - size / 16 - 1).a, 255);
  }
  // A size drawn by itself looks like the largest shrunk: no part is placed in pixels.
  const Image large = appIcon(256);
  // 256 divides evenly by these sizes, giving factors of 8, 4 and 2, so the shrunk picture matches
  // the drawn one pixel for pixel, as difference() needs.
  for (int size : {32, 64, 128})
    EXPECT_LT(difference(appIcon(size), downsample(large, 256 / size)), 4.0) << size;
}

TEST(ProceduralImages, NeedlePivotSitsOnTheNeedlesHub) {
  const Image needle = uiImage(UiImage::RevNeedle);
  // The pivot is cut to whole pixels, and the pixel it falls in must be nearly opaque. A pivot on
  // clear ground would make the needle swing round a point off its hub.
  EXPECT_GT(needle.pixel(int(kNeedlePivotX), int(kNeedlePivotY)).a, 200);
  const Image dial = uiImage(UiImage::RevDial);
  EXPECT_EQ(dial.width, dial.height);
  EXPECT_EQ(dial.pixel(0, 0).a, 0);  // round, so the corners are clear
}

}  // namespace
}  // namespace content
