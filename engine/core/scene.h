// A loaded scene: its objects in creation order, its components in execution order,
// its scheduled steps and its simulation systems. Built by a scene builder, then
// started; everything in it ends when another scene loads.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_system.h"
#include "engine/core/scheduler.h"

namespace engine {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  Engine& engine() const { return *engine_; }
  bool running() const { return running_; }

  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Copies `original` and everything below it, components included, under `parent`.
  GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Removal at the end of the frame (or `delay` scaled seconds later).
  void destroy(GameObject& object, float delay = 0.f);
  void destroy(Component& component);

  // Active objects only.
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType() const {
    for (const auto& o : objects_)
      if (!o->destroyed_ && o->activeInHierarchy())
        if (T* c = o->getComponent<T>()) return c;
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> out;
    for (const auto& o : objects_)
      if (!o->destroyed_ && o->activeInHierarchy())
        for (T* c : o->getComponents<T>()) out.push_back(c);
    return out;
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // The scene's system of type T, made on first use with T(Scene&).
  template <class T>
  T& system() {
    if (T* known = findSystem<T>()) return *known;
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    systems_.push_back(std::move(owned));
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
    remember(systemSlot<T>(), &ref);
    return ref;
  }
  // Physics and animation ask for their system many times a step: the first answer per
  // type is kept (systems live as long as the scene).
  template <class T>
  T* findSystem() const {
    const std::size_t slot = systemSlot<T>();
    if (slot < systemBySlot_.size() && systemBySlot_[slot])
      return static_cast<T*>(systemBySlot_[slot]);
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) {
        remember(slot, t);
        return t;
      }
    return nullptr;
  }

  Scheduler& scheduler() { return scheduler_; }

  // Contact and trigger handlers, for the physics module to call after its step.
  void sendContactEnter(GameObject& object, const Contact& contact);
  void sendTriggerEnter(GameObject& object, const TriggerContact& trigger);

  // Frame stages, in the order Engine::frame runs them.
  void startPending();
  void fixedStep();
  void frameStep();
  void afterFrameStep();
  void runScheduled();
  void guiStep();
  void removeDestroyed();

  // The per-step hooks, as indices of the lists the frame stages walk.
  enum Hook : int { kFixedHook, kFrameHook, kAfterFrameHook, kGuiHook, kHookCount };
  void markHookUnused(Component& component, Hook hook);

  // Runs creation and enable hooks for everything the builder made.
  void begin();
  // Disable and removal hooks for everything; the scene is empty afterwards.
  void end();

 private:
  friend class GameObject;
  friend class Component;

  void registerComponent(Component& component);
  void refresh(Component& component);
  void refreshSubtree(GameObject& object);
  void queueDestroy(GameObject& object);
  void sortIfNeeded();
  void cloneInto(const GameObject& original, GameObject& copy, CloneMap& map);
  template <class Call>
  void forEachLive(Hook hook, Call call);
  void rebuildHookLists();

  Engine* engine_;
  std::string name_;
  int buildIndex_;
  bool running_ = false;
  bool ending_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> ordered_;  // by (executionOrder, creation)
  bool orderDirty_ = false;
  // Per hook, the started, live components whose type uses it; rebuilt when anything
  // about that changes, so a steady frame touches only components with work to do.
  std::vector<Component*> hookLists_[kHookCount];
  bool hookListsDirty_ = true;
  int iterating_ = 0;
  std::vector<Weak<Component>> pendingStart_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  struct DelayedRemoval {
    Weak<GameObject> object;
    double due;
  };
  std::vector<DelayedRemoval> delayedRemovals_;
  Scheduler scheduler_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  mutable std::vector<SceneSystem*> systemBySlot_;  // by systemSlot<T>(), found ones only
  static std::size_t newSystemSlot();
  template <class T>
  static std::size_t systemSlot() {
    static const std::size_t slot = newSystemSlot();
    return slot;
  }
  void remember(std::size_t slot, SceneSystem* system) const {
    if (slot >= systemBySlot_.size()) systemBySlot_.resize(slot + 1, nullptr);
    systemBySlot_[slot] = system;
  }
  std::uint64_t nextSequence_ = 0;
};

}  // namespace engine
