// Scene objects: a name, a tag, a layer, an active flag and a transform, carrying
// components. Objects belong to their scene and end with it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/core/weak.h"

namespace engine {

class Scene;

class GameObject : public Tracked {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  // Shown or hidden. Active in the scene when it and all its ancestors are.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  bool destroyed() const { return destroyed_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned));
    return ref;
  }
  // The first live component that is a T. The last few answers are kept until the
  // object's components change: the same lookups run every step, and each miss was a
  // dynamic_cast down every component's class tree.
  template <class T>
  T* getComponent() const {
    const std::type_info* type = &typeid(T);
    for (const Lookup& l : lookups_)
      if (l.type == type && l.version == componentsVersion_)
        return static_cast<T*>(const_cast<void*>(l.found));
    T* found = nullptr;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
        found = t;
        break;
      }
    lookups_[nextLookup_++ % lookups_.size()] = {type, found, componentsVersion_};
    return found;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  // Depth-first from this object; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (int i = 0; i < transform_.childCount(); ++i)
      if (T* t = transform_.child(i).gameObject().getComponentInChildren<T>(includeInactive))
        return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Runs the named public step on every component of this object that has it.
  bool sendMessage(std::string_view step, const StepValue& value = {});
  // The same for this object and every active object below it.
  bool broadcastMessage(std::string_view step, const StepValue& value = {});

 private:
  friend class Scene;
  friend class Transform;
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (int i = 0; i < transform_.childCount(); ++i)
      transform_.child(i).gameObject().collectInChildren(out, includeInactive);
  }
  void attach(std::unique_ptr<Component> component);
  void hierarchyActivityChanged(bool wasActive);
  // Any change to the list or to a component's removal mark: kept lookups no longer hold.
  void componentsChanged() { ++componentsVersion_; }

  struct Lookup {
    const std::type_info* type = nullptr;
    const void* found = nullptr;
    std::uint64_t version = 0;  // the object's components version it was found at
  };

  Scene* scene_;
  std::string name_;
  std::string tag_ = "";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint64_t componentsVersion_ = 1;  // never 0, the version of an empty entry
  mutable std::array<Lookup, 4> lookups_{};
  mutable std::uint8_t nextLookup_ = 0;
};

}  // namespace engine
