// The start list and the standings: one table of the race's riders with place, flag, name
// and best time, following the race order while on view. After a championship's fifth
// race it names the champion; after a knock-out race it marks the last rider out. Its
// button starts the countdown before the race and leads to the complete or fail panel
// after it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "engine/ui/ui_image.h"
#include "game/tracking/rider_flags.h"

namespace engine {
class GameObject;
class SaveStore;
class UiText;
}  // namespace engine

namespace game {

class GameController;
class PosCalculator;

class bikersStandings : public engine::ComponentOf<bikersStandings> {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;
  using TextRef = engine::Weak<engine::UiText>;
  using ImageRef = engine::Weak<engine::UiImage>;

  static constexpr int kSlots = 12;  // eleven opponents and the player
  static constexpr float kRefreshInterval = 0.5f;
  // The text key of the champion's banner, the champion's name in place of "{1}".
  static constexpr std::string_view kChampionBanner = "race.champion_banner";
  static constexpr int kChampionLaps = 4;   // a champion has completed more laps than this
  static constexpr int kLastChampRace = 4;  // "champTrackNo" during the fifth race
  static constexpr engine::Vec4 kKnockedOutRow{1.f, 0.f, 0.f, 1.f};
  // With the colour-blind-safe markers: the Okabe-Ito palette's vermillion, dark enough to
  // stand apart from the rows by lightness too (the row also reads "KnockOut").
  static constexpr engine::Vec4 kKnockedOutRowSafe{0.84f, 0.37f, 0.f, 1.f};

  ObjectRef posCalc;
  ObjectRef startBtn;
  std::vector<ObjectRef> totalRacers;  // the rows, top first; each carries its background
  std::vector<TextRef> nameText;
  std::vector<TextRef> bestTimeText;
  std::vector<ImageRef> flagImg;
  std::array<engine::Sprite, kFlagCount> flags;
  std::string timerFormat;
  std::vector<float> TotalTime;
  std::vector<int> finish_L_Counter;
  std::vector<std::string> racersTotalTime;
  ObjectRef winnerText;  // its first child holds the banner text
  int tempk = 0;
  int playerSkip = 0;
  bool helpPos = false;

  // How long the start button waits for the table to fill: longer for a bigger field.
  static float startBtnDelay(int opponents);

  // ---- public steps ----
  void startBtnFtn();
  void startUpSettings();
  void showStartBtn();
  void TotalChampTime();
  // "{0:D2}:{1:D2}" of a time in seconds, kept in timerFormat.
  std::string showTime(float seconds);

  const engine::StepTable& steps() const override;
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void onEnabled() override;

 private:
  // ---- the rows ----
  void fillRows(engine::SaveStore& store, bool knockOut);
  void fillRow(engine::SaveStore& store, int row, const engine::GameObject& rider, bool knockOut);
  void hideRow(int row);
  void setRowName(int row, std::string_view name);
  void colourRow(int row, bool knockedOut);
  bool colourBlindSafe() const;
  void markLastRider(engine::SaveStore& store, int row, const engine::GameObject& rider);
  void setFlag(int row, std::string_view rider);

  // ---- after the race ----
  void freezePositions();
  void closeFinishedRace(GameController& race, const engine::SaveStore& store);
  void showChampion(const engine::SaveStore& store, bool found);

  // ---- shared pieces ----
  void clearPlayersOldMark(engine::SaveStore& store);
  bool raceComplete() const;
  std::vector<const engine::GameObject*> riders() const;
  PosCalculator* positions() const;
  engine::SaveStore* store() const;

  std::vector<engine::Vec4> rowColours_;  // each row's own background, before any red
};

}  // namespace game
