/*
 * Turns a change on one object into work for its scene. Attaching a component registers it, and a
 * change of active state refreshes the subtree; the scene then decides which hooks run. Messages
 * skip the scene and go straight to the components.
 */
#include "engine/core/game_object.h"

#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flag changes. Under an inactive parent both readings are false, so nothing is
  // refreshed.
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  hierarchyActivityChanged(wasActive);
}

void GameObject::hierarchyActivityChanged(bool wasActive) {
  if (wasActive != activeInHierarchy()) scene_->refreshSubtree(*this);
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  components_.push_back(std::move(component));
  componentsChanged();
  // Comes last: registering can run awake and onEnable at once, and they need the owner set and
  // getComponent able to find the component.
  scene_->registerComponent(c);
}

bool GameObject::sendMessage(std::string_view step, const StepValue& value) {
  bool delivered = false;
  // Index loop: a step may add components to this object.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->destroyed_ && c->callStep(step, value)) delivered = true;
  }
  return delivered;
}

bool GameObject::broadcastMessage(std::string_view step, const StepValue& value) {
  if (!activeInHierarchy()) return false;
  bool delivered = sendMessage(step, value);
  std::vector<Transform*> children = transform_.children_;
  for (Transform* child : children)
    if (child->gameObject().broadcastMessage(step, value)) delivered = true;
  return delivered;
}

}  // namespace engine
