// Process-wide services (store, input, host, audio ...) handed to the engine by the app
// or by a test, and found by type. The core knows none of them.
#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Services {
 public:
  template <class T>
  void provide(T* service) {
    for (auto& [type, found] : list_)
      if (*type == typeid(T)) {
        found = service;
        return;
      }
    list_.emplace_back(&typeid(T), service);
  }
  // A handful of services, looked up many times a frame: a short list compared by type
  // beats hashing the type's name on every call.
  template <class T>
  T* get() const {
    const std::type_info* wanted = &typeid(T);
    for (const auto& [type, found] : list_)
      if (type == wanted) return static_cast<T*>(found);
    for (const auto& [type, found] : list_)
      if (*type == *wanted) return static_cast<T*>(found);
    return nullptr;
  }

 private:
  std::vector<std::pair<const std::type_info*, void*>> list_;
};

}  // namespace engine
