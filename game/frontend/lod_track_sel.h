// The track screen, a panel of the menu scene: what it offers follows the stored mode
// (LodChecker, run every time the panel is shown), then the track arrows, the laps and
// opponents steps and the difficulty marks store the player's choices. Play goes on to
// the rider garage, the back key back to the main menu, both through the panel switcher.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace game {

class LodTrackSel : public engine::ComponentOf<LodTrackSel> {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;

  ObjectRef laps_plus;
  ObjectRef laps_minus;
  ObjectRef opp_plus;
  ObjectRef opp_minus;
  ObjectRef diffPanel;  // each of the three panels holds buttons
  ObjectRef LapsPanel;
  ObjectRef OppPanel;
  ObjectRef easySelct;  // the marks of the chosen difficulty
  ObjectRef mediumSelct;
  ObjectRef hardSelct;
  ObjectRef track1;  // the five previews, one on view
  ObjectRef track2;
  ObjectRef track3;
  ObjectRef track4;
  ObjectRef track5;
  ObjectRef trackNext;
  ObjectRef trackPrev;
  engine::Weak<engine::UiText> lapsText;
  engine::Weak<engine::UiText> oppText;

  // ---- public steps ----
  void LodChecker();
  void trackNextFtn();
  void trackPrevFtn();
  void lapsPlus();
  void lapsMinus();
  void OppPlus();
  void OppMinus();
  void easySel();
  void mediumSel();
  void hardSel();
  void playbtnFtn();

  const engine::StepTable& steps() const override;

 protected:
  void onEnabled() override;
  void onStart() override;
  void frameStep() override;

 private:
  void showDifficultyMarks();
  void applyModeRules();
  void markDifficulty(int chosen);  // index into difficulty::kAll
  void chooseDifficulty(int chosen);
  void showTrack(int index);  // index into track::kAll
  std::array<const ObjectRef*, 5> previews() const;

  int laps = 0;
  int opponents = 0;
};

}  // namespace game
