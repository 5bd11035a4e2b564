// The automation fuzzer: commands of every kind with their fields mutated (extreme and
// non-finite numbers, wrong types, missing fields, cut lines, stray bytes) must each get
// one JSON answer with "ok", never a crash or an exception. SPINDRIFT_FUZZ_LINES sets how
// many lines (scripts/automation-fuzz.sh runs many more and prints the counts).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/automation/automation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/store/save_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"

namespace {

using nlohmann::json;

int lineCount() {
  const char* n = std::getenv("SPINDRIFT_FUZZ_LINES");
  return n && *n ? std::max(1, std::atoi(n)) : 1500;
}

// One valid line of each command the engine serves.
const std::vector<json>& corpus() {
  static const std::vector<json> lines = {
      {{"cmd", "load"}, {"scene", "Track"}},
      {{"cmd", "frames"}, {"n", 2}},
      {{"cmd", "seconds"}, {"s", 0.05}},
      {{"cmd", "state"}},
      {{"cmd", "objects"}, {"name", "craft"}},
      {{"cmd", "position"}, {"object", "craft"}},
      {{"cmd", "text"}, {"object", "label"}},
      {{"cmd", "click"}, {"object", "button"}},
      {{"cmd", "press"}, {"object", "button"}},
      {{"cmd", "release"}, {"object", "button"}},
      {{"cmd", "key"}, {"name", "Jump"}, {"action", "tap"}},
      {{"cmd", "axis"}, {"name", "Horizontal"}, {"value", 0.5}},
      {{"cmd", "touch"}, {"finger", 1}, {"phase", "began"}, {"x", 10}, {"y", 20}},
      {{"cmd", "tilt"}, {"x", 0.2}, {"y", -1}, {"z", 0}},
      {{"cmd", "store.set"}, {"key", "TotalCash"}, {"kind", "int"}, {"value", 700}},
      {{"cmd", "store.set"}, {"key", "GameMusic"}, {"kind", "float"}, {"value", 0.2}},
      {{"cmd", "store.set"}, {"key", "ModeSel"}, {"kind", "string"}, {"value", "Test Ride"}},
      {{"cmd", "store.get"}, {"key", "TotalCash"}, {"kind", "int"}},
      {{"cmd", "store.flush"}},
      {{"cmd", "log"}},
  };
  return lines;
}

// Replacements for a field: numbers at and past every limit, and values of other types.
json oddValue(std::mt19937& rng) {
  static const std::vector<json> values = {
      1e300,
      -1e300,
      2147483648.0,
      -2147483649.0,
      4294967296.0,
      1e39,
      -1e39,
      3.4e38,
      1e-320,
      -0.0,
      0.5,
      -1,
      0,
      2.5,
      "",
      "x",
      nullptr,
      true,
      json::array(),
      json::object(),
      json::array({1, 2}),
      std::string(300, 'w'),
      "\xff\xfe",
      9007199254740993.0,
  };
  return values[rng() % values.size()];
}

std::string mutate(std::mt19937& rng) {
  json line = corpus()[rng() % corpus().size()];
  const int how = static_cast<int>(rng() % 8);  // 6 and 7 leave the line valid
  if (how <= 2 && line.size() > 1) {
    // Change or drop a field other than the command's name.
    auto it = std::next(line.begin(), 1 + static_cast<long>(rng() % (line.size() - 1)));
    if (how == 2) {
      line.erase(it.key());
    } else {
      *it = oddValue(rng);
    }
  } else if (how == 3) {
    line["cmd"] = oddValue(rng);
  }
  std::string text = line.dump(-1, ' ', false, json::error_handler_t::replace);
  // Numbers past the double's range only exist as text.
  if (how == 4) {
    const auto colon = text.rfind(':');
    if (colon != std::string::npos) text = text.substr(0, colon + 1) + "1e400}";
  } else if (how == 5) {
    text.resize(rng() % (text.size() + 1));
    if (!text.empty()) text[rng() % text.size()] = static_cast<char>(rng());
  }
  return text;
}

TEST(AutomationFuzz, EveryLineGetsOneAnswerAndNothingBreaks) {
  auto store = engine::SaveStore::openInMemory();
  engine::Input input;
  engine::Engine engine;
  engine.services().provide<engine::SaveStore>(store.get());
  engine.services().provide<engine::Input>(&input);
  engine.onFrameBegin([&](engine::Engine& e) { input.beginFrame(e.time().unscaledDeltaTime()); });
  engine.scenes().add("Track", [](engine::Scene& s) {
    s.createObject("craft");
    auto& canvas = s.createObject("canvas");
    canvas.addComponent<engine::Canvas>();
    s.createObject("label", &canvas).addComponent<engine::UiText>().setText("00:20");
    s.createObject("button", &canvas).addComponent<engine::UiButton>();
  });
  engine::AutomationServer server(engine);
  server.handle(R"({"cmd":"load","scene":"Track"})");

  std::mt19937 rng(99);
  int ok = 0, refused = 0;
  const int lines = lineCount();
  for (int i = 0; i < lines; ++i) {
    const std::string line = mutate(rng);
    json answer;
    ASSERT_NO_THROW(answer = json::parse(server.handle(line))) << line;
    ASSERT_TRUE(answer.contains("ok") && answer["ok"].is_boolean()) << line;
    (answer["ok"].get<bool>() ? ok : refused) += 1;
    if (!answer["ok"].get<bool>()) {
      ASSERT_TRUE(answer["error"].is_string()) << line;
    }
    // A stored float is always finite, whatever came in.
    ASSERT_TRUE(std::isfinite(store->getFloat("GameMusic"))) << line;
  }
  std::printf("fuzzed lines: %d; answered ok %d, refused %d\n", lines, ok, refused);
}

}  // namespace
