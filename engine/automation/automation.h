// The automation interface: one JSON command per line in, one JSON answer per line out,
// for testers and scripted acceptance runs (`spindrift --headless --automation`). The
// protocol is written up in docs/automation.md.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class Engine;

// Thrown by a command handler; becomes {"ok": false, "error": what()}.
struct AutomationError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class AutomationServer {
 public:
  // A handler reads its fields from the request and returns the answer's fields.
  using Handler = std::function<nlohmann::json(const nlohmann::json& request)>;

  explicit AutomationServer(Engine& engine);

  // Adds or replaces the command `name`.
  void addCommand(std::string name, Handler handler);
  // Answers one line. Never throws: a malformed or failing command gets an error answer.
  std::string handle(std::string_view line);
  // Reads commands until end of input or "quit"; returns the exit status.
  int run(std::istream& in, std::ostream& out);

  Engine& engine() { return engine_; }

 private:
  Engine& engine_;
  std::map<std::string, Handler, std::less<>> commands_;
  bool quit_ = false;
};

// Field helpers for handlers: a clear error when a field is missing or of the wrong type.
// Numbers are finite everywhere: NaN and the infinities are refused.
std::string requireString(const nlohmann::json& request, const char* field);
double requireNumber(const nlohmann::json& request, const char* field);
// A whole number in lo..hi.
long requireWholeNumber(const nlohmann::json& request, const char* field, long lo, long hi);
// The field's number, or `fallback` when the request has no such field.
double optionalNumber(const nlohmann::json& request, const char* field, double fallback);
// A whole number that fits a 32-bit int, never a cast of anything larger.
int requireWholeInt(const nlohmann::json& request, const char* field);
// A JSON number as a finite double.
double finiteNumber(const nlohmann::json& value, const char* field);

}  // namespace engine
