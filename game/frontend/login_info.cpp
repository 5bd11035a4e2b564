#include "game/frontend/login_info.h"

#include "engine/core/game_object.h"
#include "engine/core/object_refs.h"
#include "engine/core/time.h"
#include "engine/store/save_store.h"
#include "engine/ui/ui_text.h"
#include "game/frontend/menu_clicks.h"
#include "game/frontend/menu_input.h"
#include "game/state/keys.h"
#include "game/state/vocabulary.h"

namespace game {
namespace {

constexpr float kSetUpDelay = 1.f;
using profile::kAmerica;
using profile::kGuest;
using profile::kNoAge;

bool isContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// Bytes of the character starting at `at`: a whole well-formed sequence, else the one
// byte (a broken sequence shows as one replacement character, and counts as one).
std::size_t characterBytes(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80             ? 1
                             : (lead & 0xE0) == 0xC0 ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 1;
  if (at + length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i)
    if (!isContinuation(static_cast<unsigned char>(text[at + i]))) return 1;
  return length;
}

void setText(const LoginInfo::TextRef& text, std::string_view value) {
  if (text) text->setText(value);
}

// One profile entry: the stored text, or `fallback` written in its place when it is empty.
std::string storedOrFallback(engine::SaveStore& store, const StringKey& key,
                             std::string_view fallback) {
  const std::string stored = get(store, key);
  if (!stored.empty()) return stored;
  // Read with the fallback: a key that holds an empty text shows empty until the next
  // set-up, which then finds the fallback stored.
  const std::string shown = get(store, key, fallback);
  set(store, key, fallback);
  return shown;
}

}  // namespace

std::string firstCodePoints(std::string_view text, std::size_t maxCodePoints) {
  std::size_t end = 0;
  for (std::size_t n = 0; end < text.size() && n < maxCodePoints; ++n)
    end += characterBytes(text, end);
  return std::string(text.substr(0, end));
}

void LoginInfo::onStart() {
  instance = this;
  schedule("ShowLoginDlg", kSetUpDelay);
}

void LoginInfo::showLOginDlgBtn() {
  show(loginDlg);
}

void LoginInfo::ShowLoginDlg() {
  engine::SaveStore* store = services().get<engine::SaveStore>();
  if (!store) return;
  if (get(*store, keys::login) != kFirstRunDone) {
    show(loginDlg);
    set(*store, keys::login, kFirstRunDone);
  }
  const std::string name = storedOrFallback(*store, keys::playerNamee, kGuest);
  setText(playerName, name);
  setText(playerNameAtMenu, name);
  setText(countryName, storedOrFallback(*store, keys::countryNamee, kAmerica));
  setText(Age, storedOrFallback(*store, keys::playerAge, kNoAge));
  menuClickYes();
}

// The name becomes part of the rider's own keys in the saved game (records, the knock-out
// mark under the name itself), so it is kept short, and a name that is one of the saved
// game's own keys is refused: the stored name stays.
void LoginInfo::Name(std::string name) {
  engine::SaveStore* store = services().get<engine::SaveStore>();
  if (!store) return;
  std::string chosen = firstCodePoints(name, kMaxRiderNameLength);
  if (chosen.empty()) chosen = kGuest;
  if (isCatalogueKey(chosen)) chosen = get(*store, keys::playerNamee, kGuest);
  set(*store, keys::playerNamee, chosen);
  const std::string stored = get(*store, keys::playerNamee);
  setText(playerName, stored);
  setText(playerNameAtMenu, stored);
}

void LoginInfo::Country(std::string namee) {
  engine::SaveStore* store = services().get<engine::SaveStore>();
  if (!store) return;
  set(*store, keys::countryNamee, namee.empty() ? kAmerica : std::string_view(namee));
  setText(countryName, get(*store, keys::countryNamee));
}

void LoginInfo::riderAge(std::string age) {
  engine::SaveStore* store = services().get<engine::SaveStore>();
  if (!store) return;
  set(*store, keys::playerAge, age.empty() ? kNoAge : std::string_view(age));
  setText(Age, get(*store, keys::playerAge));
}

void LoginInfo::crossBtn() {
  hide(loginDlg);
  menuClickYes();
}

void LoginInfo::frameStep() {
  if (isShown(loginDlg) && takeBackKey(services())) hide(loginDlg);
}

const engine::StepTable& LoginInfo::steps() const {
  using L = LoginInfo;
  static const engine::StepTable table = engine::StepTable::of<L>()
                                             .add("showLOginDlgBtn", &L::showLOginDlgBtn)
                                             .add("ShowLoginDlg", &L::ShowLoginDlg)
                                             .add("Name", &L::Name)
                                             .add("Country", &L::Country)
                                             .add("riderAge", &L::riderAge)
                                             .add("crossBtn", &L::crossBtn);
  return table;
}

}  // namespace game
