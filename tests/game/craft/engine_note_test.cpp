// The engine's note, heard through an OpenAL loopback device on a full-throttle ride from
// standstill: the pitched layers follow the engine rpm, so the note climbs through each
// gear and falls at each up-shift. Skipped when this OpenAL has no loopback device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/prefabs/craft_assets.h"
#include "craft_fixture.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/openal_backend.h"

namespace {

constexpr int kRate = 44100;
constexpr int kSamplesPerStep = kRate / 50;  // one fixed step of real time
constexpr int kStepsPerWindow = 5;           // the note is measured every 0.1 s

// Fundamental of a window by autocorrelation: the shortest lag that correlates almost as
// well as the best one, so a note is never taken for its lower octave.
float fundamentalHz(const std::vector<float>& s) {
  const int minLag = kRate / 500, maxLag = kRate / 90;
  std::vector<double> r(static_cast<std::size_t>(maxLag + 1), 0.0);
  const int n = static_cast<int>(s.size()) - maxLag;
  double best = 0.0;
  for (int lag = minLag; lag <= maxLag; ++lag) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += double(s[i]) * s[i + lag];
    r[static_cast<std::size_t>(lag)] = sum;
    best = std::max(best, sum);
  }
  if (best <= 0.0) return 0.f;
  for (int lag = minLag + 1; lag < maxLag; ++lag) {
    const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
    if (b >= 0.9 * best && b >= a && b >= c) {
      const double shift = (a - c) / (2.0 * (a - 2.0 * b + c));  // parabolic peak
      return static_cast<float>(kRate / (lag + (std::isfinite(shift) ? shift : 0.0)));
    }
  }
  return 0.f;
}

struct Window {
  int gear;     // the gear all through the window, -1 when it changed inside it
  bool steady;  // no shift dip in the window: the high layer alone sounds
  float hz;     // the note heard
  float pitch;  // the pitch the engine-sound step set, over the window
};

struct EngineNote : test::CraftFixture {
  std::unique_ptr<engine::OpenAlBackend> al;
  engine::AudioOutput output;

  void SetUp() override {
    al = engine::OpenAlBackend::openLoopback(kRate);
    if (!al) GTEST_SKIP() << "no OpenAL loopback device";
    output.setBackend(al.get());
    engine.services().provide<engine::AudioOutput>(&output);
    assets = content::proceduralCraftAssets(0);
    beforeStart = [](game::BikeControl& b) { b.activeControl = true; };
    store->setString("BikeControl", "Buttons");
  }
  void TearDown() override {
    engine.scenes().add("empty", [](engine::Scene&) {});
    if (al) engine.loadSceneNow("empty");  // silence the voices before the device goes
  }

  // Only the engine's pitched layers: the idle layer keeps one pitch by design, and the
  // gear clunk and the spray would blur the note.
  void listenToThePitchedLayersOnly() {
    for (engine::AudioSource* s : craft.root->getComponentsInChildren<engine::AudioSource>(true)) {
      if (s != craft.lowEngine && s != craft.highEngine) s->mute = true;
    }
  }

  std::vector<Window> ride(float seconds) {
    std::vector<Window> out;
    const int windows = static_cast<int>(seconds * 50 / kStepsPerWindow);
    for (int w = 0; w < windows; ++w) {
      std::vector<float> mono;
      Window win{bike().currentGear, true, 0.f, 0.f};
      for (int i = 0; i < kStepsPerWindow; ++i) {
        throttle();
        steps(1);
        win.pitch += bike().Pitch / kStepsPerWindow;  // what the window's samples were played at
        win.steady = win.steady && bike().shiftTime == 0.f;
        if (bike().currentGear != win.gear) win.gear = -1;
        const std::vector<float> block = al->render(kSamplesPerStep);
        for (std::size_t k = 0; k < block.size(); k += 2) mono.push_back(block[k]);
      }
      win.hz = fundamentalHz(mono);
      out.push_back(win);
    }
    return out;
  }
};

// What comes out of the device follows the pitch rule: one base note times the pitch from
// the engine rpm, window after window. It climbs from idle through first gear and through
// each upper gear, falls at every up-shift, and is never one note from standstill to full
// speed.
TEST_F(EngineNote, FollowsTheRpmThroughTheGearsAndFallsAtEachShift) {
  build();
  listenToThePitchedLayersOnly();
  seconds(1.f);
  const std::vector<Window> heard = ride(8.f);

  std::string trace;
  for (const Window& w : heard)
    trace += " g" + std::to_string(w.gear) + (w.steady ? ":" : "~") + std::to_string(int(w.hz));
  SCOPED_TRACE(trace);

  // The note over the pitch: the same base note all through the ride.
  std::vector<float> base;
  float lowest = 1e9f, highest = 0.f;
  for (std::size_t i = 1; i < heard.size(); ++i) {
    const Window& w = heard[i];
    // A steady window whose last one was steady too: no fading layer in it.
    if (!w.steady || !heard[i - 1].steady || w.gear < 1 || w.hz <= 0.f) continue;
    base.push_back(w.hz / w.pitch);
    lowest = std::min(lowest, w.hz);
    highest = std::max(highest, w.hz);
  }
  ASSERT_GT(base.size(), 30u);
  const auto [minBase, maxBase] = std::minmax_element(base.begin(), base.end());
  EXPECT_LT(*maxBase / *minBase, 1.05f) << "the note is the pitch rule's, window by window";
  EXPECT_GT(highest / lowest, 1.8f) << "not one note from standstill to full speed";

  // First gear: from just off idle up to the first shift.
  float firstGearLow = 1e9f, firstGearHigh = 0.f;
  for (const Window& w : heard) {
    if (w.gear != 1 || !w.steady || w.hz <= 0.f) continue;
    firstGearLow = std::min(firstGearLow, w.hz);
    firstGearHigh = std::max(firstGearHigh, w.hz);
  }
  EXPECT_GT(firstGearHigh / firstGearLow, 1.6f) << "the note climbs through first gear";

  // Every up-shift: the window after the shift sounds lower than the one before it.
  int shifts = 0;
  for (std::size_t i = 1; i + 1 < heard.size(); ++i) {
    if (heard[i].gear != -1) continue;
    const Window& before = heard[i - 1];
    const Window& after = heard[i + 1];
    if (after.gear != before.gear + 1) continue;
    ++shifts;
    EXPECT_LT(after.hz, before.hz * 0.8f) << "the shift into gear " << after.gear;
  }
  EXPECT_EQ(shifts, 4) << "up through all five gears";

  // The upper gears too, where the gears are short: once the shift's layers have settled,
  // the note climbs through the gear, and it starts below where the last gear ended.
  float lastGearEnd = 0.f;
  for (int gear = 2; gear <= 5; ++gear) {
    SCOPED_TRACE("gear " + std::to_string(gear));
    std::vector<float> clean;  // settled windows of this gear, in order
    for (std::size_t i = 1; i < heard.size(); ++i) {
      const Window& w = heard[i];
      if (w.gear == gear && w.steady && heard[i - 1].steady && heard[i - 1].gear == gear &&
          w.hz > 0.f)
        clean.push_back(w.hz);
    }
    ASSERT_GE(clean.size(), 3u);
    const float top = *std::max_element(clean.begin(), clean.end());
    if (gear >= 3) {
      EXPECT_GT(top, clean.front() * 1.04f) << "the note climbs through the gear";
      EXPECT_LT(clean.front(), lastGearEnd * 0.95f) << "and drops at the shift into it";
    }
    lastGearEnd = clean.back();
  }
}

}  // namespace
