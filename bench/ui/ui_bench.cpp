// The UI's per-frame costs: collecting a race HUD for the overlay renderer, projecting a
// field's name tags through the camera, finding the element under a finger, the keyboard
// focus's frame, taking a new 10,000-character text, and laying out a name tag of any length.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gl/font_set.h"
#include "engine/ui/gl/glyph_cache.h"
#include "engine/ui/gl/text_layout.h"
#include "engine/ui/gl/world_canvas_items.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_focus_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_touch_system.h"

namespace {

// 20 panels of 10 elements, half images with buttons, half texts: a busy HUD.
void buildHud(engine::Scene& s) {
  // Offsets and sizes make the panels tile: panel p starts at x = 60p and is 60 wide, so twenty of
  // them span 1200. Ten rows at a pitch of 70 fill the panel height of 700, and each 60-high item
  // leaves a gap of 10.
  engine::GameObject& root = s.createObject("Canvas");
  root.addComponent<engine::Canvas>();
  for (int p = 0; p < 20; ++p) {
    auto& panel = s.createObject("panel", &root);
    panel.addComponent<engine::UiRect>().pinTo(engine::Vec2(0.f), engine::Vec2(p * 60.f, 0.f),
                                               engine::Vec2(60.f, 700.f));
    for (int i = 0; i < 10; ++i) {
      auto& o = s.createObject("item", &panel);
      o.addComponent<engine::UiRect>().pinTo(engine::Vec2(0.f), engine::Vec2(0.f, i * 70.f),
                                             engine::Vec2(60.f, 60.f));
      if (i % 2) {
        o.addComponent<engine::UiText>().setText("Lap 1/3");
      } else {
        o.addComponent<engine::UiImage>();
        o.addComponent<engine::UiButton>();
      }
    }
  }
}

struct Hud {
  engine::Engine engine;
  explicit Hud(engine::Input* input = nullptr) {
    if (input) engine.services().provide<engine::Input>(input);
    engine.scenes().add("hud", buildHud);
    engine.loadSceneNow("hud");
  }
};

void BM_CollectHud200Elements(benchmark::State& state) {
  Hud hud;
  std::vector<engine::DrawItem> items;
  for (auto _ : state) {
    // No frame runs between iterations, so the same unchanged HUD is collected each time.
    // Replacing the previous list is part of the measured cost.
    items = engine::collectOverlay(*hud.engine.scene());
    benchmark::DoNotOptimize(items.data());
  }
}
BENCHMARK(BM_CollectHud200Elements);

// The keyboard focus over the same HUD's 100 buttons with its outline shown: a frame that
// only checks the focused button, and one with an arrow pressed, which looks at them all.
void BM_FocusFrameOver100Buttons(benchmark::State& state) {
  engine::Input input;
  input.pressKey("tab");
  input.releaseKey("tab");
  input.beginFrame(0.f);  // keys were used last: the focus shows from the start
  input.beginFrame(0.f);  // and no key is down in the frames measured
  Hud hud(&input);
  auto& focus = hud.engine.scene()->system<engine::UiFocusSystem>();
  focus.frameStep(1.f / 60, 1.f / 60);
  if (!focus.focused()) state.SkipWithError("no focus");
  for (auto _ : state) focus.frameStep(1.f / 60, 1.f / 60);
}
BENCHMARK(BM_FocusFrameOver100Buttons);

void BM_FocusMoveAmong100Buttons(benchmark::State& state) {
  engine::Input input;
  input.pressKey("down");
  input.beginFrame(0.f);  // "down" stays pressed this frame: every step moves the focus
  Hud hud(&input);
  auto& focus = hud.engine.scene()->system<engine::UiFocusSystem>();
  for (auto _ : state) focus.frameStep(1.f / 60, 1.f / 60);
}
BENCHMARK(BM_FocusMoveAmong100Buttons);

// Eleven riders' tags (a back panel, the place, the flag, the name) spread 10 to 60 units
// ahead of the main camera, each facing it, as a full field shows them.
void buildTags(engine::Scene& s) {
  engine::GameObject& eye = s.createObject("Camera");
  eye.setTag("MainCamera");
  eye.addComponent<engine::Camera>();
  for (int i = 0; i < 11; ++i) {
    engine::GameObject& tag = s.createObject("displayInfo");
    tag.transform().setPosition({float(i % 3 - 1) * 4.f, 2.f, 10.f + float(i) * 5.f});
    tag.transform().setLocalScale(engine::Vec3(0.01f));
    tag.transform().lookAt(engine::Vec3(0.f));
    auto& canvas = tag.addComponent<engine::Canvas>();
    canvas.mode = engine::Canvas::Mode::World;
    canvas.referenceResolution = {300.f, 72.f};
    auto& back = s.createObject("Back", &tag);
    back.addComponent<engine::UiRect>().stretch();
    back.addComponent<engine::UiImage>();
    for (int part = 0; part < 3; ++part) {
      auto& o = s.createObject("part", &back);
      o.addComponent<engine::UiRect>().pinTo({0.f, 0.5f}, {30.f + part * 90.f, 0.f}, {80.f, 56.f});
      if (part == 1) {
        o.addComponent<engine::UiImage>();
      } else {
        o.addComponent<engine::UiText>().setText(part == 0 ? "4" : "Anderson");
      }
    }
  }
}

void BM_ProjectElevenNameTags(benchmark::State& state) {
  engine::Engine engine;
  engine.scenes().add("tags", buildTags);
  engine.loadSceneNow("tags");
  std::vector<engine::DrawItem> items;
  for (auto _ : state) {
    items = engine::collectWorldOverlay(*engine.scene(), {1280.f, 720.f});
    benchmark::DoNotOptimize(items.data());
  }
  // Taken from the last iteration's list, so a change in how many items the tags produce shows
  // beside the timing.
  state.counters["items"] = double(items.size());
}
BENCHMARK(BM_ProjectElevenNameTags);

void BM_PickAmong200Elements(benchmark::State& state) {
  Hud hud;
  auto& events = hud.engine.scene()->system<engine::UiTouchSystem>();
  // By buildHud's numbers, panel 10 starts at x = 600 and its first item is 60 by 60, so this
  // point is aimed at the middle of an element that has a button.
  for (auto _ : state) benchmark::DoNotOptimize(events.pick(engine::Vec2(630.f, 30.f)));
}
BENCHMARK(BM_PickAmong200Elements);

void BM_NewLongTextDecoded(benchmark::State& state) {
  std::string a, b;
  for (int i = 0; i < 10000; ++i) {
    // Every third character is multi-byte UTF-8, three bytes in a and two in b. Both hold 10,000
    // characters, but a takes 16,668 bytes and b 13,334.
    a += (i % 3) ? "a" : "\xE2\x82\xAC";
    b += (i % 3) ? "b" : "\xC3\xA9";
  }
  engine::UiText text;
  bool flip = false;
  for (auto _ : state) {
    // flip turns true before its first use, so a goes in first and the two then alternate. Each
    // call therefore brings a text that differs from the current one.
    text.setText((flip = !flip) ? a : b);
    benchmark::DoNotOptimize(text.codepoints().data());
  }
}
BENCHMARK(BM_NewLongTextDecoded);

// Counterpart to the alternating case: the text is set once before timing, so each measured call
// passes what the element already holds.
void BM_SameLongTextEveryFrame(benchmark::State& state) {
  std::string a(10000, 'x');
  engine::UiText text;
  text.setText(a);
  for (auto _ : state) {
    text.setText(a);
    benchmark::DoNotOptimize(text.codepoints().data());
  }
}
BENCHMARK(BM_SameLongTextEveryFrame);

// A name tag's layout, made afresh every frame as its projected size changes: a name of
// Arg(0) characters, laid out with the extent a 1280 x 720 window can show (Arg(1) = 1)
// or with no limit (0).
void BM_NameTagLayout(benchmark::State& state) {
  engine::FontSet fonts(engine::locateFonts(""), {});
  if (fonts.empty()) return state.SkipWithError("no system font");
  engine::GlyphCache glyphs;
  const std::vector<char32_t> name(static_cast<std::size_t>(state.range(0)), U'N');
  engine::TextBox box{engine::Vec2(160.f, 24.f), 14.f, engine::TextAlignment::MiddleCenter};
  if (state.range(1)) box.shownExtent = 1468.f;
  for (auto _ : state) {
    box.size.x = box.size.x == 160.f ? 161.f : 160.f;
    benchmark::DoNotOptimize(engine::layoutText(name, box, fonts, glyphs).quads.data());
  }
}
BENCHMARK(BM_NameTagLayout)
    ->Args({10, 1})
    ->Args({100000, 1})
    ->Args({100000, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
