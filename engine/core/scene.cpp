/*
 * Carries objects and components from creation to removal, calling their hooks on the way.
 * refresh() works out whether a component should be live, and startPending() then makes it
 * eligible for the per-hook lists that the frame stages walk through forEachLive(). Those lists
 * are derived from ordered_, with dirty flags that put off sorting and rebuilding until no walk is
 * running. destroy() only marks or queues; removeDestroyed() later runs the last hooks and frees
 * the memory. Objects own their components, while the lists hold bare pointers, so a removal has
 * to drop or rebuild them before the next walk.
 */
#include "engine/core/scene.h"

#include "engine/core/clone_map.h"
#include "engine/core/engine.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  end();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  if (parent) {
    object.transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&object.transform_);
  }
  return object;
}

void Scene::registerComponent(Component& component) {
  component.sequence_ = nextSequence_++;
  component.order_ = component.executionOrder();
  ordered_.push_back(&component);
  orderDirty_ = true;
  refresh(component);
}

// The one place that moves a component between created, enabled and disabled.
void Scene::refresh(Component& c) {
  auto objectLive = [&] {
    return running_ && !ending_ && !c.destroyed_ && c.object_->activeInHierarchy();
  };
  if (objectLive() && !c.created_) {
    c.created_ = true;
    c.onCreate();
  }
  // Asked again because onCreate() may have deactivated the object or destroyed the component.
  const bool wanted = objectLive() && c.enabled_;
  if (wanted != c.live_) hookListsDirty_ = true;
  if (wanted && !c.live_) {
    // Set before the hook, so a refresh() from inside onEnabled() does not enable it a second
    // time.
    c.live_ = true;
    // Disabling and enabling again before the start queues a component twice; startPending() skips
    // the second entry by started_.
    if (!c.started_) pendingStart_.emplace_back(&c);
    c.onEnabled();
  } else if (!wanted && c.live_) {
    c.live_ = false;
    c.onDisabled();
  }
}

void Scene::refreshSubtree(GameObject& object) {
  // Copies: hooks may add components or children while we walk.
  std::vector<Component*> components;
  for (auto& c : object.components_) components.push_back(c.get());
  for (Component* c : components) refresh(*c);
  std::vector<Transform*> children = object.transform_.children_;
  for (Transform* child : children) refreshSubtree(child->gameObject());
}

void Scene::begin() {
  running_ = true;
  // Objects in creation order; a hook may create more, which refresh themselves.
  const size_t count = objects_.size();
  for (size_t i = 0; i < count && i < objects_.size(); ++i) {
    GameObject& o = *objects_[i];
    std::vector<Component*> components;
    for (auto& c : o.components_) components.push_back(c.get());
    for (Component* c : components) refresh(*c);
  }
}

void Scene::end() {
  if (ending_) return;
  // Set before any hook, so that refresh() can no longer make a component live during the
  // teardown, and so the destructor's call does nothing after an explicit end().
  ending_ = true;
  for (Component* c : ordered_) {
    if (c->live_) {
      c->live_ = false;
      c->onDisabled();
    }
  }
  // A separate pass, so the disable hooks are over before the first onRemove() runs.
  for (Component* c : ordered_)
    if (c->created_) c->onRemove();
  ordered_.clear();
  for (auto& list : hookLists_) list.clear();
  pendingStart_.clear();
  // Components first: their destructors may still look at their objects.
  for (auto& o : objects_) {
    o->componentsChanged();
    o->components_.clear();
    o->componentsChanged();
  }
  objects_.clear();
  systemBySlot_.clear();  // a system ending may still look the others up, the long way
  systems_.clear();
  systemBySlot_.clear();
  running_ = false;
}

void Scene::sortIfNeeded() {
  if (!orderDirty_ || iterating_ > 0) return;
  std::stable_sort(ordered_.begin(), ordered_.end(), [](const Component* a, const Component* b) {
    if (a->order_ != b->order_) return a->order_ < b->order_;
    return a->sequence_ < b->sequence_;
  });
  orderDirty_ = false;
  hookListsDirty_ = true;
}

void Scene::markHookUnused(Component& component, Hook hook) {
  // One bit per Hook value: kAfterFrameHook is 2, so it sets the bit worth 4, which
  // rebuildHookLists() tests to leave the component out of that list.
  component.unusedHooks_ |= static_cast<std::uint8_t>(1u << hook);
  hookListsDirty_ = true;
}

void Scene::rebuildHookLists() {
  for (auto& list : hookLists_) list.clear();
  for (Component* c : ordered_) {
    if (!c->live_ || !c->started_ || c->destroyed_) continue;
    for (int h = 0; h < kHookCount; ++h)
      if (!(c->unusedHooks_ & (1u << h))) hookLists_[h].push_back(c);
  }
  hookListsDirty_ = false;
}

template <class Call>
void Scene::forEachLive(Hook hook, Call call) {
  // Only the outermost walk may sort or rebuild, because a nested one would refill the very vector
  // that the outer loop holds by reference.
  if (iterating_ == 0) {
    sortIfNeeded();
    if (hookListsDirty_) rebuildHookLists();
  }
  ++iterating_;
  // The list does not change while we walk it; what changes meanwhile shows next stage.
  const std::vector<Component*>& list = hookLists_[hook];
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    // Checked at each call, since an earlier component in this walk may have disabled or destroyed
    // this one.
    if (c->live_ && !c->destroyed_) call(*c);
  }
  --iterating_;
}

void Scene::startPending() {
  // onStart() may enable further components, which land in the emptied pendingStart_ and get their
  // start in another round of this same call.
  while (!pendingStart_.empty()) {
    std::vector<Weak<Component>> batch;
    batch.swap(pendingStart_);
    std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) {
      const Component* x = a.get();
      const Component* y = b.get();
      // Entries whose component is gone sort to the end, which keeps the comparison a consistent
      // order.
      if (!x || !y) return x != nullptr;
      if (x->order_ != y->order_) return x->order_ < y->order_;
      return x->sequence_ < y->sequence_;
    });
    for (auto& w : batch) {
      Component* c = w.get();
      // One that was disabled before its start waits for its next enable.
      if (!c || c->started_ || !c->live_) continue;
      c->started_ = true;
      hookListsDirty_ = true;
      c->onStart();
    }
  }
}

void Scene::fixedStep() {
  forEachLive(kFixedHook, [](Component& c) { c.fixedStep(); });
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->fixedStep(Time::kFixedStep);
}

void Scene::frameStep() {
  forEachLive(kFrameHook, [](Component& c) { c.frameStep(); });
}

void Scene::runScheduled() {
  scheduler_.run(engine_->time().timeSinceSceneLoaded());
  const Time& t = engine_->time();
  for (size_t i = 0; i < systems_.size(); ++i)
    systems_[i]->frameStep(t.deltaTime(), t.unscaledDeltaTime());
}

void Scene::afterFrameStep() {
  forEachLive(kAfterFrameHook, [](Component& c) { c.afterFrameStep(); });
}

void Scene::guiStep() {
  forEachLive(kGuiHook, [](Component& c) { c.guiStep(); });
}

void Scene::sendContactEnter(GameObject& object, const Contact& contact) {
  // Copied because a handler may add components and so reallocate the vector; destroy() frees
  // nothing until removeDestroyed(), so the copied pointers hold.
  std::vector<Component*> components;
  for (auto& c : object.components_) components.push_back(c.get());
  for (Component* c : components)
    if (c->live_) c->onContactEnter(contact);
}

void Scene::sendTriggerEnter(GameObject& object, const TriggerContact& trigger) {
  std::vector<Component*> components;
  for (auto& c : object.components_) components.push_back(c.get());
  for (Component* c : components)
    if (c->live_) c->onTriggerEnter(trigger);
}

void Scene::destroy(GameObject& object, float delay) {
  if (object.destroyed_) return;
  if (delay > 0.f) {
    // The time is absolute: at 10 s a delay of 2.5 gives 12.5, and the first removeDestroyed() at
    // or after that queues the object. Until then it is not marked, so it keeps running and can
    // still be destroyed sooner.
    delayedRemovals_.push_back(
        {Weak<GameObject>(&object), engine_->time().timeSinceSceneLoaded() + delay});
    return;
  }
  // Only the root of the subtree is queued; queueDestroy() marks everything below it, which also
  // makes a later destroy() of a child return at once.
  destroyQueue_.push_back(&object);
  queueDestroy(object);
}

void Scene::queueDestroy(GameObject& object) {
  object.destroyed_ = true;
  for (auto& c : object.components_) c->destroyed_ = true;
  object.componentsChanged();
  for (Transform* child : object.transform_.children_) queueDestroy(child->gameObject());
}

void Scene::destroy(Component& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  if (component.object_) component.object_->componentsChanged();
  componentDestroyQueue_.push_back(&component);
}

void Scene::removeDestroyed() {
  const double now = engine_->time().timeSinceSceneLoaded();
  std::vector<Weak<GameObject>> due;
  std::erase_if(delayedRemovals_, [&](const DelayedRemoval& d) {
    if (!d.object) return true;
    if (d.due > now) return false;
    due.push_back(d.object);
    return true;
  });
  for (auto& w : due)
    if (GameObject* o = w.get()) destroy(*o);

  if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;

  // Hooks first, while everything is still in place.
  std::vector<Component*> dying;
  for (Component* c : ordered_)
    if (c->destroyed_) dying.push_back(c);
  for (Component* c : dying) {
    if (c->live_) {
      c->live_ = false;
      c->onDisabled();
    }
  }
  for (Component* c : dying)
    if (c->created_) c->onRemove();
  std::erase_if(ordered_, [](const Component* c) { return c->destroyed_; });
  hookListsDirty_ = true;

  // Single components go before objects, because each entry reaches its owner through object_, and
  // that owner may itself be erased below.
  for (Component* c : componentDestroyQueue_) {
    auto& list = c->object_->components_;
    GameObject* owner = c->object_;
    owner->componentsChanged();
    std::erase_if(list, [c](const auto& owned) { return owned.get() == c; });
    owner->componentsChanged();  // a destructor may have looked something up meanwhile
  }
  componentDestroyQueue_.clear();

  // Runs before the erase, while the parents' transforms still exist; descendants are not queued
  // for it, as they carry destroyed_ and are erased along with their root.
  for (GameObject* o : destroyQueue_) o->transform_.detachFromParent();
  destroyQueue_.clear();
  std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
}

GameObject* Scene::find(std::string_view name) const {
  for (const auto& o : objects_)
    if (!o->destroyed_ && o->name_ == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (!o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

GameObject& Scene::instantiate(const GameObject& original, GameObject* parent) {
  // Build the copy inactive so no hook runs before every reference is remapped.
  CloneMap map;
  GameObject& copy = createObject(original.name_, parent);
  const bool wasRunning = running_;
  running_ = false;
  cloneInto(original, copy, map);
  // Remapping waits until the whole tree is cloned, because a component may refer to an object
  // further along that had no twin yet.
  std::vector<GameObject*> stack{&copy};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components_) c->remapReferences(map);
    for (Transform* child : o->transform_.children_) stack.push_back(&child->gameObject());
  }
  running_ = wasRunning;
  if (running_) refreshSubtree(copy);
  return copy;
}

// Records each copied object and component with its twin in the map, which instantiate() then
// hands to remapReferences(). Destroyed children and components are left out, so they get no
// entry.
void Scene::cloneInto(const GameObject& original, GameObject& copy, CloneMap& map) {
  map.add(&original, &copy);
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  copy.activeSelf_ = original.activeSelf_;
  copy.transform_.localPosition_ = original.transform_.localPosition_;
  copy.transform_.localRotation_ = original.transform_.localRotation_;
  copy.transform_.localScale_ = original.transform_.localScale_;
  copy.transform_.localStale_ = true;
  copy.transform_.invalidate();
  for (const auto& c : original.components_) {
    if (c->destroyed_) continue;
    std::unique_ptr<Component> twin = c->clone();
    if (!twin) continue;  // a type that cannot be copied stays behind
    Component* raw = twin.get();
    copy.attach(std::move(twin));
    map.add(c.get(), raw);
  }
  for (const Transform* child : original.transform_.children_) {
    const GameObject& from = child->gameObject();
    if (from.destroyed_) continue;
    GameObject& to = createObject(from.name_, &copy);
    cloneInto(from, to, map);
  }
}

// Slots are numbered per type for the whole process, not per scene. The third system type asked
// for gets slot 2, and remember() grows a scene's table to at least three entries, null where
// nothing was found yet.
std::size_t Scene::newSystemSlot() {
  static std::size_t next = 0;
  return next++;
}

}  // namespace engine
