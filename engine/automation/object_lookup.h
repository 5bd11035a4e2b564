// How automation commands name scene objects: "object" by name, or "path" by the whole
// way down from the scene's root ("Canvas/MainMenu/quickRace", as `objects` answers it),
// which tells apart objects that share a name. Hidden objects count; removed ones do not.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/automation/automation.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

class Engine;

// The names from the scene's root down to the object, joined by '/'.
std::string pathOf(const GameObject& object);

class ObjectQuery {
 public:
  // From a request's "object" or "path" (exactly one; an error answer otherwise).
  static ObjectQuery from(const nlohmann::json& request);
  static ObjectQuery byName(std::string name) { return {std::move(name), false}; }
  static ObjectQuery byPath(std::string path) { return {std::move(path), true}; }

  bool matches(const GameObject& object) const;
  // For error answers: named "x", or at "a/b".
  std::string describe() const;

 private:
  ObjectQuery(std::string text, bool path) : text_(std::move(text)), path_(path) {}
  std::string text_;
  bool path_;
};

// The scene loaded now, or an error answer.
Scene& loadedScene(Engine& engine);

// The first object the query matches, or an error answer.
GameObject& findObject(Engine& engine, const ObjectQuery& query);

// The first object the query matches that carries a T, or an error answer naming `what`.
template <class T>
T& findComponent(Engine& engine, const ObjectQuery& query, const char* what) {
  for (const auto& o : loadedScene(engine).objects()) {
    if (o->destroyed() || !query.matches(*o)) continue;
    if (T* c = o->template getComponent<T>()) return *c;
  }
  throw AutomationError("no " + std::string(what) + " on an object " + query.describe());
}

// {name, path, tag, activeSelf, active}.
nlohmann::json describeObject(const GameObject& object);

}  // namespace engine
