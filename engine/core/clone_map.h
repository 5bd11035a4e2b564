// Copy-from-a-template bookkeeping: which original became which copy, so components
// can point their references into the copied tree.
#pragma once

#include <unordered_map>

namespace engine {

class Component;
class GameObject;

class CloneMap {
 public:
  void add(const GameObject* original, GameObject* copy) { objects_[original] = copy; }
  void add(const Component* original, Component* copy) { components_[original] = copy; }

  // The copy of `original` when it lies in the copied tree, else `original` itself.
  GameObject* map(GameObject* original) const {
    auto it = objects_.find(original);
    return it == objects_.end() ? original : it->second;
  }
  template <class T>
  T* map(T* original) const {
    auto it = components_.find(original);
    return it == components_.end() ? original : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const GameObject*, GameObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
