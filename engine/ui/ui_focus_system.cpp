/*
 * Keeps one element of a scene's UI in focus and turns key presses into moves, presses and typing.
 * Each frame step settles whether the outline is shown, reads the keys, checks that the focus
 * still stands, moves it, activates it, and lastly feeds text to the field being edited. Changes
 * of focus go through setFocus, which ends and begins editing and records the element's centre,
 * from which a lost focus finds its nearest successor. The focus is held weakly, so each step
 * reads it afresh and allows for null.
 */
#include "engine/ui/ui_focus_system.h"

#include <algorithm>
#include <array>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_navigation.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_key_shortcut.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text_field.h"
#include "engine/ui/ui_touch_system.h"

namespace engine {
namespace {

constexpr std::array<const char*, 3> kActivateKeys = {"return", "space", "gamepad a"};
constexpr const char* kTab = "tab";

bool hasLiveShortcut(const GameObject& o) {
  const UiKeyShortcut* shortcut = o.getComponent<UiKeyShortcut>();
  return shortcut && shortcut->isLive();
}

bool takesFocus(const GameObject& o) {
  // An entry field alone decides the answer, even when the same object also has a button.
  if (const UiTextField* field = o.getComponent<UiTextField>()) return field->canFocus();
  const UiButton* button = o.getComponent<UiButton>();
  return button && button->canAct() && button->focusable && !hasLiveShortcut(o);
}

const Canvas* canvasOf(const GameObject& o) {
  // Starts at the object itself, so the nearest canvas wins when canvases are nested.
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (const Canvas* c = t->gameObject().getComponent<Canvas>()) return c;
  return nullptr;
}

}  // namespace

UiFocusSystem::UiFocusSystem(Scene& scene) : scene_(&scene) {
  // Made as the scene's first canvas comes on: the device is still the last scene's.
  if (const Input* in = scene.engine().services().get<Input>()) device_ = in->lastDevice();
  // Without an Input, device_ keeps its default of Touch and the outline starts hidden.
  shown_ = device_ != InputDevice::Touch;
}

UiTextField* UiFocusSystem::editingField() const {
  GameObject* o = focused_.get();
  UiTextField* field = o ? o->getComponent<UiTextField>() : nullptr;
  return field && field->editing() ? field : nullptr;
}

// The focusable elements of a canvas, before any look at what covers them.
std::vector<UiFocusSystem::Candidate> UiFocusSystem::offeredBy(const Canvas& canvas) {
  std::vector<Candidate> list;
  canvas.walk([&](const GameObject& o, const UiFrame& frame) {
    if (takesFocus(o)) list.push_back({const_cast<GameObject*>(&o), frame.bounds()});
  });
  return list;
}

// Walks the canvases from the front and returns the first list that still has an element after the
// cover test. A canvas whose elements are all covered is passed over for the one behind it.
std::vector<UiFocusSystem::Candidate> UiFocusSystem::candidates() const {
  const UiTouchSystem* touch = scene_->findSystem<UiTouchSystem>();
  if (!touch) return {};
  const std::vector<Canvas*> order = touch->canvases();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if ((*it)->mode != Canvas::Mode::ScreenOverlay) continue;
    std::vector<Candidate> list = offeredBy(**it);
    if (list.empty()) continue;
    // Under a panel, or a canvas, in front: a finger could not reach it, nor may the keys.
    std::vector<Vec2> centres;
    for (const Candidate& c : list) centres.push_back(c.box.center());
    const std::vector<GameObject*> reached = touch->pickEach(centres);
    std::size_t kept = 0;
    // Packs the reachable elements to the front in their old order: with the first and third of
    // three reached, the third moves to slot 1 and the list is cut to two. kept never passes i, so
    // no unread entry is overwritten.
    for (std::size_t i = 0; i < list.size(); ++i)
      if (reached[i] == list[i].object) list[kept++] = list[i];
    list.resize(kept);
    if (!list.empty()) return list;
  }
  return {};
}

// The quick look of every frame: still shown, able, reachable, and no canvas in front
// offering something else. The full candidates() is for when the focus moves.
bool UiFocusSystem::holds(const GameObject& o, ScreenRect& box) const {
  const UiTouchSystem* touch = scene_->findSystem<UiTouchSystem>();
  const Canvas* own = canvasOf(o);
  if (!touch || !own || !own->isLive() || own->mode != Canvas::Mode::ScreenOverlay) return false;
  if (!o.activeInHierarchy() || !takesFocus(o)) return false;
  box = UiRect::frameOf(o).bounds();
  if (touch->pick(box.center()) != &o) return false;
  // Stricter than candidates(): an element offered in front counts here even if it is covered. A
  // false answer is therefore not final; frameStep then builds the full list, and keepValid leaves
  // the focus alone if it is still in there.
  const std::vector<Canvas*> order = touch->canvases();
  for (auto it = order.rbegin(); it != order.rend() && *it != own; ++it)
    if ((*it)->mode == Canvas::Mode::ScreenOverlay && !offeredBy(**it).empty()) return false;
  return true;
}

std::vector<GameObject*> UiFocusSystem::focusables() const {
  const std::vector<Candidate> list = candidates();
  std::vector<ScreenRect> boxes;
  for (const Candidate& c : list) boxes.push_back(c.box);
  std::vector<GameObject*> out;
  for (std::size_t i : readingOrder(boxes)) out.push_back(list[i].object);
  return out;
}

// The element's own reasons come first, as they are cheap and more precise; the full list is built
// only when none of them applies.
std::string UiFocusSystem::refusal(const GameObject& element) const {
  if (const UiTextField* field = element.getComponent<UiTextField>()) {
    if (!field->refusal().empty()) return std::string(field->refusal());
  } else if (const UiButton* button = element.getComponent<UiButton>()) {
    if (!button->refusal().empty()) return std::string(button->refusal());
    if (!button->focusable) return "not focusable";
    if (hasLiveShortcut(element)) return "worked by its key shortcut";
  } else {
    return "not a button or entry field";
  }
  const std::vector<Candidate> list = candidates();
  const bool in = std::any_of(list.begin(), list.end(),
                              [&](const Candidate& c) { return c.object == &element; });
  return in ? std::string() : "covered, or not on the canvas in front";
}

bool UiFocusSystem::focus(GameObject& element, bool show) {
  // Tested before anything changes, so a refused element leaves both the outline and the old focus
  // as they were.
  if (!refusal(element).empty()) return false;
  if (show) shown_ = true;
  setFocus(&element);
  return true;
}

void UiFocusSystem::clear() {
  setFocus(nullptr);
  // Forgotten on purpose here, unlike in a plain setFocus(nullptr): the next focus then starts at
  // the first element in reading order, not near the old place.
  lastCentre_.reset();
}

void UiFocusSystem::focusByTouch(UiTextField& field) {
  // Only ever compared by address, and reset in the next frameStep, so it need not outlive the
  // field.
  touchedField_ = &field;
  setFocus(&field.gameObject());
}

void UiFocusSystem::focusField(UiTextField& field) {
  setFocus(&field.gameObject());
}

void UiFocusSystem::setFocus(GameObject* next) {
  GameObject* now = focused_.get();
  // Focusing the same element again must not end and restart the editing of its field.
  if (now == next) return;
  UiTextField* leaving = now ? now->getComponent<UiTextField>() : nullptr;
  focused_ = next;
  // With no next element the old centre is kept, so a later focus can return close to it.
  if (next) lastCentre_ = UiRect::frameOf(*next).bounds().center();
  // After the switch: the field's confirm steps may look at the focus.
  if (leaving) leaving->endEditing();
  if (UiTextField* field = next ? next->getComponent<UiTextField>() : nullptr)
    field->beginEditing();
}

// A blocked shortcut gives its keys back to the focus for as long as it is blocked.
bool UiFocusSystem::claimed(std::string_view key) const {
  for (const auto& o : scene_->objects()) {
    const UiKeyShortcut* shortcut = o->getComponent<UiKeyShortcut>();
    if (shortcut && shortcut->isLive() && !shortcut->blocked() &&
        std::find(shortcut->keys.begin(), shortcut->keys.end(), key) != shortcut->keys.end())
      return true;
  }
  return false;
}

UiFocusSystem::Move UiFocusSystem::readMove(const Input& in, float unscaledDt) {
  struct Binding {
    Move move;
    const char* keys[2];
  };
  // Tab fills both slots because every row holds two keys; the second look finds nothing new.
  static constexpr Binding kMoves[] = {{Move::Up, {"up", "gamepad up"}},
                                       {Move::Down, {"down", "gamepad down"}},
                                       {Move::Left, {"left", "gamepad left"}},
                                       {Move::Right, {"right", "gamepad right"}},
                                       {Move::Next, {kTab, kTab}}};
  // A fresh press comes before the repeat, so a second arrow takes over from one still held.
  for (const Binding& b : kMoves) {
    for (const char* key : b.keys) {
      if (!in.keyDown(key) || claimed(key)) continue;
      const bool back = in.key("left shift") || in.key("right shift");
      heldKey_ = key;
      // Shift is read only at the press; letting go of it while Tab is held does not turn the
      // repeat round.
      heldMove_ = b.move == Move::Next && back ? Move::Previous : b.move;
      heldFor_ = 0.f;
      return heldMove_;
    }
  }
  if (heldKey_.empty()) return Move::None;
  if (!in.key(heldKey_)) {
    heldKey_.clear();
    return Move::None;
  }
  heldFor_ += unscaledDt;
  if (heldFor_ < kRepeatDelay) return Move::None;
  // Taking off the interval rather than resetting keeps the pace: the repeat at 0.4 s leaves 0.28,
  // so the next is due 0.12 s later. A long frame still gives one move at most, and the surplus
  // carries over.
  heldFor_ -= kRepeatInterval;
  return heldMove_;
}

const char* UiFocusSystem::readActivation(const Input& in) const {
  for (const char* key : kActivateKeys)
    if (in.keyDown(key) && !claimed(key)) return key;
  return nullptr;
}

void UiFocusSystem::keepValid(const std::vector<Candidate>& list) {
  GameObject* now = focused_.get();
  const auto at =
      std::find_if(list.begin(), list.end(), [&](const Candidate& c) { return c.object == now; });
  // Still in the list: only the centre is refreshed, as the element may have moved.
  if (now && at != list.end()) {
    lastCentre_ = at->box.center();
    return;
  }
  // Gone, hidden, switched off or covered. Without the outline there is nobody to show
  // a new one to: only an entry field being typed into lets go.
  if (!shown_) {
    if (now) setFocus(nullptr);
    return;
  }
  std::vector<ScreenRect> boxes;
  for (const Candidate& c : list) boxes.push_back(c.box);
  std::optional<std::size_t> next;
  // The nearest to the old place if there was one, otherwise the first in reading order.
  if (lastCentre_) {
    next = nearestBox(boxes, *lastCentre_);
  } else if (!boxes.empty()) {
    next = readingOrder(boxes).front();
  }
  setFocus(next ? list[*next].object : nullptr);
}

// Expects a list in which the focus has already been checked. If the focused element is not in it
// there is no starting point, and nothing moves.
void UiFocusSystem::navigate(Move move, const std::vector<Candidate>& list) {
  GameObject* now = focused_.get();
  const auto at =
      std::find_if(list.begin(), list.end(), [&](const Candidate& c) { return c.object == now; });
  if (at == list.end()) return;
  const std::size_t from = static_cast<std::size_t>(at - list.begin());
  std::vector<ScreenRect> boxes;
  for (const Candidate& c : list) boxes.push_back(c.box);
  std::optional<std::size_t> next;
  if (move == Move::Next || move == Move::Previous) {
    const std::vector<std::size_t> order = readingOrder(boxes);
    const std::size_t n = order.size();
    const std::size_t i =
        static_cast<std::size_t>(std::find(order.begin(), order.end(), from) - order.begin());
    // Wraps at both ends: with three elements, Next from index 2 gives 3 % 3 = 0, and Previous
    // from 0 gives (0 + 3 - 1) % 3 = 2. Adding n first keeps the unsigned index from dropping
    // below zero.
    next = order[(move == Move::Next ? i + 1 : i + n - 1) % n];
  } else {
    // In an entry field the caret keeps to the end: left and right stay there.
    if ((move == Move::Left || move == Move::Right) && editingField()) return;
    // Screen y grows upwards, so Up is positive.
    const Vec2 d = move == Move::Up     ? Vec2(0.f, 1.f)
                   : move == Move::Down ? Vec2(0.f, -1.f)
                   : move == Move::Left ? Vec2(-1.f, 0.f)
                                        : Vec2(1.f, 0.f);
    next = boxInDirection(boxes, from, d);
  }
  if (next) setFocus(list[*next].object);
}

void UiFocusSystem::activate(std::string_view key) {
  GameObject* now = focused_.get();
  if (!now) return;
  if (UiTextField* field = now->getComponent<UiTextField>()) {
    if (key != "space") field->confirm();  // a space is typed
    return;
  }
  UiButton* button = now->getComponent<UiButton>();
  // A press the button turns down is not recorded, so no release follows it.
  if (!button || !button->press()) return;
  pressedButton_ = now;
  pressedBy_ = key;
}

// Works on the button that was pressed, not on the focused one, since the focus may have moved
// while the key was down. The record is emptied before release(), so whatever the click sets off
// finds no press pending.
void UiFocusSystem::releaseOnKeyUp(const Input& in) {
  if (pressedBy_.empty() || !in.keyUp(pressedBy_)) return;
  pressedBy_.clear();
  GameObject* o = pressedButton_.get();
  pressedButton_ = nullptr;
  // A button hidden meanwhile was released then, without a click.
  if (UiButton* button = o ? o->getComponent<UiButton>() : nullptr) button->release();
}

void UiFocusSystem::dropFieldOnTouchElsewhere(const Input& in) {
  UiTextField* field = editingField();
  // A tap on the very field being edited must not end its editing.
  if (!field || field == touchedField_) return;
  for (const Touch& t : in.touches())
    if (t.phase == TouchPhase::Began) return clear();
}

void UiFocusSystem::frameStep(float /*dt*/, float unscaledDt) {
  Input* in = scene_->engine().services().get<Input>();
  if (!in) return;
  // A finger down, or the mouse taken up (which may only move), hides the outline.
  const InputDevice device = in->lastDevice();
  const bool touched = std::any_of(in->touches().begin(), in->touches().end(),
                                   [](const Touch& t) { return t.phase == TouchPhase::Began; });
  if (touched || (device == InputDevice::Touch && device_ != InputDevice::Touch)) shown_ = false;
  device_ = device;
  dropFieldOnTouchElsewhere(*in);
  // Cleared only after the check above, which needs the tap reported earlier in this frame.
  touchedField_ = nullptr;

  const Move move = readMove(*in, unscaledDt);
  const char* activation = readActivation(*in);
  // The first focus key only shows where the focus is; but the caret already shows where
  // an entry field being typed into is, so Enter confirms it at once.
  const bool typing = editingField() != nullptr;
  // With the outline hidden, a first Down only shows it, and a second Down moves it. The revealing
  // press is also kept from activating below.
  const bool revealing = !shown_ && (move != Move::None || (activation && !typing));
  if (revealing) shown_ = true;
  if (shown_ || editingField()) {
    GameObject* now = focused_.get();
    ScreenRect box;
    const bool holding = now && holds(*now, box);
    if (holding) lastCentre_ = box.center();
    const bool moving = !revealing && move != Move::None;
    // The full list is costly, so it is built only when the focus was lost or is about to move.
    // keepValid runs first, so that a move starts from an element that is really there.
    if (!holding || moving) {
      const std::vector<Candidate> list = candidates();
      if (!holding) keepValid(list);
      if (moving) navigate(move, list);
    }
  }
  // Comes after the move, so an arrow and Enter in the same frame press the newly focused element.
  if (!revealing && activation && (shown_ || typing)) activate(activation);
  // Follows the activation, so a key reported both down and up in one frame is still released.
  releaseOnKeyUp(*in);

  // Looked up again because the steps above may have moved the focus to or from a field.
  if (UiTextField* field = editingField()) {
    const ScreenRect at = UiRect::frameOf(field->gameObject()).bounds();
    in->text().request(at.min, at.max);
    field->apply(in->text());
  }
}

void UiFocusSystem::appendOutline(std::vector<DrawItem>& out) const {
  // The weak focus may be gone or hidden since the last step, so it is tested again before
  // drawing.
  const GameObject* o = focused_.get();
  if (!shown_ || !o || !o->activeInHierarchy()) return;
  const Canvas* canvas = canvasOf(*o);
  if (!canvas || canvas->mode != Canvas::Mode::ScreenOverlay) return;
  const FocusOutline& style = canvas->focusOutline;
  const UiFrame frame = UiRect::frameOf(*o);
  const float w = style.width;
  // Margin and width are in the element's own units, so the outline scales and turns with it. With
  // margin 4 and width 2, an element from 0 to 100 gets an inner edge from -4 to 104 and an outer
  // one from -6 to 106.
  const Vec2 lo = frame.min - Vec2(style.margin), hi = frame.max + Vec2(style.margin);
  // The bottom and top strips take in the corners and the sides fit between them; overlapping
  // strips would show darker corners in a translucent colour.
  const std::array<std::array<Vec2, 2>, 4> strips = {{
      {Vec2(lo.x - w, lo.y - w), Vec2(hi.x + w, lo.y)},  // bottom
      {Vec2(lo.x - w, hi.y), Vec2(hi.x + w, hi.y + w)},  // top
      {Vec2(lo.x - w, lo.y), Vec2(lo.x, hi.y)},          // left
      {Vec2(hi.x, lo.y), Vec2(hi.x + w, hi.y)},          // right
  }};
  for (const auto& [a, b] : strips) {
    DrawItem item;
    item.kind = DrawItem::Kind::Image;
    item.canvas = canvas;
    item.corners = frame.cornersOf(a, b);
    item.rotation = frame.rotation();
    item.pixelScale = frame.pixelScale();
    item.color = style.color;
    out.push_back(item);
  }
}

}  // namespace engine
