/*
 * Keeps the actions in a vector searched by name, in the order defined. define() has to come
 * first, since set() and bind() refuse an unknown action. Both raise the revision, but set() does
 * so only when the keys differ, while a successful bind() does even when nothing changed.
 */
#include "engine/input/bindings.h"

#include <algorithm>

namespace engine {

const Bindings::Action* Bindings::find(std::string_view action) const {
  for (const Action& a : actions_)
    if (a.name == action) return &a;
  return nullptr;
}

Bindings::Action* Bindings::find(std::string_view action) {
  return const_cast<Action*>(static_cast<const Bindings*>(this)->find(action));
}

void Bindings::define(std::string_view action, std::vector<std::string> defaults) {
  if (find(action)) return;
  actions_.push_back({std::string(action), std::move(defaults)});
}

const std::vector<std::string>& Bindings::keys(std::string_view action) const {
  // Static, because callers receive a reference that must outlive this call.
  static const std::vector<std::string> none;
  const Action* a = find(action);
  return a ? a->keys : none;
}

bool Bindings::set(std::string_view action, std::vector<std::string> keys) {
  Action* a = find(action);
  if (!a) return false;
  if (a->keys != keys) {
    a->keys = std::move(keys);
    ++revision_;
  }
  return true;
}

bool Bindings::bind(std::string_view action, const std::string& key) {
  Action* target = find(action);
  if (!target || key.empty()) return false;
  const bool pad = isGamepadKey(key);
  // With "fire" on {"x", "gamepad a"}, binding "space" drops "x" and keeps "gamepad a", giving
  // {"space", "gamepad a"}. Erasing the key everywhere first also prevents a duplicate in the
  // target.
  for (Action& a : actions_)
    a.keys.erase(std::remove_if(a.keys.begin(), a.keys.end(),
                                [&](const std::string& k) {
                                  return k == key || (&a == target && isGamepadKey(k) == pad);
                                }),
                 a.keys.end());
  target->keys.insert(target->keys.begin(), key);
  ++revision_;
  return true;
}

}  // namespace engine
