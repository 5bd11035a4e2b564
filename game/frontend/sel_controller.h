// The scene "Selection": a set-up screen of its own that starts with the choice of mode,
// then offers laps, difficulty and opponents, and loads "GamePlay". Every choice is
// stored and written out at once; it plays no sound.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "game/frontend/step_buttons.h"
#include "game/state/keys.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace game {

class selController : public engine::ComponentOf<selController> {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;
  using TextRef = engine::Weak<engine::UiText>;

  ObjectRef laps_plus;
  ObjectRef laps_minus;
  ObjectRef opp_plus;
  ObjectRef opp_minus;
  ObjectRef diff_plus;
  ObjectRef diff_minus;
  ObjectRef mode_plus;
  ObjectRef mode_minus;
  ObjectRef diffPanel;
  ObjectRef LapsPanel;
  ObjectRef OppPanel;
  ObjectRef modePanel;
  ObjectRef playBtn;
  ObjectRef BackBtn;
  ObjectRef NextBtn;
  TextRef lapsText;
  TextRef difficultyText;
  TextRef modeText;
  TextRef oppText;

  // ---- public steps ----
  void lapsPlus();
  void lapsMinus();
  void OppPlus();
  void OppMinus();
  void difficultyPlus();
  void difficultyMinus();
  void modePlus();
  void modeMinus();
  void nextAfterMode();
  void backToMode();
  void LoadGamePlay();

  const engine::StepTable& steps() const override;

 protected:
  void onStart() override;

 private:
  template <std::size_t N>
  void walkChoice(std::string& value, const std::array<std::string_view, N>& list, bool up,
                  const StepButtons& buttons, const TextRef& text, const StringKey& key);

  int laps = 0;
  int opponents = 0;
  std::string difficulty;
  std::string mode;
};

}  // namespace game
