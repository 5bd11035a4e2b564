// The player's craft tuning as content/data/craft.json gives it: body, wheels, the
// BikeSetting numbers, the control mode and the surface table. Absent fields keep the
// records' defaults; an unknown field is an error, so a typo never goes unnoticed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/files/data_file_error.h"
#include "engine/core/math.h"
#include "game/craft/bike_settings.h"

namespace content {

struct CraftSurface {
  std::string tag;
  bool grounded = false;
  engine::Vec4 brakeColor{1.f};
};

// Where the chase camera rides: BikeCamera's pivot height and pitch, its heading smoothing,
// and the drawing camera's place in the rig (behind and above the rig's own point, which
// the game keeps only 1 to 4 units behind the pivot).
struct ChaseCameraTuning {
  float height = 1.f;
  float Angle = 20.f;
  float smooth = 0.3f;
  engine::Vec3 lensOffset{0.f};
};

struct CraftTuning {
  // The hull's rigid body and its box collider (local to the craft root).
  float mass = 220.f;
  float drag = 0.05f;
  float angularDrag = 0.05f;
  engine::Vec3 hullSize{0.9f, 0.45f, 2.6f};
  engine::Vec3 hullCentre{0.f, 0.15f, 0.f};
  // The boxes the hull meets the world with; none means one box the hull's size. The
  // tuned craft's bow box rides higher than the rest, so a kicker's curve rising ahead of
  // the front wheel does not catch the bow and flip the craft up on its tail.
  struct HullBox {
    engine::Vec3 centre{0.f}, size{1.f};
  };
  std::vector<HullBox> colliders;
  // Wheels on the centre line, front at +wheelBase/2, back at -wheelBase/2.
  game::WheelSetting wheel;
  float wheelBase = 1.7f;
  float mountHeight = -0.05f;
  // Only the numbers and flags of it; the scene references are the prefab's.
  game::BikeSetting setting;
  std::string controlMode = "touch";  // "simple" (keyboard) or "touch" (on-screen, tilt)
  std::vector<CraftSurface> surfaces;
  ChaseCameraTuning chaseCamera;
};

class CraftTuningError : public DataFileError {
 public:
  using DataFileError::DataFileError;
};

// `file` only labels messages. Throws CraftTuningError.
CraftTuning parseCraftTuning(const nlohmann::json& json, const std::string& file);
CraftTuning loadCraftTuning(const std::filesystem::path& path);
// content/data/craft.json in the data folder, read once per process and folder: a race
// scene's builder, its riders and its chase camera all ask for it.
CraftTuning loadCraftTuning();

}  // namespace content
