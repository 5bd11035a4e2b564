/*
 * Tracks who holds a button and fires its events. Fingers and calls by name both press through
 * fingerDown(), which records the holder, and end() finishes a hold with onRelease and then, for a
 * click, onClick.
 */
#include "engine/ui/ui_button.h"

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

const StepTable& UiButton::steps() const {
  static const StepTable table = StepTable::of<UiButton>()
                                     .add("press", &UiButton::pressStep)
                                     .add("release", &UiButton::releaseStep)
                                     .add("click", &UiButton::clickStep);
  return table;
}

void UiButton::remapReferences(const CloneMap& map) {
  onPress.remap(map);
  onRelease.remap(map);
  onClick.remap(map);
  if (UiGraphic* g = targetGraphic.get()) targetGraphic = map.map(g);
}

void UiButton::setInteractable(bool on) {
  // The hold ends without a click, and before the flag changes, so onRelease handlers still find
  // the button interactable.
  if (!on && pressed_) end(false);
  interactable_ = on;
}

bool UiButton::fingerDown(int fingerId) {
  if (!canAct() || pressed_) return false;
  pressed_ = true;
  finger_ = fingerId;
  onPress.invoke();
  return true;
}

void UiButton::fingerUp(int fingerId, bool over) {
  if (pressed_ && finger_ == fingerId) end(over);
}

void UiButton::end(bool clicked) {
  // Cleared before the events, so a handler sees the button up and can press it again.
  pressed_ = false;
  onRelease.invoke();
  if (clicked) onClick.invoke();
}

bool UiButton::press() {
  return fingerDown(kByCall);
}

bool UiButton::release() {
  if (!canAct() || !pressed_) return false;
  // Only a hold begun by press() counts as a click; a finger's hold is let go without one.
  end(finger_ == kByCall);
  return true;
}

bool UiButton::hold(bool held) {
  if (pressed_ == held) return false;
  return held ? press() : release();
}

bool UiButton::click() {
  if (!canAct() || pressed_) return false;
  press();
  // The press may have hidden the button; the release still belongs to it.
  if (pressed_) end(true);
  return true;
}

std::string_view controlRefusal(const Component& control, bool interactable) {
  // The first reason wins: a control both hidden and not interactable reads "hidden".
  if (!control.gameObject().activeInHierarchy()) return "hidden";
  if (!control.isLive()) return "disabled";
  if (!interactable) return "not interactable";
  return {};
}

std::string_view UiButton::refusal() const {
  return controlRefusal(*this, interactable_);
}

Vec4 UiButton::tint() const {
  if (!interactable_) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

bool UiButton::tints(const UiGraphic& graphic) const {
  if (const UiGraphic* g = targetGraphic.get()) return g == &graphic;
  return gameObject().getComponent<UiGraphic>() == &graphic;
}

void UiButton::onDisabled() {
  // Goes straight to end(), since release() refuses a button that is no longer live.
  if (pressed_) end(false);
}

}  // namespace engine
