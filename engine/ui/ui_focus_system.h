// Keyboard and gamepad focus over the screen's UI. The arrows (or the d-pad and the left
// stick) move it to the nearest element in that direction, Tab and Shift+Tab in reading
// order; Enter, Space or the gamepad's A press the focused button as a finger would
// (press on the key going down, release and click on it coming up), and an entry field
// with the focus takes the typing. Escape is left alone: it stays the game's back key.
//
// The focus ranges over the shown, interactable buttons and entry fields of the
// front-most canvas that has any, each one a finger could reach at its centre; buttons
// with a key shortcut of their own or not focusable are left out, and so are keys some
// shown key shortcut claims. The outline shows after a focus key or gamepad press (from
// the start of a scene when the keys or a gamepad were used last) and hides on the next
// touch or mouse use. A focused element that goes away hands the focus to the nearest.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_system.h"
#include "engine/core/weak.h"
#include "engine/input/input.h"
#include "engine/ui/draw_item.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class Canvas;
class GameObject;
class Scene;
class UiTextField;

class UiFocusSystem : public SceneSystem {
 public:
  explicit UiFocusSystem(Scene& scene);

  // After the touches, so a tap on an entry field is known; before audio, so a click's
  // sound goes out in its frame.
  int order() const override { return -90; }
  void frameStep(float dt, float unscaledDt) override;

  // The focused button or entry field, or null. It may be held while the outline is
  // hidden; the first focus key then shows it where it was.
  GameObject* focused() const { return focused_.get(); }
  bool shown() const { return shown_; }
  // The entry field being typed into, or null.
  UiTextField* editingField() const;

  // Every element that can take the focus now, in reading order.
  std::vector<GameObject*> focusables() const;
  // Why an element cannot take the focus now; empty when it can.
  std::string refusal(const GameObject& element) const;
  // Focuses an element as the keys would; false when refusal() says why. With `show`
  // false the outline stays as it was: hidden after a touch, the first focus key then
  // shows it there.
  bool focus(GameObject& element, bool show = true);
  // No focus; an entry field that had it confirms what changed.
  void clear();
  // A finger on an entry field: it takes the focus (the outline stays hidden).
  void focusByTouch(UiTextField& field);
  // An entry field takes the focus by itself (on view); the outline stays as it was.
  void focusField(UiTextField& field);

  // The outline round the focused element, in its canvas's FocusOutline, for the overlay.
  void appendOutline(std::vector<DrawItem>& out) const;

  // A held arrow or Tab moves again after this long, then at this interval (real time).
  static constexpr float kRepeatDelay = 0.4f;
  static constexpr float kRepeatInterval = 0.12f;

 private:
  enum class Move { None, Up, Down, Left, Right, Next, Previous };
  struct Candidate {
    GameObject* object;
    ScreenRect box;
  };

  static std::vector<Candidate> offeredBy(const Canvas& canvas);
  std::vector<Candidate> candidates() const;
  bool holds(const GameObject& element, ScreenRect& box) const;
  bool claimed(std::string_view key) const;
  Move readMove(const Input& in, float unscaledDt);
  const char* readActivation(const Input& in) const;
  void keepValid(const std::vector<Candidate>& list);
  void navigate(Move move, const std::vector<Candidate>& list);
  void activate(std::string_view key);
  void releaseOnKeyUp(const Input& in);
  void dropFieldOnTouchElsewhere(const Input& in);
  void setFocus(GameObject* next);

  Scene* scene_;
  Weak<GameObject> focused_;
  std::optional<Vec2> lastCentre_;  // where the focus was, to hand it to the nearest
  bool shown_ = false;
  InputDevice device_ = InputDevice::Touch;  // last frame's, to see a touch come in
  // A held arrow or Tab, for the repeat.
  std::string heldKey_;
  Move heldMove_ = Move::None;
  float heldFor_ = 0.f;
  // The button pressed by a key, released when that key comes up.
  Weak<GameObject> pressedButton_;
  std::string pressedBy_;
  UiTextField* touchedField_ = nullptr;  // this frame's tap, valid during the frame only
};

}  // namespace engine
