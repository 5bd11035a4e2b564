// The main menu's own buttons: the sound, steering, help and more-games panels, the
// sliding settings bar, the two volume bars, the mode buttons (which open the track
// screen or the ask panel through the panel switcher), quit, the store pages, the two
// series resets the ask panel calls through `instance`, and the back key.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "game/frontend/menu_volume.h"
#include "game/state/keys.h"

namespace engine {
class Animation;
class GameObject;
class UiText;
}  // namespace engine

namespace game {

class MainMenu : public engine::ComponentOf<MainMenu> {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;
  using Segments = std::array<ObjectRef, kVolumeSegments>;  // lowest first

  static inline engine::Weak<MainMenu> instance;

  ObjectRef quitPanel;
  ObjectRef controlPanel;  // steering mode
  ObjectRef profilePanel;  // help
  ObjectRef soundPanel;    // volumes
  ObjectRef tiltGlow;
  ObjectRef buttonsGlow;
  ObjectRef morePanel;
  engine::Weak<engine::Animation> settingShow;  // "settingAppearAnim", "settingHideAnim"
  Segments soundBars;
  Segments musicBars;
  engine::Weak<engine::UiText> ageText;
  // The store pages of RateUsBtn (the game's own) and tryIt (the maker's), from the
  // settings; only web addresses open.
  std::string storePageUrl;
  std::string moreGamesUrl;

  // ---- public steps ----
  void soundDlgOpen();
  void soundDlgClose();
  void controlDlgOpen();
  void controlDlgClose();
  void helpOpen();
  void helpClose();
  void moreDlgShow();
  void moreDlgClose();
  void driveAssistOpen();
  void driveAssistClose();
  void settingOpenClose();
  void tiltSel();
  void ButtonsSel();
  void soundInc();
  void soundDec();
  void musicInc();
  void musicDec();
  void testRide();
  void quickRace();
  void timeTrial();
  void championShip();
  void knockOut();
  void quitNo();
  void quitYes();
  void RateUsBtn();
  void tryIt();
  void resetKnockout();
  void resetChampionShip();
  void share();
  void showNative();
  void hideNative();

  const engine::StepTable& steps() const override;

 protected:
  void onStart() override;
  void frameStep() override;

 private:
  // One volume bar: its value, its segments, its key, and whether the last press of
  // minus at 0 refuses aloud (music does, sounds stay silent).
  struct Bar {
    int& value;
    const Segments& segments;
    const FloatKey& key;
    bool refuseAtZero;
  };
  Bar soundBar();
  Bar musicBar();
  void volumeUp(const Bar& bar);
  void volumeDown(const Bar& bar);
  void storeVolume(const Bar& bar);
  void readVolume(const Bar& bar);
  void drawBar(const Bar& bar);
  void readSteeringMode();
  void chooseMode(std::string_view mode);
  void chooseSingleRace(std::string_view mode);
  void openTrackScreen();
  void openAskPanel();
  void readBackKey();
  void showAndClick(const ObjectRef& panel, bool shown);

  bool isSettingShow = false;
  int soundVal = 0;  // lit segments, 0..10
  int musicVal = 0;
};

}  // namespace game
