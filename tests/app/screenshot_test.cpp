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

TEST(Screenshot, RaceSceneShowsWaterSkyAndTexts) {
  const fs::path dir = fs::temp_directory_path() / ("spindrift-shot-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path png = dir / "race.png";
  const char* display = std::getenv("DISPLAY");
  const std::string driver = display && *display ? "" : "SDL_VIDEODRIVER=offscreen ";
  const auto run = test::runGame("--scene GamePlay --mode 'Test Ride' --frames 150 --screenshot " +
                                     test::shellQuote(png.string()),
                                 dir / "save", "", driver + "ALSOFT_DRIVERS=null ");
  if (run.status == 1 && !fs::exists(png))
    GTEST_SKIP() << "no window could open here: " << run.output;
  ASSERT_EQ(run.status, 0) << run.output;
  const Picture pic = load(png);
  ASSERT_EQ(pic.width, 1280);
  ASSERT_EQ(pic.height, 720);

  auto water = [](int r, int g, int b) { return b > r + 30 && g > r + 10; };  // blue-green
  auto sky = [](int r, int, int b) { return b > 150 && b > r + 20; };
  auto bright = [](int r, int g, int b) { return r > 215 && g > 215 && b > 215; };
  EXPECT_GT(pic.share(0.0, 0.6, 1.0, 1.0, water), 0.3) << "the lower part should be water";
  EXPECT_GT(pic.share(0.0, 0.0, 1.0, 0.2, sky), 0.3) << "the top should be sky";
  // Not a flat picture: the water alone has light and dark.
  EXPECT_GT(pic.share(0.0, 0.6, 1.0, 1.0, [](int, int g, int) { return g > 170; }), 0.01);
  EXPECT_GT(pic.share(0.0, 0.6, 1.0, 1.0, [](int, int g, int) { return g < 150; }), 0.01);
  // The race's texts (rider name, position, laps) stand at the top left in white.
  EXPECT_GT(pic.share(0.0, 0.0, 0.35, 0.3, bright), 0.002);
  fs::remove_all(dir);
}

}  // namespace
