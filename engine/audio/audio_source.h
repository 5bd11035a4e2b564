// A sound source on a scene object: one clip with volume, pitch and loop, played,
// paused and stopped by the game, plus overlapping one-shots (clicks, crashes). Playback
// runs on real time, pitch × seconds per second; a clip that does not loop stops at its
// end. The scene's AudioSystem moves the sources and hands their voices to the output.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public ComponentOf<AudioSource> {
 public:
  AudioSource() = default;
  // A copy takes the settings, not what is sounding.
  AudioSource(const AudioSource& other);

  bool loop = false;
  bool playWhenEnabled = true;  // plays whenever the source comes on, if it has a clip
  bool mute = false;            // keeps playing, at gain 0

  const ClipRef& clip() const { return clip_; }
  // Another clip stops the source, as the old clip's playback means nothing for the new.
  void setClip(ClipRef clip);
  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void setPitch(float pitch);  // not below 0; 0 holds the place

  // From the start, also when already playing. Nothing happens without a clip or while
  // the source is off (disabled, or its object hidden).
  void play();
  // Ends the clip and every one-shot.
  void stop();
  // Holds the clip and the one-shots where they are; resume goes on from there.
  void pause();
  void resume();
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  // Plays `clip` over whatever sounds, at volume × `volumeScale`, to its end.
  void playOneShot(ClipRef clip, float volumeScale = 1.f);
  int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

  // Seconds into the clip; setting it jumps there while the clip sounds.
  double time() const { return main_.position; }
  void setTime(double seconds);

  const StepTable& steps() const override;

  // For the AudioSystem: moves playback on by `dt` real seconds, then lists the voices.
  void advance(float dt);
  void appendVoices(std::vector<AudioVoice>& out, float masterVolume) const;

 protected:
  void onEnabled() override;
  void onDisabled() override;

 private:
  struct Voice {
    std::uint64_t id = 0;
    std::uint64_t generation = 0;
    ClipRef clip;
    float scale = 1.f;
    double position = 0.0;
    bool fresh = false;  // started this frame: it has not sounded yet
  };
  // False once a voice that does not loop has run past its end.
  bool advanceVoice(Voice& voice, double seconds, bool loops) const;
  AudioVoice describe(const Voice& voice, float masterVolume) const;
  bool canPlay() const;

  ClipRef clip_;
  float volume_ = 1.f;
  float pitch_ = 1.f;
  bool playing_ = false;  // the clip runs (or is held, while paused_)
  bool paused_ = false;
  Voice main_;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
