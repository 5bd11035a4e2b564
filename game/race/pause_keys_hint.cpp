/*
 * Builds the pause panel's line of keys and keeps it current. The component writes it on enabling,
 * then again from its frame step when the last used device or the bindings' revision differs from
 * the pair it last wrote for. Writing goes through keysHint, which strings together the items of
 * keyItems, which names each key through keyLabel. Only the component holds state; the free
 * functions work from their arguments.
 */
#include "game/race/pause_keys_hint.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "engine/core/services.h"
#include "engine/core/text_table.h"
#include "engine/input/bindings.h"
#include "engine/ui/ui_text.h"

namespace game {
namespace {

constexpr std::string_view kGamepadPrefix = "gamepad ";

// The keys with a name of their own on screen; every other key shows as itself.
constexpr std::string_view kNamedKeys[][2] = {
    {"up", "key.up"},
    {"down", "key.down"},
    {"left", "key.left"},
    {"right", "key.right"},
    {"space", "key.space"},
    {"escape", "key.escape"},
    {"return", "key.return"},
    {"left shift", "key.left_shift"},
    {"right shift", "key.right_shift"},
    {"gamepad start", "key.gamepad_start"},
    {"gamepad left trigger", "key.gamepad_left_trigger"},
    {"gamepad right trigger", "key.gamepad_right_trigger"},
    {"gamepad left shoulder", "key.gamepad_left_shoulder"},
    {"gamepad right shoulder", "key.gamepad_right_shoulder"},
};

bool isGamepad(std::string_view key) {
  return key.rfind(kGamepadPrefix, 0) == 0;
}

}  // namespace

// The table is searched with the whole key before the prefix is cut, since its gamepad entries
// include the prefix. A key not found there gets a capital on each word: "gamepad left stick"
// becomes "Left Stick".
std::string keyLabel(const engine::Services& services, std::string_view key) {
  for (const auto& [name, textKey] : kNamedKeys)
    if (name == key) return engine::textOf(services, textKey);
  if (isGamepad(key)) key.remove_prefix(kGamepadPrefix.size());
  std::string out(key);
  for (std::size_t i = 0; i < out.size(); ++i)
    if (i == 0 || out[i - 1] == ' ')
      out[i] = char(std::toupper(static_cast<unsigned char>(out[i])));
  return out;
}

std::vector<std::string> keyItems(const engine::Services& services,
                                  const engine::Bindings& bindings,
                                  const std::vector<std::string>& actions,
                                  std::string_view pauseAction,
                                  const std::vector<std::string>& alsoPause, bool gamepad,
                                  std::string_view itemKey) {
  const std::string item = engine::textOf(services, itemKey);
  std::vector<std::string> out;
  for (const std::string& action : actions) {
    // The fixed pause keys go in first, so pause is listed even when the player has bound it to
    // nothing.
    std::vector<std::string> keys = action == pauseAction ? alsoPause : std::vector<std::string>{};
    for (const std::string& key : bindings.keys(action)) keys.push_back(key);
    std::vector<std::string> labels;
    for (const std::string& key : keys) {
      if (isGamepad(key) != gamepad) continue;
      const std::string label = keyLabel(services, key);
      // Duplicates are judged by label, not by key. With "escape" fixed and "p" and "escape"
      // bound, the list is the escape text, then "P".
      if (std::find(labels.begin(), labels.end(), label) == labels.end()) labels.push_back(label);
    }
    if (labels.empty()) continue;
    std::string joined;
    for (const std::string& label : labels) joined += (joined.empty() ? "" : "/") + label;
    out.push_back(engine::fillText(item, {joined, engine::textOf(services, "action." + action)}));
  }
  return out;
}

std::string keysHint(const engine::Services& services, const engine::Bindings& bindings,
                     const std::vector<std::string>& actions, std::string_view pauseAction,
                     const std::vector<std::string>& alsoPause, engine::InputDevice device) {
  const bool gamepad = device == engine::InputDevice::Gamepad;
  const std::string separator = engine::textOf(services, "pause.hint_separator");
  // A gamepad's sticks, triggers and A work the drive buttons past the bindings.
  std::string out = gamepad ? engine::textOf(services, "pause.hint_gamepad") : std::string();
  // The separator goes in only once there is text before it, so a keyboard line starts with its
  // first item and a gamepad line has one after its lead.
  for (const std::string& item :
       keyItems(services, bindings, actions, pauseAction, alsoPause, gamepad, "pause.hint_item"))
    out += (out.empty() ? "" : separator) + item;
  return out;
}

// An absent service counts as unchanged.
void PauseKeysHint::frameStep() {
  const auto* input = services().get<engine::Input>();
  const auto* bindings = services().get<engine::Bindings>();
  if ((input && input->lastDevice() != shownFor_) ||
      (bindings && bindings->revision() != shownRevision_))
    refresh();
}

void PauseKeysHint::refresh() {
  const auto* input = services().get<engine::Input>();
  const auto* bindings = services().get<engine::Bindings>();
  auto* text = gameObject().getComponent<engine::UiText>();
  // Leaving before the shown device and revision are stored keeps any mismatch, so the next frame
  // step tries again.
  if (!text || !bindings) return;
  shownFor_ = input ? input->lastDevice() : engine::InputDevice::Keys;
  shownRevision_ = bindings->revision();
  // Touch counts with the keyboard here.
  const bool gamepad = shownFor_ == engine::InputDevice::Gamepad;
  text->setText(keysHint(services(), *bindings, actions, pauseAction,
                         gamepad ? gamepadPause : keyboardPause, shownFor_));
}

}  // namespace game
