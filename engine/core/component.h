// Components: the game's behaviour, attached to scene objects. The engine calls the
// hooks below only while the component is enabled and its object active (on creation
// needs only the object active). Public steps are listed per type in a StepTable.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/contact.h"
#include "engine/core/step_table.h"
#include "engine/core/weak.h"

namespace engine {

class CloneMap;
class Engine;
class GameObject;
class Log;
class Scene;
class Services;
class Time;
class Transform;

class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;
  Engine& engine() const;
  const Time& time() const;
  Services& services() const;
  // Writes one debug-log line.
  void debugLog(std::string_view line) const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, its object active in the scene, and created.
  bool isLive() const { return live_; }

  // Scheduled steps count scaled time, so they wait while the time scale is 0.
  void schedule(std::string_view step, float delay);
  void scheduleRepeating(std::string_view step, float delay, float interval);
  void cancel(std::string_view step);
  void cancelAll();
  bool isScheduled(std::string_view step) const;
  bool isScheduled() const;

  // Runs a public step by name; false when the type has no such step.
  bool callStep(std::string_view name, const StepValue& value = {});

  // The type's public steps. Types with public steps override this.
  virtual const StepTable& steps() const;
  // Components of a type with a lower order run earlier in every stage.
  virtual int executionOrder() const { return 0; }
  // A copy for copy-from-a-template; ComponentOf<T> supplies it.
  virtual std::unique_ptr<Component> clone() const { return nullptr; }
  // After a copy: point references into the copied tree at the copies.
  virtual void remapReferences(const CloneMap& /*map*/) {}

 protected:
  virtual void onCreate() {}
  virtual void onEnabled() {}
  virtual void onDisabled() {}
  virtual void onStart() {}
  // The per-step hooks: a type that does not override one is never called for it again
  // after the first time (the base version notes that), so overrides must not call these.
  virtual void fixedStep();
  virtual void frameStep();
  virtual void afterFrameStep();
  virtual void guiStep();
  virtual void onRemove() {}
  virtual void onContactEnter(const Contact& /*contact*/) {}
  virtual void onTriggerEnter(const TriggerContact& /*trigger*/) {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* object_ = nullptr;
  std::uint64_t sequence_ = 0;  // creation order within the scene
  int order_ = 0;               // executionOrder(), read once at attach
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;             // onEnable called, onDisable not yet
  bool destroyed_ = false;        // removal queued
  std::uint8_t unusedHooks_ = 0;  // per-step hooks the type leaves empty (Scene::Hook bits)
};

// Base for concrete components: supplies clone() through the copy constructor.
template <class T>
class ComponentOf : public Component {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }
};

}  // namespace engine
