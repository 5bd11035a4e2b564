// The scenes the game can load, by name and by build index (the order they were added).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class SceneRegistry {
 public:
  using Builder = std::function<void(Scene&)>;
  struct Entry {
    std::string name;
    int buildIndex;
    Builder build;
  };

  // Adds or replaces a scene; a new name takes the next build index.
  void add(std::string name, Builder build);
  const Entry* find(std::string_view name) const;
  const Entry* find(int buildIndex) const;
  std::vector<std::string> names() const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
