/*
 * Reads a craft's tuning from JSON into a CraftTuning that starts out with its defaults. Each JSON
 * object is wrapped in a Fields reader, which copies the values present, checks their types and
 * remembers each name it was asked for. Once a section has been read, finish() compares the
 * object's names with the remembered ones and rejects strangers, so it has to come after the last
 * read. Every complaint is thrown as a CraftTuningError labelled with the path to the field.
 */
#include "content/prefabs/craft_tuning.h"

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "content/tracks/data_dir.h"

namespace content {

namespace {

// Reads the fields of one object and complains about any it was not asked for.
class Fields {
 public:
  // Only a reference to the JSON is kept, so the value must outlive this reader.
  Fields(const nlohmann::json& json, std::string where) : json_(json), where_(std::move(where)) {
    if (!json_.is_object()) fail("", "expected an object");
  }
  // Fields starting with "_" are notes for the reader of the file.
  void finish() const {
    // Compares against the names asked for so far; calling this before a get() would report that
    // field as unknown.
    for (const auto& [key, value] : json_.items())
      if (!read_.count(key) && key.rfind('_', 0) != 0) fail(key, "unknown field");
  }

  // An absent field leaves the caller's value alone, which is how defaults survive. Whole numbers
  // are accepted as well as fractions.
  void get(const char* key, float& out) {
    if (const auto* v = find(key)) {
      if (!v->is_number()) fail(key, "expected a number");
      out = v->get<float>();
    }
  }
  void get(const char* key, bool& out) {
    if (const auto* v = find(key)) {
      if (!v->is_boolean()) fail(key, "expected true or false");
      out = v->get<bool>();
    }
  }
  void get(const char* key, std::string& out) {
    if (const auto* v = find(key)) {
      if (!v->is_string()) fail(key, "expected a string");
      out = v->get<std::string>();
    }
  }
  template <int N>
  void get(const char* key, glm::vec<N, float>& out) {
    if (const auto* v = find(key)) {
      if (!v->is_array() || v->size() != N) fail(key, "expected " + std::to_string(N) + " numbers");
      for (int i = 0; i < N; ++i) {
        if (!(*v)[i].is_number()) fail(key, "expected numbers");
        out[i] = (*v)[i].get<float>();
      }
    }
  }
  void get(const char* key, std::vector<float>& out) {
    if (const auto* v = find(key)) {
      if (!v->is_array() || v->empty()) fail(key, "expected a list of numbers");
      // The list replaces the default as a whole and is not merged with it: three numbers in the
      // file leave exactly three.
      out.clear();
      for (const auto& x : *v) {
        if (!x.is_number()) fail(key, "expected numbers");
        out.push_back(x.get<float>());
      }
    }
  }
  const nlohmann::json* find(const char* key) {
    // Noted even when the field is absent, and for sections fetched directly through find(), so
    // finish() knows the name either way.
    read_.insert(key);
    const auto it = json_.find(key);
    return it == json_.end() ? nullptr : &*it;
  }
  std::string at(const char* key) const { return where_ + "." + key; }
  // An empty key blames the object itself. For mass inside body the message reads
  // "craft.json.body.mass: must be above 0".
  [[noreturn]] void fail(const std::string& key, const std::string& problem) const {
    throw CraftTuningError(where_ + (key.empty() ? "" : "." + key) + ": " + problem);
  }

 private:
  const nlohmann::json& json_;
  std::string where_;
  std::set<std::string> read_;
};

void readBody(Fields& f, CraftTuning& t) {
  f.get("mass", t.mass);
  f.get("drag", t.drag);
  f.get("angularDrag", t.angularDrag);
  f.get("hullSize", t.hullSize);
  f.get("hullCentre", t.hullCentre);
  if (t.mass <= 0.f) f.fail("mass", "must be above 0");
}

void readWheels(Fields& f, CraftTuning& t) {
  f.get("Radius", t.wheel.Radius);
  f.get("Weight", t.wheel.Weight);
  f.get("Distance", t.wheel.Distance);
  f.get("wheelBase", t.wheelBase);
  f.get("mountHeight", t.mountHeight);
}

void readSetting(Fields& f, game::BikeSetting& s) {
  f.get("maxWheelie", s.maxWheelie);
  f.get("speedWheelie", s.speedWheelie);
  f.get("slipBrake", s.slipBrake);
  f.get("springs", s.springs);
  f.get("dampers", s.dampers);
  f.get("bikePower", s.bikePower);
  f.get("shiftPower", s.shiftPower);
  f.get("brakePower", s.brakePower);
  f.get("shiftCentre", s.shiftCentre);
  f.get("maxSteerAngle", s.maxSteerAngle);
  f.get("maxTurn", s.maxTurn);
  f.get("shiftDownRPM", s.shiftDownRPM);
  f.get("shiftUpRPM", s.shiftUpRPM);
  f.get("idleRPM", s.idleRPM);
  f.get("stiffness", s.stiffness);
  f.get("automaticGear", s.automaticGear);
  f.get("gears", s.gears);
  f.get("LimitBackwardSpeed", s.LimitBackwardSpeed);
  f.get("LimitForwardSpeed", s.LimitForwardSpeed);
  // The size is tested first, so gears[0] is never read from a list that is too short. The check
  // covers the defaults too when the file gives no gears.
  if (s.gears.size() < 2 || s.gears[0] >= 0.f)
    f.fail("gears", "needs a negative reverse ratio and at least one forward gear");
  if (s.shiftUpRPM <= s.idleRPM) f.fail("shiftUpRPM", "must be above idleRPM");
}

}  // namespace

// Sections may be missing altogether; their part of the tuning then keeps its defaults and their
// range checks do not run.
CraftTuning parseCraftTuning(const nlohmann::json& json, const std::string& file) {
  CraftTuning t;
  Fields top(json, file);
  if (const auto* body = top.find("body")) {
    Fields f(*body, top.at("body"));
    readBody(f, t);
    f.finish();
  }
  if (const auto* wheels = top.find("wheels")) {
    Fields f(*wheels, top.at("wheels"));
    readWheels(f, t);
    f.finish();
  }
  if (const auto* setting = top.find("bikeSetting")) {
    Fields f(*setting, top.at("bikeSetting"));
    readSetting(f, t.setting);
    f.finish();
  }
  if (const auto* camera = top.find("chaseCamera")) {
    Fields f(*camera, top.at("chaseCamera"));
    f.get("height", t.chaseCamera.height);
    f.get("Angle", t.chaseCamera.Angle);
    f.get("smooth", t.chaseCamera.smooth);
    f.get("lensOffset", t.chaseCamera.lensOffset);
    f.finish();
  }
  top.get("controlMode", t.controlMode);
  // Runs whether or not the field was given; the default "touch" passes.
  if (t.controlMode != "simple" && t.controlMode != "touch")
    top.fail("controlMode", "expected \"simple\" or \"touch\"");
  if (const auto* surfaces = top.find("surfaces")) {
    if (!surfaces->is_array()) top.fail("surfaces", "expected a list");
    for (std::size_t i = 0; i < surfaces->size(); ++i) {
      // The index goes into the label, so a fault in the third entry is reported under
      // surfaces[2].
      Fields f((*surfaces)[i], top.at("surfaces") + "[" + std::to_string(i) + "]");
      // A fresh record per entry, so a field left out takes the default and not the previous
      // entry's value.
      CraftSurface s;
      f.get("tag", s.tag);
      f.get("grounded", s.grounded);
      f.get("brakeColor", s.brakeColor);
      f.finish();
      t.surfaces.push_back(s);
    }
  }
  // Last, because every section name must have been asked for by now.
  top.finish();
  return t;
}

// An unreadable file is reported with its full path, while syntax and field errors carry only the
// file name. The JSON library's parse errors are rethrown as CraftTuningError, so callers have one
// type to catch for bad content.
CraftTuning loadCraftTuning(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw CraftTuningError(path.string() + ": cannot be read");
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    throw CraftTuningError(path.filename().string() + ": " + e.what());
  }
  return parseCraftTuning(json, path.filename().string());
}

CraftTuning loadCraftTuning() {
  return loadCraftTuning(dataDir() / "data" / "craft.json");
}

}  // namespace content
