// The menu audio: the first-run volumes, the music kept at the stored volume, the two
// clicks at the stored sound volume, and silence in a scene without it.
#include "engine/core/game_object.h"
#include "game/frontend/menu_clicks.h"
#include "game/state/vocabulary.h"
#include "tests/game/frontend/menu_fixture.h"

namespace menu_test {
namespace {

namespace keys = game::keys;

using MenuAudio = MenuFixture;

TEST_F(MenuAudio, FirstStartSetsBothVolumesOnceAndTheBarsShowThemNextTime) {
  openMenu();
  EXPECT_FLOAT_EQ(game::get(*store, keys::GameMusic), 0.2f);
  EXPECT_FLOAT_EQ(game::get(*store, keys::GameSounds), 0.2f);
  EXPECT_EQ(game::get(*store, keys::once), game::kFirstRunDone);
  // The bars were read before the first-run set-up; the next start of the menu shows it.
  EXPECT_EQ(shownPattern(menu->soundBars), "0000000000");
  openMenu();
  EXPECT_EQ(shownPattern(menu->soundBars), "1100000000");
  EXPECT_EQ(shownPattern(menu->musicBars), "1100000000");
  // Later starts leave the volumes alone, even at 0.
  game::set(*store, keys::GameMusic, 0.f);
  game::set(*store, keys::GameSounds, 0.f);
  openMenu();
  EXPECT_FLOAT_EQ(game::get(*store, keys::GameMusic), 0.f);
  EXPECT_FLOAT_EQ(game::get(*store, keys::GameSounds), 0.f);
}

TEST_F(MenuAudio, MusicFollowsTheStoredVolumeWithinAStep) {
  openMenu();
  EXPECT_EQ(music->myAudio.get(), musicSource);
  for (float stored : {0.7f, 0.f, 1.f}) {
    game::set(*store, keys::GameMusic, stored);
    frames(2);
    EXPECT_FLOAT_EQ(musicSource->volume(), stored);
  }
  // A damaged value reads as the default, silence, never as more than full.
  for (float damaged : {3.f, -0.5f}) {
    game::set(*store, keys::GameMusic, damaged);
    frames(2);
    EXPECT_FLOAT_EQ(musicSource->volume(), 0.f) << damaged;
  }
}

TEST_F(MenuAudio, ClicksPlayAtTheStoredSoundVolume) {
  openMenu();
  clicks();
  struct Row {
    float stored;
    const char* step;
    const char* clip;
    float gain;
  };
  const Row rows[] = {
      {0.5f, "buttonClickYes", "yes", 0.5f},
      {0.5f, "buttonClickNo", "no", 0.5f},
      {0.f, "buttonClickYes", "yes", 0.f},  // played, at volume 0
      {9.f, "buttonClickYes", "yes", 0.f},  // out of range: the default
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.step) + " at " + std::to_string(row.stored));
    game::set(*store, keys::GameSounds, row.stored);
    ASSERT_TRUE(music->callStep(row.step));
    frames(1);
    EXPECT_FLOAT_EQ(lastClickGain(), row.gain);
    EXPECT_EQ(clicks(), std::vector<std::string>{row.clip});
  }
}

TEST_F(MenuAudio, AScenesClicksStopWithItsMenuAudio) {
  openMenu();
  game::menuClickYes();
  EXPECT_EQ(clicks(), std::vector<std::string>{"yes"});
  // Another scene without menu audio: the old component is gone, nothing plays.
  builders["store"] = [](engine::Scene& s) { s.createObject("empty"); };
  engine.loadScene("store");
  frames(1);
  EXPECT_FALSE(game::GameMusicSetter::instance);
  game::menuClickYes();
  game::menuClickNo();
  EXPECT_TRUE(clicks().empty());
  // A menu scene without one: its buttons work, silently.
  parts.audio = false;
  openMenu();
  menu->soundDlgOpen();
  menu->soundInc();
  EXPECT_TRUE(menu->soundPanel->activeSelf());
  EXPECT_TRUE(clicks().empty());
}

}  // namespace
}  // namespace menu_test
