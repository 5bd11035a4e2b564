// The pause panel's line of keys: which keys work which drive action, read from the player's
// bindings each time the panel shows, for the device the player used last (a gamepad's
// buttons after a gamepad, the keyboard's otherwise), so a rebound key is the one it names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/input/input.h"

namespace engine {
class Bindings;
class Services;
}  // namespace engine

namespace game {

// How a key is named on screen: its text "key.<name>" ("key.left_shift"), else its own name
// with a capital ("F12"); a gamepad's without the "gamepad " in front.
std::string keyLabel(const engine::Services& services, std::string_view key);

// Each action with its keys of the device's kind (one label once) through the text
// `itemKey` ("{1} {2}": keys, then the action's name); an action without such keys is left
// out. `alsoPause` are the keys that pause whatever is bound.
std::vector<std::string> keyItems(const engine::Services& services,
                                  const engine::Bindings& bindings,
                                  const std::vector<std::string>& actions,
                                  std::string_view pauseAction,
                                  const std::vector<std::string>& alsoPause, bool gamepad,
                                  std::string_view itemKey);

// "↑/W Throttle · ↓/S Brake · …": each action with its keys of the device's kind (one
// label once), through the texts "pause.hint_item" and "pause.hint_separator"; an action
// without such keys is left out. `alsoPause` are the keys that pause whatever is bound. For
// a gamepad, "pause.hint_gamepad" (its sticks and triggers, which no binding moves) leads.
std::string keysHint(const engine::Services& services, const engine::Bindings& bindings,
                     const std::vector<std::string>& actions, std::string_view pauseAction,
                     const std::vector<std::string>& alsoPause, engine::InputDevice device);

class PauseKeysHint : public engine::ComponentOf<PauseKeysHint> {
 public:
  std::vector<std::string> actions;  // in the hint's order, set by the scene
  std::string pauseAction = "pause";
  // The back key, which pauses on either device.
  std::vector<std::string> keyboardPause{"escape"};
  std::vector<std::string> gamepadPause{"gamepad start"};

 protected:
  void onEnabled() override { refresh(); }
  void frameStep() override;

 private:
  void refresh();
  engine::InputDevice shownFor_ = engine::InputDevice::Touch;
  unsigned shownRevision_ = 0;
};

}  // namespace game
