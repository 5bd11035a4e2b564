// The game in its window, as a player sees it: a screenshot of the race scene must show
// water, sky and the race's texts. Runs under a real display when there is one, else on
// SDL's offscreen driver; skipped when no OpenGL context can be had at all.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>

#include "run_game.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  // Share of the pixels in the rectangle (fractions of the picture) that pass `test`.
  template <class Test>
  double share(double x0, double y0, double x1, double y1, Test test) const {
    long hits = 0, all = 0;
    for (int y = int(y0 * height); y < int(y1 * height); ++y)
      for (int x = int(x0 * width); x < int(x1 * width); ++x, ++all) {
        const unsigned char* p = &rgb[size_t(y * width + x) * 3];
        if (test(p[0], p[1], p[2])) ++hits;
      }
    return all ? double(hits) / double(all) : 0.0;
  }
};

Picture load(const fs::path& file) {
  Picture pic;
  int channels = 0;
  unsigned char* data = stbi_load(file.c_str(), &pic.width, &pic.height, &channels, 3);
  if (!data) return pic;
  pic.rgb.assign(data, data + size_t(pic.width * pic.height * 3));
  stbi_image_free(data);
  return pic;
}

// Runs the game in its window for a screenshot; an empty picture when no window can open.
struct Shot {
  Picture picture;
  std::string skipped;  // why there is no picture, when there is none
};

Shot screenshot(const std::string& args, const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("spindrift-shot-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path png = dir / (name + ".png");
  const char* display = std::getenv("DISPLAY");
  const std::string driver = display && *display ? "" : "SDL_VIDEODRIVER=offscreen ";
  const auto run = test::runGame(args + " --screenshot " + test::shellQuote(png.string()),
                                 dir / "save", "", driver + "ALSOFT_DRIVERS=null ");
  Shot shot;
  if (run.status == 1 && !fs::exists(png))
    shot.skipped = "no window could open here: " + run.output;
  EXPECT_TRUE(!shot.skipped.empty() || run.status == 0) << run.output;
  shot.picture = load(png);
  fs::remove_all(dir);
  return shot;
}

auto water = [](int r, int g, int b) { return b > r + 30 && g > r + 10; };  // blue-green
auto bright = [](int r, int g, int b) { return r > 215 && g > 215 && b > 215; };

TEST(Screenshot, RaceSceneShowsWaterSkyAndTexts) {
  const Shot shot = screenshot("--scene GamePlay --mode 'Test Ride' --frames 150", "race");
  if (!shot.skipped.empty()) GTEST_SKIP() << shot.skipped;
  const Picture& pic = shot.picture;
  ASSERT_EQ(pic.width, 1280);
  ASSERT_EQ(pic.height, 720);

  auto sky = [](int r, int, int b) { return b > 150 && b > r + 20; };
  EXPECT_GT(pic.share(0.0, 0.6, 1.0, 1.0, water), 0.3) << "the lower part should be water";
  EXPECT_GT(pic.share(0.0, 0.0, 1.0, 0.2, sky), 0.3) << "the top should be sky";
  // Not a flat picture: the water alone has light and dark.
  EXPECT_GT(pic.share(0.0, 0.6, 1.0, 1.0, [](int, int g, int) { return g > 170; }), 0.01);
  EXPECT_GT(pic.share(0.0, 0.6, 1.0, 1.0, [](int, int g, int) { return g < 150; }), 0.01);
  // The race's texts (rider name, position, laps) stand at the top left in white.
  EXPECT_GT(pic.share(0.0, 0.0, 0.35, 0.3, bright), 0.002);
}

// Started with nothing on the command line, the window opens on the splash: water below,
// the game's name in white across the middle.
TEST(Screenshot, StartsOnTheSplash) {
  const Shot shot = screenshot("--frames 3", "splash");
  if (!shot.skipped.empty()) GTEST_SKIP() << shot.skipped;
  const Picture& pic = shot.picture;
  ASSERT_EQ(pic.width, 1280);
  EXPECT_GT(pic.share(0.0, 0.6, 1.0, 1.0, water), 0.5) << "the lower part should be water";
  EXPECT_GT(pic.share(0.25, 0.08, 0.75, 0.24, bright), 0.1) << "the title should be there";
}

// The menu over the lagoon: the title at the top right, the orange mode buttons under it
// in the bottom right, water behind, not flat.
TEST(Screenshot, MenuShowsTheModesOverTheWater) {
  const Shot shot = screenshot("--scene MainMenu --frames 3", "menu");
  if (!shot.skipped.empty()) GTEST_SKIP() << shot.skipped;
  const Picture& pic = shot.picture;
  ASSERT_EQ(pic.width, 1280);
  EXPECT_GT(pic.share(0.0, 0.45, 0.65, 1.0, water), 0.4) << "the lower part should be water";
  EXPECT_GT(pic.share(0.62, 0.06, 0.96, 0.15, bright), 0.1) << "the title should be there";
  auto orange = [](int r, int g, int b) { return r > 200 && g > 90 && g < 200 && b < 80; };
  EXPECT_GT(pic.share(0.72, 0.52, 0.95, 0.93, orange), 0.3) << "the mode buttons should be there";
  EXPECT_GT(pic.share(0.0, 0.45, 0.65, 1.0, [](int, int g, int) { return g > 170; }), 0.01);
  EXPECT_GT(pic.share(0.0, 0.45, 0.65, 1.0, [](int, int g, int) { return g < 140; }), 0.01);
}

// The craft garage: the yellow craft on the lit turntable in the middle, the garage's
// boxes at both sides and its orange buttons along the foot.
TEST(Screenshot, CraftGarageShowsTheCraftOnItsTurntable) {
  const Shot shot = screenshot("--scene store --frames 3", "store");
  if (!shot.skipped.empty()) GTEST_SKIP() << shot.skipped;
  const Picture& pic = shot.picture;
  ASSERT_EQ(pic.width, 1280);
  auto yellow = [](int r, int g, int b) { return r > 190 && g > 140 && b < 90; };
  auto cyan = [](int r, int g, int b) { return b > 200 && g > 180 && r < 140; };
  auto orange = [](int r, int g, int b) { return r > 200 && g > 90 && g < 200 && b < 80; };
  EXPECT_GT(pic.share(0.35, 0.3, 0.65, 0.65, yellow), 0.04) << "the craft should be there";
  EXPECT_GT(pic.share(0.25, 0.45, 0.75, 0.95, cyan), 0.02) << "the turntable's rim";
  EXPECT_GT(pic.share(0.0, 0.88, 1.0, 0.96, orange), 0.25) << "the buttons at the foot";
}

// The tester's session in the window: the frames the commands run are drawn, and the
// screenshot command saves the last one; before any frame it is refused.
TEST(Screenshot, AutomationInTheWindowSavesWhatItDrew) {
  const fs::path dir = fs::temp_directory_path() / ("spindrift-auto-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path png = dir / "ride.png";
  const std::string shot = "{\"cmd\":\"screenshot\",\"path\":\"" + png.string() + "\"}\n";
  const std::string script = shot +
                             "{\"cmd\":\"store.set\",\"key\":\"ModeSel\",\"kind\":\"string\","
                             "\"value\":\"Test Ride\"}\n"
                             "{\"cmd\":\"load\",\"scene\":\"GamePlay\"}\n"
                             "{\"cmd\":\"frames\",\"n\":90}\n" +
                             shot;
  const char* display = std::getenv("DISPLAY");
  const std::string driver = display && *display ? "" : "SDL_VIDEODRIVER=offscreen ";
  const auto run =
      test::runGame("--automation", dir / "save", script, driver + "ALSOFT_DRIVERS=null ");
  if (run.status == 1 && run.output.find("\"ok\"") == std::string::npos) {
    fs::remove_all(dir);
    GTEST_SKIP() << "no window could open here: " << run.output;
  }
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("{\"error\":\"no frame drawn yet"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\"path\":"), std::string::npos) << run.output;
  const Picture pic = load(png);
  fs::remove_all(dir);
  ASSERT_EQ(pic.width, 1280);
  EXPECT_GT(pic.share(0.0, 0.6, 1.0, 1.0, water), 0.3) << "the lower part should be water";
}

}  // namespace
