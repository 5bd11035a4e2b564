// What a button does: a list of bindings, each a public step by name on a target
// component (or on every component of a target object) with an optional value — the same
// step tables that scheduled steps and host messages use. A target that is gone is skipped.
#pragma once

#include <string>
#include <vector>

#include "engine/core/step_table.h"
#include "engine/core/weak.h"

namespace engine {

class CloneMap;
class Component;
class GameObject;

class UiEvent {
 public:
  struct Binding {
    Weak<Component> component;
    Weak<GameObject> object;
    std::string step;
    StepValue value;
  };

  void add(Component& target, std::string step, StepValue value = {});
  // Runs the step on every component of `target` that has it. The step "setActive" with a
  // bool shows or hides the object itself, for buttons that open and close panels.
  void add(GameObject& target, std::string step, StepValue value = {});
  void clear() { bindings_.clear(); }
  const std::vector<Binding>& bindings() const { return bindings_; }

  // Runs the bindings in order; true when at least one reached its step.
  bool invoke() const;
  // The same, each step given `value` in place of its binding's own (an entry field
  // hands over its text).
  bool invokeWith(const StepValue& value) const;
  // After a copy: bindings into the copied tree point at the copies.
  void remap(const CloneMap& map);

 private:
  bool runAll(const StepValue* value) const;  // null: each binding's own
  std::vector<Binding> bindings_;
};

}  // namespace engine
