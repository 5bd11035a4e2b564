/*
 * Turns the race's JSON into a RaceTuning, checking each value as it is read. parseRaceTuning
 * reads the top speeds and then the reward, and raceTuning keeps the result for the data folder's
 * own file. The code goes on to use a section right after its missing check, so it relies on
 * fail() throwing.
 */
#include "content/prefabs/race_tuning.h"

#include "content/files/data_dir.h"
#include "content/files/json_reader.h"
#include "game/state/vocabulary.h"

namespace content {
namespace {

// The table follows the order of difficulty::kAll, not the file's. A range from 20 below 20 would
// hold no speed, so it is refused.
void readTopSpeeds(const JsonReader& speeds, game::TopSpeedTable& table) {
  for (std::string_view difficulty : game::difficulty::kAll) {
    const std::string key(difficulty);
    const auto range = speeds.object(key);
    if (!range) speeds.fail(key, "missing");
    const game::TopSpeedRange r{key, range->integer("from"), range->integer("below")};
    if (r.min < 0) range->fail("from", "must not be negative");
    if (r.max <= r.min) range->fail("below", "must be above \"from\"");
    range->finish();
    table.push_back(r);
  }
}

void readReward(const JsonReader& reward, RaceTuning& t) {
  t.cashPerLap = reward.integer("cashPerLap");
  if (t.cashPerLap < 0) reward.fail("cashPerLap", "must not be negative");
  if (!reward.has("placeBonus")) reward.fail("placeBonus", "missing");
  for (float bonus : reward.numbers("placeBonus", {})) {
    // The bounds come first because converting a float too large for an int is undefined; 1e9
    // still fits. Then 250.5 becomes 250, differs from itself and fails.
    if (bonus < 0.f || bonus > 1e9f || bonus != float(int(bonus)))
      reward.fail("placeBonus", "expected whole numbers, none negative");
    t.placeBonus.push_back(int(bonus));
  }
}

}  // namespace

RaceTuning parseRaceTuning(const nlohmann::json& json, const std::string& file) {
  RaceTuning t;
  const JsonReader root(json, file);
  const auto speeds = root.object("opponentTopSpeeds");
  if (!speeds) root.fail("opponentTopSpeeds", "missing");
  readTopSpeeds(*speeds, t.opponentTopSpeeds);
  speeds->finish();
  const auto reward = root.object("reward");
  if (!reward) root.fail("reward", "missing");
  readReward(*reward, t);
  reward->finish();
  root.finish();
  return t;
}

const RaceTuning& raceTuning() {
  // If reading throws, the static stays unset and the next call tries again.
  static const RaceTuning tuning = [] {
    const std::filesystem::path path = dataDir() / "data" / "race.json";
    return parseRaceTuning(readJsonFile(path, path.string()), path.string());
  }();
  return tuning;
}

}  // namespace content
