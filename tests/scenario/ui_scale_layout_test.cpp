// The UI scale at 1280 x 720, from 80 to 150 %: the main menu's clusters (with the settings
// bar open) and the race's HUD (with the touch controls drawn) grow with it, stay inside
// the window and never run into each other.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/screen.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "game/facts/object_names.h"
#include "game/race/game_controller.h"
#include "game/state/vocabulary.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

namespace name = game::object_name;
constexpr float kScales[] = {0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};

class UiScaleLayout : public ScenarioFixture {
 protected:
  UiScaleLayout() { engine.services().provide<engine::Screen>(&screen); }
  ~UiScaleLayout() override {
    engine.unloadScene();
    engine.services().provide<engine::Screen>(nullptr);
  }

  // "name", or "name/child/…" from the first object of that name.
  engine::GameObject* find(std::string_view element) {
    const std::size_t slash = element.find('/');
    engine::GameObject* o = object(element.substr(0, slash));
    if (!o || slash == std::string_view::npos) return o;
    engine::Transform* t = o->transform().find(std::string(element.substr(slash + 1)));
    return t ? &t->gameObject() : nullptr;
  }
  engine::ScreenRect rectOf(const char* element) {
    engine::GameObject* o = find(element);
    EXPECT_NE(o, nullptr) << element;
    return o ? o->getComponent<engine::UiRect>()->screenRect() : engine::ScreenRect{};
  }

  // Every element inside the window and clear of every other (touching is fine), but for
  // the pairs given, which meet by design at every scale.
  void expectApart(const std::vector<const char*>& elements,
                   const std::vector<std::pair<std::string, std::string>>& meet = {}) {
    std::vector<engine::ScreenRect> rects;
    for (const char* e : elements) rects.push_back(rectOf(e));
    for (std::size_t i = 0; i < rects.size(); ++i) {
      const engine::ScreenRect& a = rects[i];
      EXPECT_TRUE(a.min.x >= -0.5f && a.min.y >= -0.5f && a.max.x <= float(screen.width) + 0.5f &&
                  a.max.y <= float(screen.height) + 0.5f)
          << elements[i] << " leaves the window";
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const engine::ScreenRect& b = rects[j];
        if (std::find(meet.begin(), meet.end(),
                      std::pair<std::string, std::string>(elements[i], elements[j])) != meet.end())
          continue;
        const bool apart = a.max.x <= b.min.x + 0.5f || b.max.x <= a.min.x + 0.5f ||
                           a.max.y <= b.min.y + 0.5f || b.max.y <= a.min.y + 0.5f;
        EXPECT_TRUE(apart) << elements[i] << " runs into " << elements[j] << ": " << a.min.x << ","
                           << a.min.y << ".." << a.max.x << "," << a.max.y << " and " << b.min.x
                           << "," << b.min.y << ".." << b.max.x << "," << b.max.y;
      }
    }
  }

  engine::Screen screen;
};

TEST_F(UiScaleLayout, TheMainMenuGrowsWithTheScaleAndItsClustersNeverMeet) {
  float lastWidth = 0.f;
  for (const float scale : kScales) {
    SCOPED_TRACE(scale);
    screen.uiScale = scale;
    ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
    engine.frame(kFrame);
    ASSERT_TRUE(object("settingOpenClose")->getComponent<engine::UiButton>()->click());
    for (int i = 0; i < 30; ++i) engine.frame(kFrame);
    expectApart({"Title", "RiderCard", "classicRidesOpen", "testRide", "quickRace", "timeTrial",
                 "championShip", "knockOut", "settingOpenClose", "quitBtn", "Bar"});
    const float width = rectOf("quickRace").size().x;
    EXPECT_NEAR(width, 340.f * scale, 1.f);
    EXPECT_GT(width, lastWidth);
    lastWidth = width;
  }
}

// 1280x720 and 1920x1080 lay the HUD out on the same 1280 x 720 canvas units; a phone's 20:9
// gives it more width and less height (1431 x 644).
constexpr struct { int width, height; } kScreens[] = {{1280, 720}, {1920, 1080}, {2400, 1080}};

TEST_F(UiScaleLayout, TheRaceHudGrowsWithTheScaleAndItsClustersNeverMeet) {
  for (const auto& size : kScreens) {
    screen.width = size.width;
    screen.height = size.height;
    float lastHeight = 0.f;
    for (const float scale : kScales) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " at " +
                   std::to_string(scale));
      screen.uiScale = scale;
      startRace("GamePlay", game::mode::kTestRide);
      const auto running = [] {
        const auto* race = game::GameController::instance.get();
        return race && race->phase() == game::RacePhase::kRunning;
      };
      for (int i = 0; i < 600 && !running(); ++i) engine.frame(kFrame);
      ASSERT_TRUE(running());
      expectApart({"playerName1", "posPanel", "lapPanel", "timerPanel", "recordText", "miniMap",
                   "Dashboard", "nitroFrame", "pauseBtn", name::kLeftButton, name::kRightButton,
                   name::kHandBrakeButton, name::kAccelerateButton, name::kBrakeButton,
                   name::kBoostButton, name::kNitroButton});
      const float height = rectOf("posPanel").size().y;
      EXPECT_GT(height, lastHeight);
      lastHeight = height;
    }
  }
}

// The garages, the set-up and the track screen on 1280 x 720: their panels grow at every step until
// they would meet, and nothing leaves the window or runs into its neighbour.
TEST_F(UiScaleLayout, TheGaragesAndTheSetUpGrowAt1280x720AndTheirClustersNeverMeet) {
  const struct {
    const char* scene;
    const char* panel;  // one that grows
    std::vector<const char*> elements;
    const char* opens = nullptr;  // the button that shows them, if any
    const char* shows = nullptr;  // or the menu's panel, shown as its switcher would
    std::vector<std::pair<std::string, std::string>> meet = {};  // on one another by design
  } screens[] = {
      {"store",
       "Specs",
       {"Title", "Specs", "PrevBikeTex", "nextBikeTex", "GotoModeSel", "showroomClose"},
       "showroomOpen"},
      {"store",
       "Stats",
       {"Title", "Cash", "Stats", "Paints", "backBtn", "homeBtn", "backMenuBtn", "backLODBtn",
        "showroomOpen", "nextBtn"}},
      {"RiderGarage", "Stats", {"Title", "Cash", "Stats", "Outfits", "backBtn", "nextBtn"}},
      {"Selection", "Choices", {"Title", "Choices", "backToMode", "LoadGamePlay"}},
      {"MainMenu",
       "Preview",
       {"lodtracksPanel/Title", "Preview", "trackPrevFtn", "trackNextFtn", "LapsPanel", "OppPanel",
        "diffPanel", "activeMenu", "playbtnFtn"},
       nullptr,
       "lodtracksPanel",
       // The arrows lie on the preview's sides, beside its map.
       {{"Preview", "trackPrevFtn"}, {"Preview", "trackNextFtn"}}},
      {"MainMenu",
       "Stats",
       {"garagePlayer/Title", "Cash", "Stats", "Outfits", "backBtn", "nextBtn"},
       nullptr,
       "garagePlayer"},
  };
  for (const auto& s : screens) {
    float atFull = 0.f, largest = 0.f;
    for (const float scale : kScales) {
      SCOPED_TRACE(std::string(s.scene) + " at " + std::to_string(scale));
      screen.uiScale = scale;
      ASSERT_TRUE(engine.loadSceneNow(s.scene));
      engine.frame(kFrame);
      if (s.shows) {
        find(s.shows)->setActive(true);
        engine.frame(kFrame);
      }
      if (s.opens) {
        ASSERT_TRUE(object(s.opens)->getComponent<engine::UiButton>()->click());
        engine.frame(kFrame);
      }
      expectApart(s.elements, s.meet);
      const float width = rectOf(s.panel).size().x;
      if (scale == 1.f) atFull = width;
      largest = std::max(largest, width);
    }
    EXPECT_GT(largest, atFull * 1.1f) << s.scene << " grows visibly at 1280x720";
  }
}

// The classic rides' screen: the speed dial between the pedals, the figures, the lap board
// and the place picture grow with the scale and meet neither the pedals nor each other.
TEST_F(UiScaleLayout, TheClassicRidesHudGrowsWithTheScaleAndMeetsNoPedal) {
  struct Ride {
    const char* scene;
    std::vector<const char*> own;  // what this ride's screen shows besides the dial
  };
  const Ride rides[] = {{"Level_2", {"lapPanel", "gridPanel", "racePanel"}},
                        {"ClassicCircuit", {"lapBoard", "placePicture"}}};
  for (const Ride& ride : rides) {
    float lastDial = 0.f;
    for (const float scale : kScales) {
      SCOPED_TRACE(std::string(ride.scene) + " at " + std::to_string(scale));
      screen.uiScale = scale;
      ASSERT_TRUE(engine.loadSceneNow(ride.scene));
      for (int i = 0; i < 10; ++i) engine.frame(kFrame);
      std::vector<const char*> elements = {"speedDial", "pauseBtn", name::kAccelerateButton,
                                           name::kBrakeButton, name::kHandBrakeButton};
      elements.insert(elements.end(), ride.own.begin(), ride.own.end());
      expectApart(elements);
      const float dial = rectOf("speedDial").size().x;
      EXPECT_GT(dial, lastDial);
      lastDial = dial;
    }
  }
}

}  // namespace
}  // namespace scenario
