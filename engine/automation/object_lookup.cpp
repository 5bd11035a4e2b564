/*
 * Finds scene objects for the commands, by name or by full path, and describes them as JSON. A
 * query holds one text and which of the two it is; findObject runs it over the loaded scene, and a
 * failed search or missing scene becomes an AutomationError.
 */
#include "engine/automation/object_lookup.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"

namespace engine {

std::string pathOf(const GameObject& o) {
  std::string path = o.name();
  // Parents are put in front while climbing: Play under Menu under Root gives Root/Menu/Play.
  for (const Transform* t = o.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

ObjectQuery ObjectQuery::from(const nlohmann::json& r) {
  const bool byName = r.contains("object"), byPath = r.contains("path");
  if (byName == byPath) throw AutomationError("give \"object\" (a name) or \"path\", not both");
  return byName ? ObjectQuery::byName(requireString(r, "object"))
                : ObjectQuery::byPath(requireString(r, "path"));
}

bool ObjectQuery::matches(const GameObject& o) const {
  if (!path_) return o.name() == text_;
  // The path ends in the object's name; only then is the whole path worth making.
  const std::string& name = o.name();
  // The size test comes first, as the subtraction would wrap for a name longer than the text. For
  // an object Play, "Menu/Play" goes on to the full comparison and "Menu/Quit" stops here.
  if (text_.size() < name.size() || text_.compare(text_.size() - name.size(), name.size(), name))
    return false;
  return pathOf(o) == text_;
}

std::string ObjectQuery::describe() const {
  return (path_ ? "at \"" : "named \"") + text_ + "\"";
}

Scene& loadedScene(Engine& e) {
  if (!e.scene()) throw AutomationError("no scene is loaded");
  return *e.scene();
}

GameObject& findObject(Engine& e, const ObjectQuery& query) {
  // Names may repeat: the first match in the scene's order wins.
  for (const auto& o : loadedScene(e).objects())
    if (!o->destroyed() && query.matches(*o)) return *o;
  throw AutomationError("no object " + query.describe());
}

nlohmann::json describeObject(const GameObject& o) {
  return {{"name", o.name()},
          {"path", pathOf(o)},
          {"tag", o.tag()},
          {"activeSelf", o.activeSelf()},
          {"active", o.activeInHierarchy()}};
}

}  // namespace engine
