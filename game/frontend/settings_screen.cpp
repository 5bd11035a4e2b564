/*
 * Drives the settings dialog. Its steps change the display settings or key bindings directly in
 * their services, and refresh redraws the texts from there, so no copy of a value is kept here
 * that could go stale. Rebinding spans several frames: rebind puts the action in listening_,
 * frameStep lets listenForKey wait for a key, and waitForRelease_ then holds the screen until the
 * keys are up. Only outside those two states does the back key close a page.
 */
#include "game/frontend/settings_screen.h"

#include <algorithm>
#include <cctype>

#include "engine/core/display_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/text_table.h"
#include "engine/core/time.h"
#include "engine/input/bindings.h"
#include "engine/input/input.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/frontend/menu_clicks.h"
#include "game/frontend/menu_input.h"

namespace game {
namespace {

constexpr int kMinUiScale = 80, kMaxUiScale = 150;

// An object that is gone counts as not shown.
bool shown(const engine::Weak<engine::GameObject>& o) {
  return o.get() && o.get()->activeSelf();
}
void setShown(const engine::Weak<engine::GameObject>& o, bool on) {
  if (o.get()) o.get()->setActive(on);
}
void setText(const SettingsScreen::TextRef& t, const std::string& s) {
  if (t.get()) t.get()->setText(s);
}

// Joins the names with commas, so "a" and "space" read "a, space". An empty list gets a text of
// its own, so the row is not left blank.
std::string keysText(const engine::Services& services, const std::vector<std::string>& keys) {
  if (keys.empty()) return engine::textOf(services, "settings.no_keys");
  std::string out;
  for (const auto& k : keys) out += (out.empty() ? "" : ", ") + k;
  return out;
}

// A key a player can bind: the game's own key names are lower case ("Jump" is the
// gamepad's A under its axis name, bound as "gamepad a"); the back key is never one.
bool bindable(const std::string& key) {
  // The lambda takes unsigned char because std::isupper is undefined for negative values, which a
  // plain char can hold in a name outside ASCII.
  return !key.empty() && key != "escape" &&
         std::none_of(key.begin(), key.end(), [](unsigned char c) { return std::isupper(c); });
}

}  // namespace

const engine::StepTable& SettingsScreen::steps() const {
  using S = SettingsScreen;
  // rebind is the one step here that takes an argument, the name of the action.
  static const engine::StepTable t = engine::StepTable::of<S>()
                                         .add("videoSettingsOpen", &S::videoSettingsOpen)
                                         .add("videoSettingsClose", &S::videoSettingsClose)
                                         .add("fullscreenToggle", &S::fullscreenToggle)
                                         .add("vsyncToggle", &S::vsyncToggle)
                                         .add("colourBlindToggle", &S::colourBlindToggle)
                                         .add("uiScaleUp", &S::uiScaleUp)
                                         .add("uiScaleDown", &S::uiScaleDown)
                                         .add("controlsOpen", &S::controlsOpen)
                                         .add("controlsClose", &S::controlsClose)
                                         .add("rebind", &S::rebind);
  return t;
}

void SettingsScreen::onStart() {
  instance = this;
  refresh();
}

void SettingsScreen::videoSettingsOpen() {
  setShown(panel, true);
  // The dialog opens on its first page even if it was closed with Controls up, since
  // videoSettingsClose hides only the panel.
  setShown(controls, false);
  refresh();
  menuClickYes();
}

void SettingsScreen::videoSettingsClose() {
  // Ends any wait for a key. frameStep checks listening_ before it looks at the panel, so a closed
  // screen would otherwise still bind the next key pressed.
  setListening("");
  setShown(panel, false);
  menuClickYes();
}

void SettingsScreen::fullscreenToggle() {
  if (auto* d = services().get<engine::DisplaySettings>()) {
    d->fullscreen = !d->fullscreen;
    d->changed();
  }
  refresh();
  menuClickYes();
}

void SettingsScreen::vsyncToggle() {
  if (auto* d = services().get<engine::DisplaySettings>()) {
    d->vsync = !d->vsync;
    d->changed();
  }
  refresh();
  menuClickYes();
}

void SettingsScreen::colourBlindToggle() {
  if (auto* d = services().get<engine::DisplaySettings>()) {
    d->colourBlindMarkers = !d->colourBlindMarkers;
    d->changed();
  }
  refresh();
  menuClickYes();
}

void SettingsScreen::uiScaleUp() {
  changeUiScale(kUiScaleStep);
}
void SettingsScreen::uiScaleDown() {
  changeUiScale(-kUiScaleStep);
}

void SettingsScreen::changeUiScale(int by) {
  if (auto* d = services().get<engine::DisplaySettings>()) {
    // At 150 a step up gives 160, clamped back to 150, so changed() is not called, though the
    // click still plays. A value outside the range is pulled in: 200 becomes 150 with either
    // button.
    const int next = std::clamp(d->uiScalePercent + by, kMinUiScale, kMaxUiScale);
    if (next != d->uiScalePercent) {
      d->uiScalePercent = next;
      d->changed();
    }
  }
  refresh();
  menuClickYes();
}

void SettingsScreen::controlsOpen() {
  setShown(controls, true);
  refresh();
  menuClickYes();
}

void SettingsScreen::controlsClose() {
  setListening("");
  setShown(controls, false);
  menuClickYes();
}

void SettingsScreen::rebind(const std::string& action) {
  const auto* bindings = services().get<engine::Bindings>();
  // An action the bindings do not know is ignored without a click, so listenForKey never binds a
  // key to it.
  if (!bindings || !bindings->has(action)) return;
  setListening(action);
  menuClickYes();
}

void SettingsScreen::setListening(const std::string& action) {
  // Set before refresh, which compares each row's action with it to choose between the prompt and
  // the bound keys.
  listening_ = action;
  refresh();
}

// The states are tested in order and the first two return early, so a key meant for rebinding
// cannot also close a page in the same frame.
void SettingsScreen::frameStep() {
  const auto* input = services().get<engine::Input>();
  if (waitForRelease_) {
    // Until the key is up its release is still this screen's: Escape only cancelled.
    takeBackKey(services());
    // Waits until no key at all is held, not just the one that was bound.
    if (input && input->keysHeld().empty()) {
      waitForRelease_ = false;
      for (auto& b : rebindButtons)
        if (b.get()) b.get()->setInteractable(true);
    }
    return;
  }
  if (!listening_.empty()) {
    listenForKey();
    return;
  }
  // The panel is tested first so that, while it is hidden, the back key is not taken and stays for
  // other readers.
  if (!shown(panel) || !takeBackKey(services())) return;
  // The back key closes the Controls page first, then the screen.
  if (shown(controls))
    controlsClose();
  else
    videoSettingsClose();
}

// The first key pressed while an action waits is its new key; Escape leaves it as it was.
void SettingsScreen::listenForKey() {
  const auto* input = services().get<engine::Input>();
  auto* bindings = services().get<engine::Bindings>();
  if (!input || !bindings) return;
  std::string chosen;
  bool cancel = false;
  for (const std::string& key : input->keysPressed()) {
    if (key == "escape") cancel = true;
    // Of several keys pressed in one frame the alphabetically first wins, whatever order they come
    // in: "b" and "a" give "a". Escape in the same frame overrides them all.
    if (bindable(key) && (chosen.empty() || key < chosen)) chosen = key;
  }
  if (!cancel && chosen.empty()) return;
  // Must come before setListening(""), which clears the action's name and redraws the rows with
  // the new key.
  if (!cancel) bindings->bind(listening_, chosen);
  // The key's own release would otherwise click the focused button again, or go back.
  waitForRelease_ = true;
  for (auto& b : rebindButtons)
    if (b.get()) b.get()->setInteractable(false);
  setListening("");
}

void SettingsScreen::refresh() {
  if (const auto* d = services().get<engine::DisplaySettings>()) {
    const auto onOff = [&](bool on) {
      return engine::textOf(services(), on ? "settings.on" : "settings.off");
    };
    setText(fullscreenText, onOff(d->fullscreen));
    setText(vsyncText, onOff(d->vsync));
    setText(colourBlindText, onOff(d->colourBlindMarkers));
    setText(uiScaleText, engine::fillText(engine::textOf(services(), "settings.percent"),
                                          {std::to_string(d->uiScalePercent)}));
  }
  const auto* bindings = services().get<engine::Bindings>();
  // Without a bindings service each row is given an empty list and shows the text for no keys.
  for (const Row& r : rows)
    setText(r.keys, r.action == listening_
                        ? engine::textOf(services(), "settings.listening")
                        : keysText(services(), bindings ? bindings->keys(r.action)
                                                        : std::vector<std::string>{}));
}

}  // namespace game
