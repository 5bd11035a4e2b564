// The rider profile dialog of the menu scene: the player's name, country and age. It
// opens by itself once per installation, refills its texts from the store 1 s after
// every load of the menu, and stores what the entry fields hand it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace game {

// The longest rider name kept, in characters (code points): longer names are cut there.
inline constexpr std::size_t kMaxRiderNameLength = 16;

// The first `maxCodePoints` characters of a UTF-8 text, never cutting inside a character.
std::string firstCodePoints(std::string_view text, std::size_t maxCodePoints);

class LoginInfo : public engine::ComponentOf<LoginInfo> {
 public:
  using TextRef = engine::Weak<engine::UiText>;

  static inline engine::Weak<LoginInfo> instance;

  engine::Weak<engine::GameObject> loginDlg;
  TextRef playerName;
  TextRef playerNameAtMenu;
  TextRef countryName;
  TextRef Age;

  // ---- public steps ----
  void showLOginDlgBtn();
  void ShowLoginDlg();  // scheduled on start
  void Name(std::string name);
  void Country(std::string namee);
  void riderAge(std::string age);
  void crossBtn();

  const engine::StepTable& steps() const override;

  // Ahead of the main menu, so the back key that closes the dialog is the dialog's.
  int executionOrder() const override { return -5; }

 protected:
  void onStart() override;
  void frameStep() override;
};

}  // namespace game
