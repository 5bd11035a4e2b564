// The automation protocol, driven line by line against an in-process engine.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/automation/automation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/store/save_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/store/temp_dir.h"

namespace {

using nlohmann::json;

// Moves itself 1 m a second along x and logs a line when "Jump" goes down.
struct Mover : engine::ComponentOf<Mover> {
  const engine::StepTable& steps() const override {
    static const engine::StepTable t = engine::StepTable::of<Mover>().add("say", &Mover::say);
    return t;
  }
  void say(const std::string& text) { debugLog(text); }
  void frameStep() override {
    transform().translate({time().deltaTime(), 0.f, 0.f}, engine::Space::World);
    if (services().get<engine::Input>()->keyDown("Jump")) debugLog("jumped");
  }
};

struct AutomationTest : ::testing::Test {
  std::unique_ptr<engine::SaveStore> store = engine::SaveStore::openInMemory();
  engine::Input input;
  engine::Engine engine;
  engine::AutomationServer server{engine};

  void SetUp() override {
    engine.services().provide<engine::SaveStore>(store.get());
    engine.services().provide<engine::Input>(&input);
    engine.onFrameBegin(
        [this](engine::Engine& e) { input.beginFrame(e.time().unscaledDeltaTime()); });
    engine.scenes().add("Track", [](engine::Scene& s) {
      auto& craft = s.createObject("craft");
      craft.setTag("Player");
      Mover& mover = craft.addComponent<Mover>();
      s.createObject("panel").setActive(false);
      auto& canvas = s.createObject("canvas");
      canvas.addComponent<engine::Canvas>();
      s.createObject("timerText", &canvas).addComponent<engine::UiText>().setText("00:20");
      auto& jump = s.createObject("jumpBtn", &canvas).addComponent<engine::UiButton>();
      jump.onClick.add(mover, "say", std::string("clicked"));
      auto& hidden = s.createObject("hiddenBtn", &canvas);
      hidden.addComponent<engine::UiButton>();
      hidden.setActive(false);
      s.createObject("lockedBtn", &canvas).addComponent<engine::UiButton>().setInteractable(false);
    });
  }
  json ask(const std::string& line) { return json::parse(server.handle(line)); }
};

TEST_F(AutomationTest, MalformedAndUnknownCommandsGetErrorsAndReadingGoesOn) {
  std::istringstream in(
      "{not json\n"
      "[1,2]\n"
      "{\"cmd\":\"fly\"}\n"
      "{\"cmd\":\"frames\"}\n"
      "{\"cmd\":\"frames\",\"n\":-2}\n"
      "{\"cmd\":\"load\",\"scene\":\"Nowhere\"}\n"
      "\n"
      "{\"cmd\":\"load\",\"scene\":\"Track\"}\n"
      "{\"cmd\":\"quit\"}\n"
      "{\"cmd\":\"state\"}\n");
  std::ostringstream out;
  EXPECT_EQ(server.run(in, out), 0);
  std::istringstream answers(out.str());
  std::vector<json> got;
  for (std::string line; std::getline(answers, line);) got.push_back(json::parse(line));
  ASSERT_EQ(got.size(), 8u);  // blank line skipped, nothing read after quit
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(got[i]["ok"].get<bool>()) << i;
    EXPECT_FALSE(got[i]["error"].get<std::string>().empty()) << i;
  }
  EXPECT_NE(got[2]["error"].get<std::string>().find("fly"), std::string::npos);
  EXPECT_TRUE(got[6]["ok"].get<bool>());
  EXPECT_TRUE(got[7]["ok"].get<bool>());
}

TEST_F(AutomationTest, AdvancesGameTimeAndReadsPositionsAndObjects) {
  ask(R"({"cmd":"load","scene":"Track"})");
  ask(R"({"cmd":"seconds","s":2})");
  const json at = ask(R"({"cmd":"position","object":"craft"})");
  EXPECT_NEAR(at["position"][0].get<double>(), 2.0, 0.05);

  const json tagged = ask(R"({"cmd":"objects","tag":"Player"})");
  ASSERT_EQ(tagged["objects"].size(), 1u);
  EXPECT_EQ(tagged["objects"][0]["name"], "craft");
  const json hidden = ask(R"({"cmd":"objects","name":"panel"})");
  ASSERT_EQ(hidden["objects"].size(), 1u);
  EXPECT_FALSE(hidden["objects"][0]["active"].get<bool>());

  const json state = ask(R"({"cmd":"state"})");
  EXPECT_EQ(state["scene"], "Track");
  EXPECT_FLOAT_EQ(state["timeScale"].get<float>(), 1.f);
  EXPECT_FALSE(ask(R"({"cmd":"position","object":"ghost"})")["ok"].get<bool>());
}

TEST_F(AutomationTest, KeysReachTheGameAndTheLogIsReadOnce) {
  ask(R"({"cmd":"load","scene":"Track"})");
  ask(R"({"cmd":"key","name":"Jump","action":"tap"})");
  EXPECT_EQ(ask(R"({"cmd":"log"})")["lines"], json::array({"jumped"}));
  EXPECT_EQ(ask(R"({"cmd":"log"})")["lines"], json::array());
  ask(R"({"cmd":"axis","name":"Horizontal","value":1})");
  ask(R"({"cmd":"frames","n":10})");
  EXPECT_GT(input.axis("Horizontal"), 0.f);
}

TEST_F(AutomationTest, StoreValuesByKeyAndKind) {
  struct Case {
    const char* set;
    const char* get;
    json expected;
  };
  const Case cases[] = {
      {R"({"cmd":"store.set","key":"Laps","kind":"int","value":3})",
       R"({"cmd":"store.get","key":"Laps","kind":"int"})", 3},
      {R"({"cmd":"store.set","key":"GameMusic","kind":"float","value":0.5})",
       R"({"cmd":"store.get","key":"GameMusic","kind":"float"})", 0.5},
      {R"({"cmd":"store.set","key":"ModeSel","kind":"string","value":"Test Ride"})",
       R"({"cmd":"store.get","key":"ModeSel","kind":"string"})", "Test Ride"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(ask(c.set)["ok"].get<bool>()) << c.set;
    EXPECT_EQ(ask(c.get)["value"], c.expected) << c.get;
  }
  EXPECT_EQ(store->getString("ModeSel"), "Test Ride");
  for (const char* bad : {R"({"cmd":"store.set","key":"Laps","kind":"int","value":2.5})",
                          R"({"cmd":"store.set","key":"Laps","kind":"long","value":2})",
                          R"({"cmd":"store.get","key":"Laps"})"})
    EXPECT_FALSE(ask(bad)["ok"].get<bool>()) << bad;
  EXPECT_EQ(store->getInt("Laps"), 3);
}

// NaN and the infinities never come in, and nothing is cast that does not fit.
TEST_F(AutomationTest, NumbersThatAreNotFiniteOrDoNotFitAreRefused) {
  ask(R"({"cmd":"load","scene":"Track"})");
  ask(R"({"cmd":"store.set","key":"GameMusic","kind":"float","value":0.5})");
  for (const char* bad : {
           R"({"cmd":"touch","finger":1e300,"phase":"began","x":1,"y":1})",
           R"({"cmd":"touch","finger":1.5,"phase":"began","x":1,"y":1})",
           R"({"cmd":"touch","finger":0,"phase":"began","x":1e400,"y":1})",
           R"({"cmd":"store.set","key":"GameMusic","kind":"float","value":1e39})",
           R"({"cmd":"store.set","key":"GameMusic","kind":"float","value":-1e400})",
           R"({"cmd":"store.set","key":"Laps","kind":"int","value":1e300})",
           R"({"cmd":"tilt","x":0,"y":1e400})",
           R"({"cmd":"axis","name":"Horizontal","value":-1e999})",
           R"({"cmd":"frames","n":1e400})",
           R"({"cmd":"seconds","s":1e400})",
       }) {
    const json answer = ask(bad);
    EXPECT_FALSE(answer["ok"].get<bool>()) << bad;
  }
  EXPECT_EQ(store->getFloat("GameMusic"), 0.5f);
  EXPECT_FALSE(store->hasKey("Laps"));
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(input.axis("Horizontal"), 0.f);
}

// A flush that did not reach the disk answers so, with the reason.
TEST_F(AutomationTest, AFlushThatFailsAnswersNotOk) {
  engine::store_test::TempDir dir;
  engine::store_test::writeFile(dir.path() / "blocker", "a file where the folder should be");
  auto unsaved = engine::SaveStore::open(dir.path() / "blocker" / "save.db", [](auto&) {});
  engine.services().provide<engine::SaveStore>(unsaved.get());
  ask(R"({"cmd":"store.set","key":"TotalCash","kind":"int","value":700})");
  const json answer = ask(R"({"cmd":"store.flush"})");
  EXPECT_FALSE(answer["ok"].get<bool>());
  EXPECT_NE(answer["error"].get<std::string>().find("save folder"), std::string::npos)
      << answer.dump();
  EXPECT_TRUE(ask(R"({"cmd":"store.flush"})").dump().find("false") != std::string::npos);
  engine.services().provide<engine::SaveStore>(store.get());
  EXPECT_TRUE(ask(R"({"cmd":"store.flush"})")["ok"].get<bool>());
}

TEST_F(AutomationTest, SecondsRefusedWhileTimeStandsStill) {
  ask(R"({"cmd":"load","scene":"Track"})");
  engine.time().setTimeScale(0.f);
  EXPECT_FALSE(ask(R"({"cmd":"seconds","s":1})")["ok"].get<bool>());
  EXPECT_TRUE(ask(R"({"cmd":"frames","n":5})")["ok"].get<bool>());
}

TEST_F(AutomationTest, ReadsTextsAndWorksButtonsOrSaysWhyNot) {
  ask(R"({"cmd":"load","scene":"Track"})");
  EXPECT_EQ(ask(R"({"cmd":"text","object":"timerText"})")["text"], "00:20");
  EXPECT_TRUE(ask(R"({"cmd":"click","object":"jumpBtn"})")["ok"].get<bool>());
  EXPECT_EQ(ask(R"({"cmd":"log"})")["lines"], json::array({"clicked"}));
  struct Case {
    const char* line;
    const char* reason;
  };
  const Case refused[] = {
      {R"({"cmd":"click","object":"hiddenBtn"})", "hidden"},
      {R"({"cmd":"press","object":"lockedBtn"})", "not interactable"},
      {R"({"cmd":"release","object":"jumpBtn"})", "not pressed"},
      {R"({"cmd":"click","object":"timerText"})", "no button"},
      {R"({"cmd":"text","object":"nobody"})", "no screen text"},
  };
  for (const auto& c : refused) {
    const json answer = ask(c.line);
    EXPECT_FALSE(answer["ok"].get<bool>()) << c.line;
    EXPECT_NE(answer["error"].get<std::string>().find(c.reason), std::string::npos)
        << c.line << " -> " << answer["error"];
  }
}

}  // namespace
