/*
 * Registers a command that reads a screen text and three that act on a button, all finding their
 * target by object name through findOn. The button commands share one handler body, which asks the
 * button for a refusal first and calls the chosen member function only when there is none.
 */
#include "engine/automation/ui_commands.h"

#include "engine/automation/automation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

using nlohmann::json;

// The first object of that name carrying a T, hidden or not: a hidden button is refused
// with its reason rather than reported missing.
template <class T>
T& findOn(Engine& e, const std::string& name, const char* what) {
  if (!e.scene()) throw AutomationError("no scene is loaded");
  for (const auto& o : e.scene()->objects()) {
    if (o->destroyed() || o->name() != name) continue;
    // An object with the right name but no T is passed over, so a later namesake that carries one
    // is still found.
    if (T* c = o->getComponent<T>()) return *c;
  }
  throw AutomationError("no " + std::string(what) + " on an object named \"" + name + "\"");
}

void addButtonCommand(AutomationServer& server, const char* name, bool (UiButton::*act)()) {
  Engine& e = server.engine();
  // `name` is captured as a pointer, not copied, so it must outlive the command; the callers below
  // pass string literals.
  server.addCommand(name, [&e, act, name](const json& r) {
    UiButton& button = findOn<UiButton>(e, requireString(r, "object"), "button");
    const std::string reason(button.refusal());
    if (!reason.empty()) throw AutomationError("button refused: " + reason);
    if (!(button.*act)()) throw AutomationError(std::string(name) + " did nothing: not pressed");
    return json::object();
  });
}

}  // namespace

void addUiCommands(AutomationServer& server) {
  Engine& e = server.engine();
  server.addCommand("text", [&e](const json& r) {
    const UiText& text = findOn<UiText>(e, requireString(r, "object"), "screen text");
    return json{{"text", text.text()}, {"active", text.gameObject().activeInHierarchy()}};
  });
  addButtonCommand(server, "press", &UiButton::press);
  addButtonCommand(server, "release", &UiButton::release);
  addButtonCommand(server, "click", &UiButton::click);
}

}  // namespace engine
