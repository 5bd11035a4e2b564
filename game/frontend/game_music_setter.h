// The menu audio: one per menu or garage scene with music. It sets the first-run volumes,
// keeps its own object's music at the stored music volume, and plays the two clicks that
// the other front-end and garage steps ask for (through menu_clicks.h).
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class GameMusicSetter : public engine::ComponentOf<GameMusicSetter> {
 public:
  // The latest one started; empty once its scene is gone.
  static inline engine::Weak<GameMusicSetter> instance;

  engine::Weak<engine::AudioSource> myAudio;     // the music, taken from its own object on start
  engine::Weak<engine::AudioSource> audioSound;  // plays the clicks
  engine::ClipRef buttonClick1;                  // confirm
  engine::ClipRef buttonClick2;                  // refuse

  // ---- public steps ----
  void buttonClickYes();
  void buttonClickNo();

  const engine::StepTable& steps() const override;
  // Starts after the menus, so on a first run the volume bars show what was stored before
  // this first-run set-up (empty bars until the menu's next start).
  int executionOrder() const override { return 10; }

 protected:
  void onStart() override;
  void fixedStep() override;

 private:
  void playClick(const engine::ClipRef& clip);
};

}  // namespace game
