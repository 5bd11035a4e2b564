// The automation protocol, driven line by line against an in-process engine.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/automation/automation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/store/save_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "tests/engine/store/temp_dir.h"

namespace {

using nlohmann::json;

// Moves itself 1 m a second along x and logs a line when "Jump" goes down.
struct Mover : engine::ComponentOf<Mover> {
  // Events name their target method by text, as in onClick.add(mover, "say", ...), so say must be
  // registered here under that same string. The table is a function-local static: it is built on
  // the first call and shared by each Mover after that.
  const engine::StepTable& steps() const override {
    static const engine::StepTable t = engine::StepTable::of<Mover>().add("say", &Mover::say);
    return t;
  }
  // The text is either fixed when the event is wired ("clicked", "next") or, for the entry field,
  // whatever was confirmed. It goes to the log, where the tests read it back with the log command.
  void say(const std::string& text) { debugLog(text); }
  // The step is scaled by deltaTime, so two game seconds move the object about 2 m whatever the
  // frame length. The Input pointer is used without a check, so the service has to be provided
  // before a scene with a Mover runs.
  void frameStep() override {
    transform().translate({time().deltaTime(), 0.f, 0.f}, engine::Space::World);
    if (services().get<engine::Input>()->keyDown("Jump")) debugLog("jumped");
  }
};

// Makes a child of parent with a 300 by 60 rect and returns it, so the caller can chain the
// component it wants. Only the offset differs between callers; the pin point is the same zero
// vector for all.
engine::GameObject& placed(engine::Scene& s, engine::GameObject& parent, std::string name,
                           engine::Vec2 at) {
  engine::GameObject& o = s.createObject(std::move(name), &parent);
  o.addComponent<engine::UiRect>().pinTo(engine::Vec2(0.f), at, {300.f, 60.f});
  return o;
}

// A name entry: two panels with a "title" each, an entry field, a button, and a sound.
void buildMenu(engine::Scene& s) {
  // The logger is here to receive events: both the field and the "next" button call its say.
  auto& logger = s.createObject("logger").addComponent<Mover>();
  auto& canvas = s.createObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  auto& first = placed(s, canvas, "first", {0, 400});
  auto& second = placed(s, canvas, "second", {0, 200});
  // The two titles share a name on purpose. This one is made first, and a lookup by plain name is
  // expected to find it; the other can be told apart only by its path.
  placed(s, first, "title", {0, 0}).addComponent<engine::UiText>().setText("Pick a rider");
  placed(s, second, "title", {0, 0}).addComponent<engine::UiText>().setText("Your name");
  auto& field = placed(s, second, "name", {400, 0}).addComponent<engine::UiTextField>();
  // No argument is bound here, so say receives the confirmed text itself. The button below binds
  // the constant "next" instead.
  field.onConfirm.add(logger, "say");
  auto& next = placed(s, second, "next", {800, 0});
  next.addComponent<engine::UiButton>().onClick.add(logger, "say", std::string("next"));
  auto& locked = placed(s, first, "locked", {800, 0});
  locked.addComponent<engine::UiButton>();
  // An inactive button must be left out of the list of focusables, and focusing it must be refused
  // as hidden.
  locked.setActive(false);
  auto& sound = s.createObject("engineSound").addComponent<engine::AudioSource>();
  // 1000 samples at 1000 Hz make one second of silence; looping keeps the voice alive however many
  // frames a test runs. Nothing calls play(), so the audio test relies on the source starting by
  // itself.
  sound.setClip(engine::AudioClip::make("idle", 1, 1000, std::vector<float>(1000, 0.f)));
  sound.loop = true;
  sound.setVolume(0.8f);
  s.createObject("quiet").addComponent<engine::AudioSource>();  // no clip: nothing sounds
}

// Member order matters. The engine is given plain pointers to the store, input and audio output,
// and the server is built from the engine, so each is declared after what it uses and destroyed
// before it.
struct AutomationTest : ::testing::Test {
  std::unique_ptr<engine::SaveStore> store = engine::SaveStore::openInMemory();
  engine::Input input;
  engine::AudioOutput audio;
  engine::Engine engine;
  engine::AutomationServer server{engine};

  void SetUp() override {
    engine.services().provide<engine::SaveStore>(store.get());
    engine.services().provide<engine::Input>(&input);
    engine.services().provide<engine::AudioOutput>(&audio);
    engine.scenes().add("Menu", buildMenu);
    // Input gets the unscaled frame time, so its step does not depend on the game's time scale.
    engine.onFrameBegin(
        [this](engine::Engine& e) { input.beginFrame(e.time().unscaledDeltaTime()); });
    engine.scenes().add("Track", [](engine::Scene& s) {
      auto& craft = s.createObject("craft");
      craft.setTag("Player");
      Mover& mover = craft.addComponent<Mover>();
      // An inactive object, to show that the objects command still lists it and reports it as not
      // active.
      s.createObject("panel").setActive(false);
      auto& canvas = s.createObject("canvas");
      canvas.addComponent<engine::Canvas>();
      s.createObject("timerText", &canvas).addComponent<engine::UiText>().setText("00:20");
      auto& jump = s.createObject("jumpBtn", &canvas).addComponent<engine::UiButton>();
      jump.onClick.add(mover, "say", std::string("clicked"));
      auto& hidden = s.createObject("hiddenBtn", &canvas);
      hidden.addComponent<engine::UiButton>();
      // This button is inactive while lockedBtn below is active but not interactable, so the two
      // refusals can be checked for different reasons.
      hidden.setActive(false);
      s.createObject("lockedBtn", &canvas).addComponent<engine::UiButton>().setInteractable(false);
    });
  }
  // Takes raw text rather than a json value so that tests can send lines that are not valid JSON.
  // An answer that does not parse throws and fails the test.
  json ask(const std::string& line) { return json::parse(server.handle(line)); }
};

TEST_F(AutomationTest, MalformedAndUnknownCommandsGetErrorsAndReadingGoesOn) {
  // Six lines that must be refused come first, then a blank one, a valid load, quit, and a command
  // after quit. The checks below go by this order.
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
  // Refused commands do not make the run fail: it still returns 0 after quit.
  EXPECT_EQ(server.run(in, out), 0);
  std::istringstream answers(out.str());
  std::vector<json> got;
  for (std::string line; std::getline(answers, line);) got.push_back(json::parse(line));
  // Ten lines go in; without the blank one and the one after quit, eight answers remain: six
  // errors, then load and quit.
  ASSERT_EQ(got.size(), 8u);  // blank line skipped, nothing read after quit
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(got[i]["ok"].get<bool>()) << i;
    EXPECT_FALSE(got[i]["error"].get<std::string>().empty()) << i;
  }
  // The error for an unknown command has to name that command.
  EXPECT_NE(got[2]["error"].get<std::string>().find("fly"), std::string::npos);
  EXPECT_TRUE(got[6]["ok"].get<bool>());
  EXPECT_TRUE(got[7]["ok"].get<bool>());
}

TEST_F(AutomationTest, AdvancesGameTimeAndReadsPositionsAndObjects) {
  ask(R"({"cmd":"load","scene":"Track"})");
  ask(R"({"cmd":"seconds","s":2})");
  const json at = ask(R"({"cmd":"position","object":"craft"})");
  // Mover covers 1 m a second, so two seconds give x near 2. The tolerance of 0.05 m is 0.05 s of
  // travel, which leaves room for rounding to whole frames.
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
  // A name that matches nothing gets a refusal, not a made-up position.
  EXPECT_FALSE(ask(R"({"cmd":"position","object":"ghost"})")["ok"].get<bool>());
}

TEST_F(AutomationTest, KeysReachTheGameAndTheLogIsReadOnce) {
  ask(R"({"cmd":"load","scene":"Track"})");
  // No frames command follows, so the tap itself must run the game far enough for Mover to see the
  // key go down, and it must be seen exactly once.
  ask(R"({"cmd":"key","name":"Jump","action":"tap"})");
  EXPECT_EQ(ask(R"({"cmd":"log"})")["lines"], json::array({"jumped"}));
  // Reading the log uses up its lines, so a second read with nothing new gives an empty array, not
  // an error.
  EXPECT_EQ(ask(R"({"cmd":"log"})")["lines"], json::array());
  ask(R"({"cmd":"axis","name":"Horizontal","value":1})");
  ask(R"({"cmd":"frames","n":10})");
  // Read straight from Input after ten frames; only the sign is checked, not that the axis has
  // reached 1.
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
  // Each value is read back through the protocol with the same key and kind it was stored under.
  for (const auto& c : cases) {
    EXPECT_TRUE(ask(c.set)["ok"].get<bool>()) << c.set;
    EXPECT_EQ(ask(c.get)["value"], c.expected) << c.get;
  }
  // Asking the store directly shows that the value reached it and was not merely echoed by the
  // server.
  EXPECT_EQ(store->getString("ModeSel"), "Test Ride");
  // A fraction for an int, an unknown kind and a missing kind are all refused. Laps must still be
  // 3 afterwards, so 2.5 was not cut to 2 and stored.
  for (const char* bad : {R"({"cmd":"store.set","key":"Laps","kind":"int","value":2.5})",
                          R"({"cmd":"store.set","key":"Laps","kind":"long","value":2})",
                          R"({"cmd":"store.get","key":"Laps"})"})
    EXPECT_FALSE(ask(bad)["ok"].get<bool>()) << bad;
  EXPECT_EQ(store->getInt("Laps"), 3);
}

// NaN and the infinities never come in, and nothing is cast that does not fit.
TEST_F(AutomationTest, NumbersThatAreNotFiniteOrDoNotFitAreRefused) {
  ask(R"({"cmd":"load","scene":"Track"})");
  // A known value to start from: if one of the refused writes below got through, GameMusic would
  // no longer be 0.5.
  ask(R"({"cmd":"store.set","key":"GameMusic","kind":"float","value":0.5})");
  // The numbers fail in different ways: 1.5 is not whole, 1e300 is a valid double but no int, 1e39
  // is a valid double but above the largest float (about 3.4e38), and 1e400 is beyond a double
  // altogether.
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
  // A refusal must also leave no trace: the old float stands, no Laps key was created, no touch
  // began and the axis did not move.
  EXPECT_EQ(store->getFloat("GameMusic"), 0.5f);
  EXPECT_FALSE(store->hasKey("Laps"));
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(input.axis("Horizontal"), 0.f);
}

// A flush that did not reach the disk answers so, with the reason.
TEST_F(AutomationTest, AFlushThatFailsAnswersNotOk) {
  engine::store_test::TempDir dir;
  // A regular file sits where the save's parent folder would have to be, so that folder cannot be
  // created.
  engine::store_test::writeFile(dir.path() / "blocker", "a file where the folder should be");
  auto unsaved = engine::SaveStore::open(dir.path() / "blocker" / "save.db", [](auto&) {});
  // Providing the service again replaces the fixture's store. The server was built earlier, so it
  // has to look the store up when a command arrives for this to take effect.
  engine.services().provide<engine::SaveStore>(unsaved.get());
  ask(R"({"cmd":"store.set","key":"TotalCash","kind":"int","value":700})");
  const json answer = ask(R"({"cmd":"store.flush"})");
  EXPECT_FALSE(answer["ok"].get<bool>());
  EXPECT_NE(answer["error"].get<std::string>().find("save folder"), std::string::npos)
      << answer.dump();
  // Reporting the failure once does not clear it: a second flush must fail too.
  EXPECT_TRUE(ask(R"({"cmd":"store.flush"})").dump().find("false") != std::string::npos);
  // The local store dies at the end of this test while the engine lives on until the fixture is
  // destroyed, so the fixture's store is put back first. It also shows that flushing works again.
  engine.services().provide<engine::SaveStore>(store.get());
  EXPECT_TRUE(ask(R"({"cmd":"store.flush"})")["ok"].get<bool>());
}

TEST_F(AutomationTest, SecondsRefusedWhileTimeStandsStill) {
  ask(R"({"cmd":"load","scene":"Track"})");
  engine.time().setTimeScale(0.f);
  // At time scale 0 game time never advances, so waiting for one game second could never end.
  // Counting frames still works, as the next line shows.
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
  // Each reason is matched as a part of the error text. The release is refused because the earlier
  // click left jumpBtn up again; timerText exists but carries only a text.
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

TEST_F(AutomationTest, PathsTellApartObjectsThatShareAName) {
  ask(R"({"cmd":"load","scene":"Menu"})");
  EXPECT_EQ(ask(R"({"cmd":"text","path":"Canvas/second/title"})")["text"], "Your name");
  EXPECT_EQ(ask(R"({"cmd":"text","path":"Canvas/first/title"})")["text"], "Pick a rider");
  // With a plain name the first match wins, so the second panel's title can be reached only by
  // path.
  EXPECT_EQ(ask(R"({"cmd":"text","object":"title"})")["text"], "Pick a rider");  // the first
  const json listed = ask(R"({"cmd":"objects","path":"Canvas/second/title"})")["objects"];
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["path"], "Canvas/second/title");  // the path objects answers is the key
  // Unlike text, which picks one object, objects returns every match for a name.
  EXPECT_EQ(ask(R"({"cmd":"objects","name":"title"})")["objects"].size(), 2u);
  EXPECT_TRUE(ask(R"({"cmd":"position","path":"Canvas/second/next"})")["ok"].get<bool>());
  EXPECT_TRUE(ask(R"({"cmd":"click","path":"Canvas/second/next"})")["ok"].get<bool>());
  EXPECT_EQ(ask(R"({"cmd":"log"})")["lines"], json::array({"next"}));
  struct Case {
    const char* line;
    const char* error;
  };
  // In turn: a path that skips a level, one that lacks the root, object and path together, neither
  // of them, a path that is not a string, and name with path.
  const Case refused[] = {
      {R"({"cmd":"text","path":"Canvas/title"})",
       "no screen text on an object at \"Canvas/title\""},
      {R"({"cmd":"text","path":"second/title"})", "at \"second/title\""},  // whole paths only
      {R"({"cmd":"text","object":"title","path":"Canvas/first/title"})", "not both"},
      {R"({"cmd":"position"})", "\"object\""},
      {R"({"cmd":"position","path":7})", "\"path\""},
      {R"({"cmd":"objects","name":"title","path":"Canvas/first/title"})", "not both"},
  };
  for (const auto& c : refused) {
    const json answer = ask(c.line);
    EXPECT_FALSE(answer["ok"].get<bool>()) << c.line;
    EXPECT_NE(answer.value("error", "").find(c.error), std::string::npos)
        << c.line << " -> " << answer["error"];
  }
}

TEST_F(AutomationTest, FocusAndTypeFillAnEntryFieldThatEnterConfirms) {
  ask(R"({"cmd":"load","scene":"Menu"})");
  const json none = ask(R"({"cmd":"focus"})");
  EXPECT_TRUE(none["object"].is_null());
  // Only usable objects are offered, each by full path: the titles have nothing to focus and
  // "locked" is inactive.
  EXPECT_EQ(none["focusables"], json::array({"Canvas/second/name", "Canvas/second/next"}));
  // Nothing has focus yet, so typing must be refused. Indexing a missing key of this temporary
  // json yields null, so unequal to null means an error was given.
  EXPECT_NE(ask(R"({"cmd":"type","text":"Zo"})")["error"], nullptr);

  const json focused = ask(R"({"cmd":"focus","path":"Canvas/second/name"})");
  EXPECT_EQ(focused["path"], "Canvas/second/name");
  EXPECT_TRUE(focused["shown"].get<bool>());
  EXPECT_TRUE(focused["editing"].get<bool>());
  EXPECT_EQ(ask(R"({"cmd":"type","text":"Zo\u00eb"})")["text"], "Zo\u00eb");
  // Backspaces are applied before the new text: "Zoë" loses one character to become "Zo", then "e"
  // is added. The ë is two bytes in UTF-8, so one backspace must remove a whole character and not
  // a byte.
  EXPECT_EQ(ask(R"({"cmd":"type","text":"e","backspaces":1})")["text"], "Zoe");
  EXPECT_EQ(ask(R"({"cmd":"text","object":"name"})")["text"], "Zoe");
  // Enter confirms the focused field, which passes its text to the logger's say.
  ask(R"({"cmd":"key","name":"return"})");
  EXPECT_EQ(ask(R"({"cmd":"log"})")["lines"], json::array({"Zoe"}));

  struct Case {
    std::string line;
    const char* error;
  };
  // The broken line ends its text with 0xC3, the first byte of a two-byte character, followed by a
  // quote, so the whole line is rejected before any command runs.
  const Case refused[] = {
      {R"({"cmd":"type","text":"x","backspaces":-1})", "whole number"},
      {R"({"cmd":"type","text":"x","backspaces":2.5})", "whole number"},
      {R"({"cmd":"type","text":"x","backspaces":5000})", "whole number"},
      {R"({"cmd":"type","text":["x"]})", "\"text\""},
      {"{\"cmd\":\"type\",\"text\":\"Zo\xC3\"}", "not valid JSON"},  // broken UTF-8
      {R"({"cmd":"focus","object":"locked"})", "focus refused: hidden"},
      {R"({"cmd":"focus","object":"title"})", "no button or entry field"},
  };
  for (const auto& c : refused) {
    const json answer = ask(c.line);
    EXPECT_FALSE(answer["ok"].get<bool>()) << c.line;
    EXPECT_NE(answer.value("error", "").find(c.error), std::string::npos)
        << c.line << " -> " << answer["error"];
  }
  // The refused lines must not have been applied in part, for example by adding the "x" and only
  // then rejecting the backspaces.
  EXPECT_EQ(ask(R"({"cmd":"text","object":"name"})")["text"], "Zoe");  // untouched by those
}

TEST_F(AutomationTest, StateAndAudioTellHowLoudAndWhatSounds) {
  ask(R"({"cmd":"load","scene":"Menu"})");
  audio.setMasterVolume(0.5f);
  ask(R"({"cmd":"frames","n":1})");
  const json state = ask(R"({"cmd":"state"})");
  EXPECT_FLOAT_EQ(state["masterVolume"].get<float>(), 0.5f);
  // This is what is reported before any command has named a device.
  EXPECT_EQ(state["lastInputDevice"], "touch");
  ask(R"({"cmd":"key","name":"gamepad a","device":"gamepad"})");
  EXPECT_EQ(ask(R"({"cmd":"state"})")["lastInputDevice"], "gamepad");
  EXPECT_FALSE(ask(R"({"cmd":"key","name":"a","device":"wheel"})")["ok"].get<bool>());

  auto& source = *engine.scene()->find("engineSound")->getComponent<engine::AudioSource>();
  // 100 samples at 1000 Hz last 0.1 s, and no frame is asked for before the audio query, so the
  // one-shot is still sounding then.
  source.playOneShot(engine::AudioClip::make("crash", 1, 1000, std::vector<float>(100, 0.f)), 0.5f);
  const json sounding = ask(R"({"cmd":"audio"})");
  EXPECT_FLOAT_EQ(sounding["masterVolume"].get<float>(), 0.5f);
  ASSERT_EQ(sounding["sources"].size(), 1u);  // the source without a clip is silent
  const json& s = sounding["sources"][0];
  EXPECT_EQ(s["object"], "engineSound");
  EXPECT_FLOAT_EQ(s["volume"].get<float>(), 0.8f);
  ASSERT_EQ(s["voices"].size(), 2u);
  EXPECT_EQ(s["voices"][0]["clip"], "idle");
  EXPECT_TRUE(s["voices"][0]["loop"].get<bool>());
  EXPECT_FLOAT_EQ(s["voices"][0]["gain"].get<float>(), 0.4f);  // volume × master
  EXPECT_EQ(s["voices"][1]["clip"], "crash");
  EXPECT_TRUE(s["voices"][1]["oneShot"].get<bool>());
  // Three factors multiply for a one-shot: source volume 0.8, its own 0.5 and master 0.5 give 0.2.
  EXPECT_FLOAT_EQ(s["voices"][1]["gain"].get<float>(), 0.2f);

  // stop() ends the one-shot as well as the loop, and a source with no voice left drops out of the
  // list.
  source.stop();
  EXPECT_TRUE(ask(R"({"cmd":"audio"})")["sources"].empty());
}

}  // namespace
