// An on-screen button: press, release and click bindings (a click is a press and a
// release over the same button), a tint for its normal, pressed and disabled looks, and
// the same press/release/click for tests and the automation interface. A hidden or
// non-interactable button takes nothing; one hidden or switched off while held is
// released then, so a steering button never sticks.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "engine/ui/ui_event.h"

namespace engine {

class UiGraphic;

// Why a control (a button, an entry field) cannot act: "hidden", "disabled" or "not
// interactable"; empty when it can.
std::string_view controlRefusal(const Component& control, bool interactable);

class UiButton : public ComponentOf<UiButton> {
 public:
  UiEvent onPress;
  UiEvent onRelease;
  UiEvent onClick;

  Vec4 normalColor{1.f};
  Vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.f};
  Vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // The graphic tinted; the first graphic on the button's object when unset.
  Weak<UiGraphic> targetGraphic;
  // Whether the keyboard and gamepad focus may land on it (a race's on-screen controls
  // have their own keys). A button with a UiKeyShortcut never takes the focus.
  bool focusable = true;

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  bool pressed() const { return pressed_; }
  // Shown, enabled and interactable.
  bool canAct() const { return isLive() && interactable_; }
  // Why it cannot act ("hidden", "disabled", "not interactable"), empty when it can.
  std::string_view refusal() const;

  // Each returns whether it acted. release() acts only on a pressed button; click()
  // presses and releases at once.
  bool press();
  bool release();
  bool click();
  // Pressed while `held`, released otherwise, as a finger kept on it would: acts only on a
  // change, so it can be called every frame.
  bool hold(bool held);

  // The colour the target graphic is multiplied by now.
  Vec4 tint() const;
  bool tints(const UiGraphic& graphic) const;

  const StepTable& steps() const override;
  void remapReferences(const CloneMap& map) override;

  // For the event system: a finger goes down on the button, and comes up (over it or not).
  bool fingerDown(int fingerId);
  void fingerUp(int fingerId, bool over);
  int finger() const { return finger_; }

 protected:
  void onDisabled() override;

 private:
  static constexpr int kByCall = -1;  // pressed through press(), not by a finger
  void end(bool clicked);
  // Steps by name return nothing.
  void pressStep() { press(); }
  void releaseStep() { release(); }
  void clickStep() { click(); }

  bool interactable_ = true;
  bool pressed_ = false;
  int finger_ = kByCall;
};

}  // namespace engine
