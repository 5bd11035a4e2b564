/*
 * Links the stored volumes to the menu's sound. Start finds the music source and seeds the volumes
 * on a first run; after that the fixed step and the clicks read the store each time, so no volume
 * is cached here.
 */
#include "game/frontend/game_music_setter.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/services.h"
#include "engine/store/save_store.h"
#include "game/frontend/menu_volume.h"
#include "game/state/keys.h"
#include "game/state/vocabulary.h"

namespace game {
namespace {

constexpr float kFirstRunVolume = 0.2f;

}  // namespace

void GameMusicSetter::onStart() {
  // A later start replaces the earlier one, so callers reach the newest scene's setter.
  instance = this;
  myAudio = gameObject().getComponent<engine::AudioSource>();
  engine::SaveStore* store = services().get<engine::SaveStore>();
  // Once the marker is stored, later starts return here and keep the volumes the player has
  // chosen.
  if (!store || get(*store, keys::once) == kFirstRunDone) return;
  set(*store, keys::GameMusic, kFirstRunVolume);
  set(*store, keys::GameSounds, kFirstRunVolume);
  set(*store, keys::once, kFirstRunDone);
}

// Every step, so a change on the volume bars is heard at once.
void GameMusicSetter::fixedStep() {
  const engine::SaveStore* store = services().get<engine::SaveStore>();
  // Music and clicks follow separate keys, so either can be turned down alone.
  if (myAudio && store) myAudio->setVolume(storedVolume(*store, keys::GameMusic));
}

void GameMusicSetter::buttonClickYes() {
  playClick(buttonClick1);
}

void GameMusicSetter::buttonClickNo() {
  playClick(buttonClick2);
}

void GameMusicSetter::playClick(const engine::ClipRef& clip) {
  const engine::SaveStore* store = services().get<engine::SaveStore>();
  // A missing source, clip or store makes the click silent rather than an error.
  if (!audioSound || !clip || !store) return;
  audioSound->playOneShot(clip, storedVolume(*store, keys::GameSounds));
}

const engine::StepTable& GameMusicSetter::steps() const {
  static const engine::StepTable table =
      engine::StepTable::of<GameMusicSetter>()
          .add("buttonClickYes", &GameMusicSetter::buttonClickYes)
          .add("buttonClickNo", &GameMusicSetter::buttonClickNo);
  return table;
}

}  // namespace game
