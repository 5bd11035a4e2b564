// The race fixture's small scene with the results parts added each time a race scene
// loads: the standings built into its statPanel, a complete panel with the parts the
// results filler arranges, the place text of that panel, and a name tag on every
// stand-in opponent. Helpers put riders in order and finish the race.
#pragma once

#include <string>
#include <vector>

#include "content/prefabs/complete_panel.h"
#include "content/prefabs/name_tag.h"
#include "content/prefabs/standings_panel.h"
#include "engine/ui/ui_button.h"
#include "game/state/vocabulary.h"
#include "tests/game/race/race_fixture.h"

namespace race_test {

class ResultsFixture : public RaceFixture {
 protected:
  ResultsFixture() {
    engine.onSceneLoaded([this](engine::Engine& e) {
      if (game::isRaceScene(e.scene()->name())) addResults(*e.scene());
    });
  }

  // Progress for the opponents in list order, and the player's; the player's place
  // shows from the next fixed step on.
  void setProgress(const std::vector<int>& opponentWps, int playerWps) {
    for (std::size_t j = 0; j < opponentWps.size(); ++j) opponents[j]->wps = opponentWps[j];
    tracker->wps_covered = playerWps;
    positions->showPosFtn();
    frames(3);
  }
  std::vector<std::string> order() const {
    std::vector<std::string> out;
    for (const auto& rider : positions->allRaceBikes) out.push_back(rider->name());
    return out;
  }
  // The start list is on view 2 s in; its button a little after.
  void openStartList() { run(2.1f); }
  void pressStart() { standings.startBtn->getComponent<engine::UiButton>()->click(); }
  std::string rowName(int i) const { return standings.standings->nameText[i]->text(); }
  std::string rowTime(int i) const { return standings.standings->bestTimeText[i]->text(); }
  const engine::Sprite& rowFlag(int i) const {
    return standings.standings->flagImg[i]->overrideSprite;
  }
  engine::Vec4 rowColour(int i) const {
    return standings.rows[i]->getComponent<engine::UiImage>()->color;
  }

  content::StandingsPanel standings;
  game::CompFailSet* results = nullptr;
  engine::UiText* compPos = nullptr;
  engine::GameObject *compPosShow = nullptr, *compRecordShow = nullptr, *compMsgShow = nullptr,
                     *compRestartBtn = nullptr, *compMenuBtn = nullptr, *failMsgShow = nullptr;
  std::vector<game::showHeadInfo*> tags;  // one per stand-in opponent, in candidate order

 private:
  engine::GameObject& part(engine::Scene& s, const char* name, engine::GameObject& parent) {
    return s.createObject(name, &parent);
  }

  void addResults(engine::Scene& s) {
    standings = content::buildStandingsPanel(s, *statPanel, &positions->gameObject());
    compPosShow = &part(s, content::kCompPosShowName, *compPanel);
    compPos = &part(s, "compPos", *compPosShow).addComponent<engine::UiText>();
    positions->compPos = compPos;
    compRecordShow = &part(s, content::kCompRecordShowName, *compPanel);
    compMsgShow = &part(s, content::kCompMsgShowName, *compPanel);
    failMsgShow = &part(s, content::kFailMsgShowName, *compMsgShow);
    failMsgShow->addComponent<engine::UiText>();
    compRestartBtn = &part(s, content::kCompRestartBtnName, *compPanel);
    compMenuBtn = &part(s, content::kCompMenuBtnName, *compPanel);
    results = &content::addCompFailSet(s.createObject("CompFailSet"), *compPanel);
    tags.clear();
    for (const auto& rider : positions->rider_obj)
      tags.push_back(&content::buildNameTag(s, *rider.get()));
  }
};

}  // namespace race_test
