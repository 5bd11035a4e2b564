#include "content/scenes/menu_audio.h"

#include <atomic>
#include <future>
#include <mutex>

#include "content/prefabs/craft_assets.h"
#include "content/procedural/menu_music.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/frontend/game_music_setter.h"

namespace content {
namespace {

// 32 s of music (nine tenths of the menu's build): made once per process, on a thread
// started by the splash, and shared by every scene that plays it.
std::atomic<bool> musicStarted{false};

std::shared_future<engine::ClipRef>& music() {
  static std::once_flag once;
  static std::shared_future<engine::ClipRef> made;
  std::call_once(once, [] {
    musicStarted = true;
    made =
        std::async(std::launch::async, [] { return soundClip(menuMusic(), "MenuMusic"); }).share();
  });
  return made;
}

const engine::ClipRef& menuMusicClip() {
  return music().get();
}

}  // namespace

void startMenuMusic() {
  music();
}

void finishMenuMusic() {
  if (musicStarted) music().wait();
}

game::GameMusicSetter& buildMenuAudio(engine::Scene& scene) {
  engine::GameObject& root = scene.createObject("MenuAudio");
  auto& music = root.addComponent<engine::AudioSource>();
  music.setClip(menuMusicClip());
  music.loop = true;
  auto& clicks = scene.createObject("Clicks", &root).addComponent<engine::AudioSource>();
  clicks.playWhenEnabled = false;
  auto& setter = root.addComponent<game::GameMusicSetter>();
  setter.audioSound = &clicks;
  setter.buttonClick1 = effectClip(Effect::ClickConfirm);
  setter.buttonClick2 = effectClip(Effect::ClickRefuse);
  return setter;
}

}  // namespace content
