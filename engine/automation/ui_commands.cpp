/*
 * Registers the handlers behind "text", "press", "release", "click", "focus" and "type". Each
 * handler resolves its target afresh from the request or from the focus system, so nothing about a
 * scene is kept between requests. The handlers hold the engine by reference, so it must outlive
 * the commands. Failures leave as AutomationError. "type" names no object: it writes to the field
 * the focus system is editing, then runs one engine frame before it answers.
 */
#include "engine/automation/ui_commands.h"

#include "engine/automation/automation.h"
#include "engine/automation/object_lookup.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_focus_system.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr float kFrame = 1.f / 60.f;
// The upper bound checked on a request, so that one "type" cannot ask for an endless loop of
// backspaces.
constexpr long kMaxBackspaces = 1000;

// `act` picks the button method, so the three button commands share one path of lookup, refusal
// and action. The handler keeps `name` as a bare pointer, so pass a string literal or something
// that lives as long.
void addButtonCommand(AutomationServer& server, const char* name, bool (UiButton::*act)()) {
  Engine& e = server.engine();
  server.addCommand(name, [&e, act, name](const json& r) {
    // Hidden buttons are found too, so that they are refused with the reason.
    UiButton& button = findComponent<UiButton>(e, ObjectQuery::from(r), "button");
    // Asked before acting, because the action itself returns only true or false and could not tell
    // the caller why.
    const std::string reason(button.refusal());
    if (!reason.empty()) throw AutomationError("button refused: " + reason);
    if (!(button.*act)()) throw AutomationError(std::string(name) + " did nothing: not pressed");
    return json::object();
  });
}

// Null when the scene has no focus system; callers must check. With no scene loaded, loadedScene
// gives the error answer instead.
UiFocusSystem* focusOf(Engine& e) {
  return loadedScene(e).findSystem<UiFocusSystem>();
}

// Also answers for a scene without a focus system: object and path are null, both flags false and
// the list empty.
json describeFocus(Engine& e) {
  const UiFocusSystem* focus = focusOf(e);
  const GameObject* o = focus ? focus->focused() : nullptr;
  json reachable = json::array();
  if (focus)
    for (const GameObject* f : focus->focusables()) reachable.push_back(pathOf(*f));
  return {{"object", o ? json(o->name()) : json(nullptr)},
          {"path", o ? json(pathOf(*o)) : json(nullptr)},
          {"shown", focus && focus->shown()},
          {"editing", focus && focus->editingField()},
          {"focusables", reachable}};
}

// An object carrying something the focus can take: the query's first such object.
GameObject& findFocusable(Engine& e, const ObjectQuery& query) {
  for (const auto& o : loadedScene(e).objects()) {
    // A matching object with neither component is passed over, so a plain label sharing a button's
    // name does not hide the button.
    if (o->destroyed() || !query.matches(*o)) continue;
    if (o->getComponent<UiTextField>() || o->getComponent<UiButton>()) return *o;
  }
  throw AutomationError("no button or entry field on an object " + query.describe());
}

void addFocusCommands(AutomationServer& server) {
  Engine& e = server.engine();
  server.addCommand("focus", [&e](const json& r) {
    // With neither key the command changes nothing and only reports the focus.
    if (r.contains("object") || r.contains("path")) {
      GameObject& target = findFocusable(e, ObjectQuery::from(r));
      UiFocusSystem* focus = focusOf(e);
      if (!focus) throw AutomationError("this scene has no canvas");
      if (!focus->focus(target)) throw AutomationError("focus refused: " + focus->refusal(target));
    }
    return describeFocus(e);
  });
  server.addCommand("type", [&e](const json& r) {
    // Both values are optional; a request with neither still runs the frame and answers the
    // field's value.
    const std::string text = r.contains("text") ? requireString(r, "text") : "";
    const long backspaces =
        r.contains("backspaces") ? requireWholeNumber(r, "backspaces", 0, kMaxBackspaces) : 0;
    UiFocusSystem* focus = focusOf(e);
    UiTextField* field = focus ? focus->editingField() : nullptr;
    if (!field) throw AutomationError("no entry field has the focus");
    Input* in = e.services().get<Input>();
    if (!in) throw AutomationError("this run has no input");
    // Held weakly because the frame below can destroy the object; `field` itself must not be used
    // after that frame.
    const Weak<GameObject> object = &field->gameObject();
    for (long i = 0; i < backspaces; ++i) in->text().backspace();
    in->text().type(text);
    // Gives the field a frame to take up the input before its value is read. Game time moves on
    // too, and a pending scene load is applied before this returns.
    e.frame(kFrame);
    // The frame may have ended the scene, or moved the focus on.
    const GameObject* o = object.get();
    const UiTextField* after = o ? o->getComponent<UiTextField>() : nullptr;
    if (!after) throw AutomationError("the entry field went away");
    return json{{"text", after->value()}, {"object", o->name()}, {"path", pathOf(*o)}};
  });
}

}  // namespace

void addUiCommands(AutomationServer& server) {
  Engine& e = server.engine();
  server.addCommand("text", [&e](const json& r) {
    const UiText& text = findComponent<UiText>(e, ObjectQuery::from(r), "screen text");
    // An entry field answers what was typed, not the composition it shows after it.
    const auto* field = dynamic_cast<const UiTextField*>(&text);
    return json{{"text", field ? field->value() : text.text()},
                {"active", text.gameObject().activeInHierarchy()}};
  });
  addButtonCommand(server, "press", &UiButton::press);
  addButtonCommand(server, "release", &UiButton::release);
  addButtonCommand(server, "click", &UiButton::click);
  addFocusCommands(server);
}

}  // namespace engine
