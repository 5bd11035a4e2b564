/*
 * Runs a list of named steps on weakly held targets and reports whether at least one was reached.
 * Both ways of invoking share one loop, which hands each binding, in order, either its own value
 * or the caller's.
 */
#include "engine/ui/ui_event.h"

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

bool run(const UiEvent::Binding& b, const StepValue& value) {
  if (Component* c = b.component.get()) return c->callStep(b.step, value);
  GameObject* o = b.object.get();
  if (!o) return false;
  if (b.step == "setActive") {
    const bool* show = std::get_if<bool>(&value);
    // A value that holds no bool counts as true, so the object is shown.
    o->setActive(show ? *show : true);
    return true;
  }
  return o->sendMessage(b.step, value);
}

}  // namespace

void UiEvent::add(Component& target, std::string step, StepValue value) {
  bindings_.push_back({&target, nullptr, std::move(step), std::move(value)});
}

void UiEvent::add(GameObject& target, std::string step, StepValue value) {
  bindings_.push_back({nullptr, &target, std::move(step), std::move(value)});
}

bool UiEvent::invoke() const {
  return runAll(nullptr);
}

bool UiEvent::invokeWith(const StepValue& value) const {
  return runAll(&value);
}

bool UiEvent::runAll(const StepValue* value) const {
  // A step may add bindings or remove this button; walk a copy.
  const std::vector<Binding> now = bindings_;
  bool any = false;
  // The call stands left of the || so that it is made for every binding; the other way round, the
  // first success would skip the rest.
  for (const Binding& b : now) any = run(b, value ? *value : b.value) || any;
  return any;
}

void UiEvent::remap(const CloneMap& map) {
  for (Binding& b : bindings_) {
    if (Component* c = b.component.get()) b.component = map.map(c);
    if (GameObject* o = b.object.get()) b.object = map.map(o);
  }
}

}  // namespace engine
