/*
 * Turns one line of JSON into a call of a named handler, and the handler's result or exception
 * into one line of JSON back. The constructor fills the command table; run feeds lines to handle
 * until the input ends or the quit command sets its flag. Handlers can read their fields through
 * the helpers at the end, which throw AutomationError with a message naming the field, and handle
 * makes that the error answer.
 */
#include "engine/automation/automation.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "engine/automation/audio_commands.h"
#include "engine/automation/core_commands.h"
#include "engine/automation/ui_commands.h"

namespace engine {

using nlohmann::json;

AutomationServer::AutomationServer(Engine& engine) : engine_(engine) {
  // The table keeps the last handler given for a name, so a command added after construction can
  // replace one of these.
  addCoreCommands(*this);
  addUiCommands(*this);
  addAudioCommands(*this);
  addCommand("quit", [this](const json&) {
    quit_ = true;
    return json::object();
  });
}

void AutomationServer::addCommand(std::string name, Handler handler) {
  commands_[std::move(name)] = std::move(handler);
}

std::string AutomationServer::handle(std::string_view line) {
  json answer;
  try {
    const json request = json::parse(line);
    if (!request.is_object()) throw AutomationError("a command is a JSON object");
    const std::string name = requireString(request, "cmd");
    auto it = commands_.find(name);
    if (it == commands_.end()) throw AutomationError("unknown command \"" + name + "\"");
    answer = it->second(request);
    // A result that is not an object is dropped for an empty one, as an array or a number cannot
    // take the "ok" key.
    if (!answer.is_object()) answer = json::object();
    answer["ok"] = true;
  } catch (const json::parse_error&) {
    answer = {{"ok", false}, {"error", "not valid JSON"}};
  } catch (const std::exception& e) {
    answer = {{"ok", false}, {"error", e.what()}};
  }
  // Replace, not throw, on bad UTF-8 coming from game texts.
  return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

int AutomationServer::run(std::istream& in, std::ostream& out) {
  std::string line;
  // quit_ is tested before the read, so the quit command still gets its answer and no further line
  // is taken from the input.
  while (!quit_ && std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Flushed per answer, since a tester that waits for the reply before sending more could
    // otherwise wait forever.
    out << handle(line) << '\n' << std::flush;
  }
  return 0;
}

std::string requireString(const json& request, const char* field) {
  auto it = request.find(field);
  if (it == request.end() || !it->is_string())
    throw AutomationError(std::string("missing text field \"") + field + "\"");
  return it->get<std::string>();
}

double requireNumber(const json& request, const char* field) {
  auto it = request.find(field);
  if (it == request.end() || !it->is_number())
    throw AutomationError(std::string("missing number field \"") + field + "\"");
  return finiteNumber(*it, field);
}

double optionalNumber(const json& request, const char* field, double fallback) {
  return request.contains(field) ? requireNumber(request, field) : fallback;
}

int requireWholeInt(const json& request, const char* field) {
  const double v = requireNumber(request, field);
  // The range is checked before the cast, which is undefined for a double outside int: 2147483648
  // and 2.5 are both refused, -3.0 passes.
  if (v != std::floor(v) || v < -2147483648.0 || v > 2147483647.0)
    throw AutomationError(std::string("\"") + field + "\" must be a whole 32-bit number");
  return static_cast<int>(v);
}

// A number too large for a double parses as an infinity: refuse it here, before any
// handler casts it.
double finiteNumber(const json& value, const char* field) {
  const double v = value.get<double>();
  if (!std::isfinite(v))
    throw AutomationError(std::string("\"") + field + "\" must be a finite number");
  return v;
}

long requireWholeNumber(const json& request, const char* field, long lo, long hi) {
  const double v = requireNumber(request, field);
  if (!(v >= double(lo) && v <= double(hi)) || v != std::floor(v))
    throw AutomationError(std::string("\"") + field + "\" must be a whole number from " +
                          std::to_string(lo) + " to " + std::to_string(hi));
  return static_cast<long>(v);
}

}  // namespace engine
