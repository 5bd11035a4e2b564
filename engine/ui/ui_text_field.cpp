/*
 * Keeps the accepted text, its code point count and any unfinished composition, and rebuilds the
 * shown text from them. Typing comes in through apply() and outside text through setValue(); both
 * filter through insert() and finish in changed(), which restarts the caret's blink.
 * beginEditing() and endEditing() bracket the time it has the focus, while a touch or coming on
 * view only asks the scene's focus system for it.
 */
#include "engine/ui/ui_text_field.h"

#include <cmath>

#include "engine/core/clone_map.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/text_input.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_focus_system.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

constexpr double kBlinkPeriod = 1.0;
constexpr double kBlinkOn = 0.6;

bool isTypeable(char32_t c) {
  if (c == kReplacementCharacter) return false;  // bytes that were not UTF-8
  return !(c < 0x20 || (c >= 0x7F && c <= 0x9F));
}

}  // namespace

const StepTable& UiTextField::steps() const {
  static const StepTable table = StepTable::of<UiTextField>()
                                     .add("setValue", &UiTextField::setValueStep)
                                     .add("confirm", &UiTextField::confirm);
  return table;
}

std::unique_ptr<Component> UiTextField::clone() const {
  auto copy = std::make_unique<UiTextField>(*this);
  copy->editing_ = false;
  return copy;
}

void UiTextField::remapReferences(const CloneMap& map) {
  onConfirm.remap(map);
}

void UiTextField::setValue(std::string_view text) {
  value_.clear();
  length_ = 0;
  insert(text);
  changed();
}

void UiTextField::insert(std::string_view utf8) {
  for (char32_t c : decodeUtf8(utf8)) {
    // A skipped character uses up no room: with 22 of 24 code points taken, five typed letters
    // keep the first two.
    if (length_ >= maxLength) break;
    if (!isTypeable(c)) continue;
    appendUtf8(value_, c);
    ++length_;
  }
}

void UiTextField::apply(const TextInput& typed) {
  if (typed.edits().empty() && typed.composition() == composition_) return;
  for (const TextEdit& edit : typed.edits()) {
    if (edit.kind == TextEdit::Kind::Insert) {
      insert(edit.text);
    } else if (typed.composition().empty() && popCodePoint(value_)) {
      // (While an input method composes, its backspaces are its own.)
      --length_;
    }
  }
  composition_ = typed.composition();
  changed();
}

// Restarting the blink clock here keeps the caret lit while the player types.
void UiTextField::changed() {
  changedAt_ = isLive() ? time().realtimeSinceStartup() : 0.0;
  show();
}

void UiTextField::show() {
  setText(editing_ && !composition_.empty() ? value_ + composition_ : value_);
}

std::string_view UiTextField::refusal() const {
  return controlRefusal(*this, interactable);
}

bool UiTextField::caretShown() const {
  if (!editing_ || !isLive()) return false;
  const double since = time().realtimeSinceStartup() - changedAt_;
  // Lit for the first 0.6 s of each second since the last change: 2.3 s gives 0.3 and shows it,
  // 2.7 s gives 0.7 and hides it.
  return std::fmod(std::max(0.0, since), kBlinkPeriod) < kBlinkOn;
}

void UiTextField::beginEditing() {
  if (editing_) return;
  editing_ = true;
  changed();
}

void UiTextField::endEditing() {
  if (!editing_) return;
  // Cleared before the bindings run, so a step that ends editing again returns at the check above.
  editing_ = false;
  composition_.clear();
  show();
  if (value_ != confirmed_) confirm();
}

void UiTextField::confirm() {
  // Stored first, so endEditing() called from a binding finds nothing new to confirm unless the
  // value was changed again.
  confirmed_ = value_;
  onConfirm.invokeWith(value_);
}

void UiTextField::onTouchDown(const TouchEvent& /*event*/) {
  if (canFocus()) scene().system<UiFocusSystem>().focusByTouch(*this);
}

void UiTextField::onEnabled() {
  UiText::onEnabled();
  if (focusWhenShown && canFocus()) scene().system<UiFocusSystem>().focusField(*this);
}

}  // namespace engine
