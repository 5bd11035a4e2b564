// An entry field: a screen text the player types into (the rider's name). It shows what
// was typed, then whatever an input method is still composing, and a caret while it has
// the focus. It keeps at most `maxLength` code points and no control characters, and
// hands its text to its bindings' steps when confirmed with Enter, or when the focus
// leaves it with the text changed. The focus reaches it as it reaches a button (keys,
// gamepad), or by a tap on it. Set its text with setValue, not setText.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/touch_receiver.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_text.h"

namespace engine {

class TextInput;

class UiTextField : public UiText, public UiTouchReceiver {
 public:
  int maxLength = 24;  // code points
  bool interactable = true;
  // Takes the focus, caret and typing, whenever it comes on view (a dialog that opens to
  // ask for a name): whoever sees it can type at once, with a finger or with keys.
  bool focusWhenShown = false;
  // Each binding's step receives the text as a string, in place of the binding's value.
  UiEvent onConfirm;

  const std::string& value() const { return value_; }
  // Cleaned and cut as typing is; shown at once; not confirmed.
  void setValue(std::string_view text);
  const std::string& composition() const { return composition_; }

  bool canFocus() const { return isLive() && interactable; }
  // Why it cannot take the focus ("hidden", "disabled", "not interactable"), or empty.
  std::string_view refusal() const;
  bool editing() const { return editing_; }
  // While editing: on after every change, then blinking on real time.
  bool caretShown() const;

  // ---- for the focus ----
  void beginEditing();
  // Confirms when the text changed since it was last confirmed, then stops editing.
  void endEditing();
  // Hands the text to the bindings (Enter).
  void confirm();
  // This frame's typing and composition.
  void apply(const TextInput& typed);

  const StepTable& steps() const override;
  std::unique_ptr<Component> clone() const override;
  void remapReferences(const CloneMap& map) override;
  void onTouchDown(const TouchEvent& event) override;

 protected:
  void onEnabled() override;

 private:
  // Appends what may go in: whole code points, no control characters, up to maxLength.
  void insert(std::string_view utf8);
  void show();
  void changed();
  void setValueStep(const std::string& text) { setValue(text); }

  std::string value_;
  std::string confirmed_;
  std::string composition_;
  int length_ = 0;  // code points in value_
  bool editing_ = false;
  double changedAt_ = 0.0;  // real time, for the caret's blink
};

}  // namespace engine
