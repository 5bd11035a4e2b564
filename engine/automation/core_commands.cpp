/*
 * Registers the built-in commands in five groups of lambdas that hold a reference to the engine,
 * so the engine must outlive the server. A handler typically reads its fields, fetches the service
 * or scene it needs, acts, and returns the answer's fields; a missing service or a bad field is
 * thrown as an AutomationError. The frames, seconds and key tap commands run whole engine frames
 * before they answer, while the other input commands only set state and leave the stepping to a
 * later command.
 */
#include "engine/automation/core_commands.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/audio/audio_output.h"
#include "engine/automation/automation.h"
#include "engine/automation/object_lookup.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/store/save_store.h"

namespace engine {
namespace {

using nlohmann::json;

// Each stepped frame gets this fixed length, whatever time the machine really takes over it.
constexpr float kFrame = 1.f / 60.f;
constexpr double kMaxAdvanceSeconds = 3600.0;

const char* deviceName(InputDevice d) {
  switch (d) {
    case InputDevice::Keys:
      return "keys";
    case InputDevice::Gamepad:
      return "gamepad";
    case InputDevice::Touch:
      break;
  }
  return "touch";
}

// For commands that cannot work without input; "state" asks for the service itself and reports
// null instead.
Input& input(Engine& e) {
  Input* in = e.services().get<Input>();
  if (!in) throw AutomationError("this run has no input");
  return *in;
}

SaveStore& store(Engine& e) {
  SaveStore* s = e.services().get<SaveStore>();
  if (!s) throw AutomationError("this run has no saved game");
  return *s;
}

void addSceneCommands(AutomationServer& server) {
  Engine& e = server.engine();
  server.addCommand("load", [&e](const json& r) {
    const std::string name = requireString(r, "scene");
    if (!e.loadSceneNow(name)) throw AutomationError("unknown scene \"" + name + "\"");
    return json{{"scene", name}};
  });
  server.addCommand("frames", [&e](const json& r) {
    const double n = requireNumber(r, "n");
    // The bound is about 216000 frames. It is checked before the cast to long below, and the floor
    // test refuses fractions such as 2.5.
    if (n < 0 || n > kMaxAdvanceSeconds / kFrame || n != std::floor(n))
      throw AutomationError("\"n\" must be a whole number of frames, 0 up to an hour's worth");
    for (long i = 0; i < static_cast<long>(n); ++i) e.frame(kFrame);
    return json{{"frame", e.time().frameCount()}};
  });
  server.addCommand("seconds", [&e](const json& r) {
    const double s = requireNumber(r, "s");
    if (s < 0 || s > kMaxAdvanceSeconds)
      throw AutomationError("\"s\" must be 0 up to 3600 seconds of game time");
    // Game time: frames of 1/60 s of scaled time; at time scale 0 it cannot advance.
    const float scale = e.time().timeScale();
    if (s > 0 && scale <= 0.f) throw AutomationError("the time scale is 0: use frames");
    // At time scale 0.5 one second of game time takes 120 frames, as each adds half of 1/60 s.
    // Rounding matters: kFrame as a float is slightly over 1/60, so 1 s at scale 1 divides to just
    // under 60, and a truncating cast would run 59. Less than half a frame's worth runs none.
    const long frames = std::lround(s / (kFrame * scale));
    for (long i = 0; i < frames; ++i) e.frame(kFrame);
    return json{{"frame", e.time().frameCount()}};
  });
  server.addCommand("state", [&e](const json&) {
    // Both services are optional here, and so is the scene: a missing service gives null, a
    // missing scene an empty name and build index -1, so these gaps do not make the command fail.
    const AudioOutput* audio = e.services().get<AudioOutput>();
    const Input* in = e.services().get<Input>();
    return json{{"scene", e.scene() ? e.scene()->name() : ""},
                {"buildIndex", e.scene() ? e.scene()->buildIndex() : -1},
                {"timeScale", e.time().timeScale()},
                {"frame", e.time().frameCount()},
                {"timeSinceSceneLoaded", e.time().timeSinceSceneLoaded()},
                {"masterVolume", audio ? json(audio->masterVolume()) : json(nullptr)},
                {"lastInputDevice", in ? json(deviceName(in->lastDevice())) : json(nullptr)}};
  });
}

void addObjectCommands(AutomationServer& server) {
  Engine& e = server.engine();
  // Hidden objects are listed too, with their flags: that is the point of asking.
  server.addCommand("objects", [&e](const json& r) {
    const bool byName = r.contains("name"), byTag = r.contains("tag"), byPath = r.contains("path");
    if (!byName && !byTag && !byPath) throw AutomationError("give \"name\", \"path\" or \"tag\"");
    if (byName && byPath) throw AutomationError("give \"name\" or \"path\", not both");
    // No query means the search is by tag alone. With a name or path as well as a tag, an object
    // must match both.
    const std::optional<ObjectQuery> query =
        byName   ? std::optional(ObjectQuery::byName(requireString(r, "name")))
        : byPath ? std::optional(ObjectQuery::byPath(requireString(r, "path")))
                 : std::nullopt;
    const std::string tag = byTag ? requireString(r, "tag") : "";
    json list = json::array();
    for (const auto& o : loadedScene(e).objects()) {
      if (o->destroyed() || (query && !query->matches(*o)) || (byTag && o->tag() != tag)) continue;
      list.push_back(describeObject(*o));
    }
    // No match gives an empty list, not an error, unlike "position", where findObject throws.
    return json{{"objects", list}};
  });
  server.addCommand("position", [&e](const json& r) {
    const GameObject& o = findObject(e, ObjectQuery::from(r));
    const Vec3 p = o.transform().position();
    return json{{"position", {p.x, p.y, p.z}}, {"active", o.activeInHierarchy()}};
  });
}

void addInputCommands(AutomationServer& server) {
  Engine& e = server.engine();
  server.addCommand("key", [&e](const json& r) {
    const std::string name = requireString(r, "name");
    const std::string action = r.contains("action") ? requireString(r, "action") : "tap";
    // The device is checked for every action but passed on only by down and tap, since releaseKey
    // takes the name alone.
    const std::string from = r.contains("device") ? requireString(r, "device") : "keys";
    if (from != "keys" && from != "gamepad") throw AutomationError("\"device\" is keys or gamepad");
    const InputDevice device = from == "gamepad" ? InputDevice::Gamepad : InputDevice::Keys;
    Input& in = input(e);
    if (action == "down") {
      in.pressKey(name, device);
    } else if (action == "up") {
      in.releaseKey(name);
    } else if (action == "tap") {
      // Held for one frame, released in the next, as a quick press would be.
      in.pressKey(name, device);
      // The frame runs here, so a tap also moves the game on by one frame, while down and up wait
      // for a later command to run one.
      e.frame(kFrame);
      in.releaseKey(name);
    } else {
      throw AutomationError("\"action\" is down, up or tap");
    }
    return json::object();
  });
  server.addCommand("axis", [&e](const json& r) {
    input(e).setAxis(requireString(r, "name"), static_cast<float>(requireNumber(r, "value")));
    return json::object();
  });
  server.addCommand("tilt", [&e](const json& r) {
    Input& in = input(e);
    in.setHasTilt(true);
    // Only x is required: an x of 0.3 alone gives (0.3, -1, 0).
    in.setAcceleration({static_cast<float>(requireNumber(r, "x")),
                        static_cast<float>(optionalNumber(r, "y", -1.0)),
                        static_cast<float>(optionalNumber(r, "z", 0.0))});
    return json::object();
  });
  server.addCommand("touch", [&e](const json& r) {
    // A missing finger means finger 0, enough for a single touch; touches held at the same time
    // need different numbers to be told apart.
    const int finger =
        r.contains("finger") ? static_cast<int>(requireWholeNumber(r, "finger", 0, 9999)) : 0;
    const std::string phase = requireString(r, "phase");
    // Both coordinates are required in every phase, "ended" included, and are read before any
    // touch reaches the input.
    const Vec2 at{static_cast<float>(requireNumber(r, "x")),
                  static_cast<float>(requireNumber(r, "y"))};
    Input& in = input(e);
    if (phase == "began") {
      in.touchBegin(finger, at);
    } else if (phase == "moved") {
      in.touchMove(finger, at);
    } else if (phase == "ended") {
      in.touchEnd(finger, at);
    } else {
      throw AutomationError("\"phase\" is began, moved or ended");
    }
    return json::object();
  });
}

void addStoreCommands(AutomationServer& server) {
  Engine& e = server.engine();
  server.addCommand("store.get", [&e](const json& r) {
    // The caller names the type, as the store is read through one getter per kind; a kind other
    // than these three is refused.
    const std::string key = requireString(r, "key"), kind = requireString(r, "kind");
    SaveStore& s = store(e);
    json value;
    if (kind == "int") {
      value = s.getInt(key);
    } else if (kind == "float") {
      value = s.getFloat(key);
    } else if (kind == "string") {
      value = s.getString(key);
    } else {
      throw AutomationError("\"kind\" is int, float or string");
    }
    // The value is filled in whether or not the key exists, so "present" is what tells the two
    // apart.
    return json{{"value", value}, {"present", s.hasKey(key)}};
  });
  server.addCommand("store.set", [&e](const json& r) {
    const std::string key = requireString(r, "key"), kind = requireString(r, "kind");
    SaveStore& s = store(e);
    if (kind == "int") {
      // requireWholeInt refuses 1.5 or 3000000000 rather than storing a changed number.
      s.setInt(key, requireWholeInt(r, "value"));
    } else if (kind == "float") {
      // Beyond the float range the cast would store an infinity.
      const double v = requireNumber(r, "value");
      if (std::fabs(v) > std::numeric_limits<float>::max())
        throw AutomationError("a float value must fit a 32-bit float");
      s.setFloat(key, static_cast<float>(v));
    } else if (kind == "string") {
      s.setString(key, requireString(r, "value"));
    } else {
      throw AutomationError("\"kind\" is int, float or string");
    }
    return json::object();
  });
  // A flush that did not reach the disk is an error, with SQLite's reason.
  server.addCommand("store.flush", [&e](const json&) {
    SaveStore& s = store(e);
    if (!s.flush()) throw AutomationError("not saved: " + s.saveProblem());
    return json::object();
  });
}

void addLogCommands(AutomationServer& server) {
  Engine& e = server.engine();
  server.addCommand("log", [&e](const json&) { return json{{"lines", e.log().takeNew()}}; });
}

}  // namespace

void addCoreCommands(AutomationServer& server) {
  addSceneCommands(server);
  addObjectCommands(server);
  addInputCommands(server);
  addStoreCommands(server);
  addLogCommands(server);
}

}  // namespace engine
