// The help page's columns of keys: one line per drive action with the keys bound to it now,
// for the keyboard or for a gamepad, between the column's fixed lines (what no binding
// moves: a gamepad's sticks and triggers, F11, the menus' keys). Built again whenever the
// bindings change, so a key rebound on the settings screen is the one the help names.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace game {

class HelpKeysList : public engine::ComponentOf<HelpKeysList> {
 public:
  std::vector<std::string> actions;  // in the column's order, set by the scene
  bool gamepad = false;
  std::string leadKey;  // texts before and after the actions' lines ("" for none)
  std::string tailKey;
  std::string pauseAction = "pause";
  // The back key, which pauses on either device whatever is bound.
  std::vector<std::string> keyboardPause{"escape"};
  std::vector<std::string> gamepadPause{"gamepad b", "gamepad start"};

  // The column's text as it reads now.
  std::string lines() const;

 protected:
  void onEnabled() override { refresh(); }
  void frameStep() override;

 private:
  void refresh();
  unsigned shownRevision_ = 0;
};

}  // namespace game
