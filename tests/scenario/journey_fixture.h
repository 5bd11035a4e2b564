// Journeys through the game's scenes as a tester drives them through the automation
// protocol: clicks by object name, keys, time. The autopilot waits until a journey hands
// it the race (autopilotOn), so the menus and the start list are the tester's own.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/automation/automation.h"
#include "tests/scenario/field_race.h"

namespace scenario {

class Journey : public FieldRace {
 protected:
  using json = nlohmann::json;

  Journey() { autopilotOn = false; }

  json send(const json& command) {
    const json answer = json::parse(server.handle(command.dump()));
    EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
    return answer;
  }
  // A click, and the frame after it in which what it showed starts (or its load happens).
  void click(const char* object) {
    send({{"cmd", "click"}, {"object", object}});
    frames(1);
  }
  // A tap of the back key; the menus read it released, in the frame after.
  void back() {
    send({{"cmd", "key"}, {"name", "escape"}});
    frames(1);
  }
  void seconds(float s) { send({{"cmd", "seconds"}, {"s", s}}); }
  void frames(int n) { send({{"cmd", "frames"}, {"n", n}}); }
  bool shown(const char* name) {
    const json a = send({{"cmd", "objects"}, {"name", name}});
    return !a["objects"].empty() && a["objects"][0]["active"].get<bool>();
  }
  std::string text(const char* object) {
    return send({{"cmd", "text"}, {"object", object}})["text"].get<std::string>();
  }
  std::string sceneName() { return engine.scene() ? engine.scene()->name() : std::string(); }
  std::string storedString(const char* key) { return store->getString(key, ""); }
  int storedInt(const char* key) { return store->getInt(key, -1); }

  // From the start list to the standings: the tester presses start once the list offers
  // it and the autopilot rides to the finish. False when the race never got there.
  bool rideToTheStandings() {
    for (int i = 0; i < 60 * 5 && !shown("startBtn"); ++i) frames(1);
    if (!shown("startBtn")) return false;
    click("startBtn");
    autopilotOn = true;
    const bool finished = runUntil(game::RacePhase::kStandings, 400.f);
    autopilotOn = false;
    return finished && shown("statPanel") && shown("startBtn");
  }
  // Then the standings' button, as a player reads them and presses it: the complete or
  // fail panel.
  bool rideTheRace() {
    if (!rideToTheStandings()) return false;
    click("startBtn");
    return phase() == game::RacePhase::kComplete || phase() == game::RacePhase::kFailed;
  }

  engine::AutomationServer server{engine};
};

}  // namespace scenario
