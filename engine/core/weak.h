// Weak handles to scene objects and components. A handle reads empty once the thing it
// names is gone, so "only while it refers to a live component" is a null test. The
// game's static `instance` fields are such handles.
#pragma once

#include <memory>

namespace engine {

template <class T>
class Weak;

// Base of everything a Weak<T> can name. Copies get a cell of their own.
class Tracked {
 public:
  Tracked() : cell_(std::make_shared<const Tracked*>(this)) {}
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { *cell_ = nullptr; }

 private:
  template <class T>
  friend class Weak;
  std::shared_ptr<const Tracked*> cell_;
};

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* target) { reset(target); }
  Weak& operator=(T* target) {
    reset(target);
    return *this;
  }
  Weak& operator=(std::nullptr_t) {
    reset(nullptr);
    return *this;
  }

  T* get() const { return cell_ && *cell_ ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* other) const { return get() == other; }

  void reset(T* target) {
    ptr_ = target;
    if (target) {
      cell_ = static_cast<const Tracked*>(target)->cell_;
    } else {
      cell_.reset();
    }
  }

 private:
  std::shared_ptr<const Tracked*> cell_;
  T* ptr_ = nullptr;
};

// A handle to something tracked, seen through an interface it implements that is not
// tracked itself (a hook one part of the game offers another): reads empty once the
// thing is gone, as Weak<T> does.
template <class I>
class WeakAs {
 public:
  WeakAs() = default;
  template <class T>
  WeakAs(T* target) {
    reset(target);
  }
  template <class T>
  WeakAs& operator=(T* target) {
    reset(target);
    return *this;
  }

  I* get() const { return owner_ ? face_ : nullptr; }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

  template <class T>
  void reset(T* target) {
    owner_ = target;
    face_ = target;
  }

 private:
  Weak<const Tracked> owner_;
  I* face_ = nullptr;
};

}  // namespace engine
