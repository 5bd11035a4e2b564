/*
 * Builds a CraftTuning by starting from the record's defaults and overwriting what the JSON gives.
 * readTuning opens the document, hands each child object to its own reader, then checks the top
 * level for leftovers once its fields have been asked for. The public parse and load functions run
 * it inside readAs, which turns failures into CraftTuningError. The load without a path adds a
 * one-entry cache behind a mutex, so threads can share one read.
 */
#include "content/prefabs/craft_tuning.h"

#include <mutex>
#include <optional>
#include <utility>

#include "content/files/data_dir.h"
#include "content/files/json_reader.h"

namespace content {

namespace {

// Each read passes the field's present value as its fallback, which is how a default survives an
// absent key. Range checks run on the merged value, not just on what the file wrote.
void readBody(const JsonReader& f, CraftTuning& t) {
  t.mass = f.number("mass", t.mass);
  t.drag = f.number("drag", t.drag);
  t.angularDrag = f.number("angularDrag", t.angularDrag);
  t.hullSize = f.vec3("hullSize", t.hullSize);
  t.hullCentre = f.vec3("hullCentre", t.hullCentre);
  if (t.mass <= 0.f) f.fail("mass", "must be above 0");
  // Boxes are appended in file order. One that leaves out its centre or size starts from HullBox's
  // own defaults, a unit cube at the craft root.
  f.array("colliders", [&](const JsonReader& box) {
    CraftTuning::HullBox b;
    b.centre = box.vec3("centre", b.centre);
    b.size = box.vec3("size", b.size);
    // The test is negated as a whole so that a size that is not a number fails too: comparisons
    // with NaN are false.
    if (!(b.size.x > 0.f && b.size.y > 0.f && b.size.z > 0.f)) box.fail("size", "must be above 0");
    t.colliders.push_back(b);
  });
}

// Gives nullopt when the key is absent. Once the object is there its three numbers are read
// without fallbacks, since a curve has no defaults here to merge with.
std::optional<game::FrictionShape> readFriction(const JsonReader& wheels, const char* key) {
  const auto f = wheels.object(key);
  if (!f) return std::nullopt;
  game::FrictionShape shape;
  shape.extremumSlip = f->number("extremumSlip");
  shape.asymptoteSlip = f->number("asymptoteSlip");
  shape.asymptoteValue = f->number("asymptoteValue");
  if (!(shape.extremumSlip > 0.f)) f->fail("extremumSlip", "must be above 0");
  // The two slips must be strictly apart and in order: 0.4 then 0.8 passes, 0.4 then 0.4 fails.
  if (!(shape.asymptoteSlip > shape.extremumSlip))
    f->fail("asymptoteSlip", "must be above extremumSlip");
  // This child is not opened through readPart, so it has to run its own check for unknown fields.
  f->finish();
  return shape;
}

void readWheels(const JsonReader& f, CraftTuning& t) {
  t.wheel.Radius = f.number("Radius", t.wheel.Radius);
  t.wheel.Weight = f.number("Weight", t.wheel.Weight);
  t.wheel.Distance = f.number("Distance", t.wheel.Distance);
  // Unlike the numbers around it, an absent curve does not keep an earlier value: the field is set
  // to nullopt.
  t.wheel.forwardFriction = readFriction(f, "forwardFriction");
  t.wheel.sidewaysFriction = readFriction(f, "sidewaysFriction");
  t.wheelBase = f.number("wheelBase", t.wheelBase);
  t.mountHeight = f.number("mountHeight", t.mountHeight);
}

void readSetting(const JsonReader& f, game::BikeSetting& s) {
  s.maxWheelie = f.number("maxWheelie", s.maxWheelie);
  s.speedWheelie = f.number("speedWheelie", s.speedWheelie);
  s.slipBrake = f.number("slipBrake", s.slipBrake);
  s.springs = f.number("springs", s.springs);
  s.dampers = f.number("dampers", s.dampers);
  s.bikePower = f.number("bikePower", s.bikePower);
  s.shiftPower = f.number("shiftPower", s.shiftPower);
  s.brakePower = f.number("brakePower", s.brakePower);
  s.shiftCentre = f.vec3("shiftCentre", s.shiftCentre);
  s.maxSteerAngle = f.number("maxSteerAngle", s.maxSteerAngle);
  s.maxTurn = f.number("maxTurn", s.maxTurn);
  s.shiftDownRPM = f.number("shiftDownRPM", s.shiftDownRPM);
  s.shiftUpRPM = f.number("shiftUpRPM", s.shiftUpRPM);
  s.idleRPM = f.number("idleRPM", s.idleRPM);
  s.stiffness = f.number("stiffness", s.stiffness);
  s.automaticGear = f.flag("automaticGear", s.automaticGear);
  s.gears = f.numbers("gears", s.gears);
  s.LimitBackwardSpeed = f.number("LimitBackwardSpeed", s.LimitBackwardSpeed);
  s.LimitForwardSpeed = f.number("LimitForwardSpeed", s.LimitForwardSpeed);
  s.airPush = f.number("airPush", s.airPush);
  if (s.airPush < 0.f) f.fail("airPush", "must be 0 or more");
  s.rpmFollow = f.number("rpmFollow", s.rpmFollow);
  // The range is open at 0 and closed at 1, so 1 is accepted and 0 is refused.
  if (!(s.rpmFollow > 0.f && s.rpmFollow <= 1.f)) f.fail("rpmFollow", "must be above 0, at most 1");
  s.rampAirPush = f.number("rampAirPush", s.rampAirPush);
  if (s.rampAirPush < 0.f) f.fail("rampAirPush", "must be 0 or more");
  s.airLevel = f.number("airLevel", s.airLevel);
  if (s.airLevel < 0.f) f.fail("airLevel", "must be 0 or more");
  // Entry 0 is reverse and the forward gears follow. The size test comes first, so an empty list
  // fails without gears[0] being read. For example {-3, 3} passes, while {3, 2} fails on its first
  // ratio.
  if (s.gears.size() < 2 || s.gears[0] >= 0.f)
    f.fail("gears", "needs a negative reverse ratio and at least one forward gear");
  // A file that sets just one of the two is compared against the other's default.
  if (s.shiftUpRPM <= s.idleRPM) f.fail("shiftUpRPM", "must be above idleRPM");
}

void readChaseCamera(const JsonReader& f, ChaseCameraTuning& c) {
  c.height = f.number("height", c.height);
  c.Angle = f.number("Angle", c.Angle);
  c.smooth = f.number("smooth", c.smooth);
  c.lensOffset = f.vec3("lensOffset", c.lensOffset);
}

// Reads one optional child object and checks it for unknown fields.
template <class Read>
void readPart(const JsonReader& top, const char* key, Read read) {
  // An absent object leaves the defaults untouched. The finish call must come after read, once the
  // known fields have been asked for.
  if (const auto part = top.object(key)) {
    read(*part);
    part->finish();
  }
}

CraftTuning readTuning(const nlohmann::json& json, const std::string& file) {
  CraftTuning t;
  const JsonReader top(json, file);
  readPart(top, "body", [&](const JsonReader& f) { readBody(f, t); });
  readPart(top, "wheels", [&](const JsonReader& f) { readWheels(f, t); });
  readPart(top, "bikeSetting", [&](const JsonReader& f) { readSetting(f, t.setting); });
  readPart(top, "chaseCamera", [&](const JsonReader& f) { readChaseCamera(f, t.chaseCamera); });
  t.controlMode = top.text("controlMode", t.controlMode);
  if (t.controlMode != "simple" && t.controlMode != "touch")
    top.fail("controlMode", "expected \"simple\" or \"touch\"");
  top.array("surfaces", [&](const JsonReader& f) {
    CraftSurface s;
    s.tag = f.text("tag", s.tag);
    s.grounded = f.flag("grounded", s.grounded);
    s.brakeColor = f.vec4("brakeColor", s.brakeColor);
    t.surfaces.push_back(s);
  });
  top.finish();
  return t;
}

}  // namespace

CraftTuning parseCraftTuning(const nlohmann::json& json, const std::string& file) {
  return readAs<CraftTuningError>([&] { return readTuning(json, file); });
}

CraftTuning loadCraftTuning(const std::filesystem::path& path) {
  const std::string label = path.string();
  // The file is read inside the lambda, so a failure there is reported as the same error type as a
  // bad field.
  return readAs<CraftTuningError>([&] { return readTuning(readJsonFile(path, label), label); });
}

CraftTuning loadCraftTuning() {
  // The scene warm-up reads it on a thread of its own while the window opens.
  static std::mutex guard;
  // Holds one result, for the last path asked for; a different data folder replaces it.
  static std::optional<std::pair<std::filesystem::path, CraftTuning>> last;
  const std::filesystem::path path = dataDir() / "data" / "craft.json";
  const std::lock_guard<std::mutex> lock(guard);
  // The lock is held through the read, so a second caller waits and then finds the result. The
  // file is loaded before emplace touches the cache, so a load that throws leaves the previous
  // entry as it was.
  if (!last || last->first != path) last.emplace(path, loadCraftTuning(path));
  // The caller gets a copy, made before the lock is released, and may change it freely.
  return last->second;
}

}  // namespace content
