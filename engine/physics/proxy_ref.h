// The link from a physics component to its internal state in the physics world. It
// copies as empty, so a component copied from a template registers afresh instead of
// sharing the original's simulation objects.
#pragma once

namespace engine {

template <class T>
class ProxyRef {
 public:
  ProxyRef() = default;
  ProxyRef(const ProxyRef&) {}
  ProxyRef& operator=(const ProxyRef&) { return *this; }

  T* get() const { return ptr_; }
  T* operator->() const { return ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }
  void set(T* ptr) { ptr_ = ptr; }

 private:
  T* ptr_ = nullptr;
};

}  // namespace engine
