// The scene's audio: every frame it moves the live sources on by the real frame time
// (audio never slows with the time scale; pause silences it through the master volume)
// and hands their voices to the process-wide AudioOutput, when one is provided.
#pragma once

#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/scene_system.h"

namespace engine {

class AudioOutput;
class AudioSource;
class Scene;

class AudioSystem : public SceneSystem {
 public:
  explicit AudioSystem(Scene& scene) : scene_(&scene) {}
  // The scene's voices end with it.
  ~AudioSystem() override;

  // After the UI's events, so a click's sound goes out in the frame of the click.
  int order() const override { return 100; }
  void frameStep(float dt, float unscaledDt) override;

  void add(AudioSource& source);
  void remove(AudioSource& source);

 private:
  AudioOutput* output() const;

  Scene* scene_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioVoice> voices_;  // reused every frame
};

}  // namespace engine
