// The main menu's settings screen of this computer (not of the saved game): fullscreen,
// vsync, the UI's size and the colour-blind-safe markers on its first page, the drive actions' keys
// on "Controls". It reads and changes the values through the engine's display settings and
// bindings; the app applies them and keeps the file. Rebinding: press an action's button, then the
// key or gamepad button for it; Escape cancels.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_refs.h"

namespace engine {
class GameObject;
class UiButton;
class UiText;
}  // namespace engine

namespace game {

inline constexpr int kUiScaleStep = 10;  // per cent a press of - or + moves the UI's size

class SettingsScreen : public engine::ComponentOf<SettingsScreen> {
 public:
  using TextRef = engine::Weak<engine::UiText>;
  static inline engine::Weak<SettingsScreen> instance;

  // ---- wired by the menu's builder ----
  engine::Weak<engine::GameObject> panel;     // the dialog's shade
  engine::Weak<engine::GameObject> controls;  // the Controls page, over the first
  TextRef fullscreenText, vsyncText, uiScaleText, colourBlindText;
  struct Row {
    std::string action;
    TextRef keys;  // what the action is bound to, or "press a key…" while listening
  };
  std::vector<Row> rows;
  std::vector<engine::Weak<engine::UiButton>> rebindButtons;  // off while a key is awaited

  // ---- public steps ----
  void videoSettingsOpen();
  void videoSettingsClose();
  void fullscreenToggle();
  void vsyncToggle();
  void colourBlindToggle();
  void uiScaleUp();
  void uiScaleDown();
  void controlsOpen();
  void controlsClose();
  void rebind(const std::string& action);

  const engine::StepTable& steps() const override;
  void onStart() override;
  void frameStep() override;
  // Ahead of the main menu, so the back key that closes this screen is the screen's.
  int executionOrder() const override { return -5; }

 private:
  void refresh();
  void listenForKey();
  void changeUiScale(int by);
  void setListening(const std::string& action);

  std::string listening_;        // the action awaiting its key, or ""
  bool waitForRelease_ = false;  // a key bound or Escape: its buttons wait until it is up
};

}  // namespace game
