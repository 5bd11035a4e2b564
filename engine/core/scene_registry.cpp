/*
 * Keeps scenes in a vector whose positions double as build indices. add() appends or overwrites in
 * place and nothing is removed, so an index stays valid once given.
 */
#include "engine/core/scene_registry.h"

namespace engine {

void SceneRegistry::add(std::string name, Builder build) {
  for (auto& e : entries_) {
    if (e.name == name) {
      // Only the builder is swapped, so the scene keeps its build index and its place in names().
      e.build = std::move(build);
      return;
    }
  }
  const int index = static_cast<int>(entries_.size());
  entries_.push_back({std::move(name), index, std::move(build)});
}

const SceneRegistry::Entry* SceneRegistry::find(std::string_view name) const {
  for (const auto& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

const SceneRegistry::Entry* SceneRegistry::find(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(entries_.size())) return nullptr;
  // Points into the vector, so adding a new name later may leave it dangling.
  return &entries_[static_cast<size_t>(buildIndex)];
}

std::vector<std::string> SceneRegistry::names() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& e : entries_) out.push_back(e.name);
  return out;
}

}  // namespace engine
