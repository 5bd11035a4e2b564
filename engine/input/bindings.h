// The player's bindings: which keys and gamepad buttons work each named action. The game
// names the actions and their defaults; the app fills the table from the settings file
// and writes it back when it changes. Gamepad buttons are keys here too ("gamepad a").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Bindings {
 public:
  struct Action {
    std::string name;
    std::vector<std::string> keys;
  };

  // Adds an action with its default keys; an action already there keeps its keys.
  void define(std::string_view action, std::vector<std::string> defaults);
  bool has(std::string_view action) const { return find(action) != nullptr; }
  // The action's keys, or none for an unknown action.
  const std::vector<std::string>& keys(std::string_view action) const;
  const std::vector<Action>& actions() const { return actions_; }

  // Replaces the action's keys as a whole (the settings file); false for an unknown action.
  bool set(std::string_view action, std::vector<std::string> keys);
  // Rebinds from the settings screen: the key takes the place of the action's keys of the
  // same kind (keyboard or gamepad), and leaves any other action, so one press never
  // works two actions. False for an unknown action or an empty key.
  bool bind(std::string_view action, const std::string& key);

  // Counts every change, so the app can tell when to write the file back.
  unsigned revision() const { return revision_; }

  static bool isGamepadKey(std::string_view key) { return key.rfind("gamepad ", 0) == 0; }

 private:
  const Action* find(std::string_view action) const;
  Action* find(std::string_view action);

  std::vector<Action> actions_;  // in the order defined: the settings screen's order
  unsigned revision_ = 0;
};

}  // namespace engine
