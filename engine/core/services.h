// Process-wide services (store, input, host, audio ...) handed to the engine by the app
// or by a test, and found by type. The core knows none of them.
#pragma once

#include <typeindex>
#include <unordered_map>

namespace engine {

class Services {
 public:
  template <class T>
  void provide(T* service) {
    map_[std::type_index(typeid(T))] = service;
  }
  template <class T>
  T* get() const {
    auto it = map_.find(std::type_index(typeid(T)));
    return it == map_.end() ? nullptr : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<std::type_index, void*> map_;
};

}  // namespace engine
