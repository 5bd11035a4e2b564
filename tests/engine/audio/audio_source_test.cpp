// Audio sources as the game drives them, heard through the recording backend: once and
// looping clips, pitch, one-shots, the master volume, pause and the end of a scene.
#include <gtest/gtest.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "tones.h"

namespace {

using engine::AudioEvent;

// Plays one source through a real engine and compares what the source says of itself with what the
// backend heard. SetUp builds a scene holding a single silent speaker. Each test then calls the
// source, lets engine time pass with frame or advance, and reads the recording, where the voice
// list shows what sounds now and the event list what has happened so far. The members depend on
// their order: they are destroyed in reverse, so the engine goes first, then the output, then the
// recording whose address the output was given.
struct AudioSourceTest : ::testing::Test {
  // The output outlives the engine: the last scene silences it on the way out.
  engine::RecordingAudioBackend recording;
  engine::AudioOutput output{&recording};
  engine::Engine engine;
  engine::ClipRef beep = test::tone("beep", 440, 0.5);
  engine::ClipRef click = test::tone("click", 1000, 0.1);
  // Set while the "race" scene is built and owned by that scene, so it must not be used once
  // another scene is loaded.
  engine::AudioSource* source = nullptr;

  void SetUp() override {
    engine.services().provide<engine::AudioOutput>(&output);
    engine.scenes().add("race", [this](engine::Scene& s) {
      source = &s.createObject("speaker").addComponent<engine::AudioSource>();
      // Off, so that nothing has started before a test calls play and the start counts begin at
      // zero.
      source->playWhenEnabled = false;
      source->setClip(beep);
    });
    engine.scenes().add("quiet", [](engine::Scene&) {});
    engine.loadSceneNow("race");
  }
  // Counts over the event history since the last clear, so voices that have already ended still
  // count.
  int count(AudioEvent::Kind kind, const std::string& clip) const {
    int n = 0;
    for (const auto& e : recording.events()) n += e.kind == kind && e.voice.clip == clip;
    return n;
  }
};

TEST_F(AudioSourceTest, OnceClipStopsAtItsEndSoonerAtHigherPitch) {
  for (float pitch : {1.f, 2.f, 0.5f}) {
    SCOPED_TRACE(pitch);
    // Without this the second round would also count the first round's start and stop.
    recording.clear();
    source->setPitch(pitch);
    source->play();
    const float heard = 0.5f / pitch;  // a 0.5 s clip, pitch seconds per second
    // Stops short of the end, then passes it: at pitch 2 the clip lasts 0.25 s, checked at 0.2 s
    // and again at 0.275 s.
    engine.advance(heard * 0.8f);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_NE(recording.find("beep"), nullptr);
    EXPECT_FLOAT_EQ(recording.find("beep")->pitch, pitch);
    engine.advance(heard * 0.3f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(recording.find("beep"), nullptr);
    EXPECT_EQ(count(AudioEvent::Kind::Start, "beep"), 1);
    EXPECT_EQ(count(AudioEvent::Kind::Stop, "beep"), 1);
  }
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndWraps) {
  source->loop = true;
  source->play();
  // Four laps of 0.5 s and a bit more; a single start and no stop show that a lap does not restart
  // the voice.
  engine.advance(2.1f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_LT(source->time(), 0.5);
  EXPECT_EQ(recording.starts("beep"), 1);
  EXPECT_EQ(count(AudioEvent::Kind::Stop, "beep"), 0);
  ASSERT_NE(recording.find("beep"), nullptr);
  EXPECT_TRUE(recording.find("beep")->loop);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAtTheirVolumeAndEnd) {
  source->setVolume(0.5f);
  source->playOneShot(click, 0.4f);
  source->playOneShot(click, 1.f);
  engine.frame(1.f / 60);
  EXPECT_FALSE(source->isPlaying());  // one-shots leave the source's own clip alone
  ASSERT_EQ(recording.voices().size(), 2u);
  EXPECT_TRUE(recording.voices()[0].oneShot);
  // Source volume times the shot's own: 0.5 × 0.4 = 0.2, and 0.5 × 1 = 0.5 for the second.
  EXPECT_FLOAT_EQ(recording.voices()[0].gain, 0.2f);
  EXPECT_FLOAT_EQ(recording.voices()[1].gain, 0.5f);
  EXPECT_EQ(recording.voices()[0].owner, "speaker");

  // Longer than the 0.1 s click, so both shots have run out.
  engine.advance(0.15f);
  EXPECT_EQ(source->oneShotCount(), 0);
  EXPECT_EQ(count(AudioEvent::Kind::Stop, "click"), 2);

  source->playOneShot(click, 0.f);  // a click at sound volume 0 still plays, silently
  engine.frame(1.f / 60);
  // Two starts from before plus the silent one.
  EXPECT_EQ(recording.starts("click"), 3);
  EXPECT_FLOAT_EQ(recording.find("click")->gain, 0.f);
}

TEST_F(AudioSourceTest, MasterVolumeScalesGainAndPauseKeepsTheSourcesState) {
  recording.startMixing(8000);
  source->loop = true;
  source->setVolume(0.8f);
  source->play();
  engine.advance(0.2f);
  EXPECT_FLOAT_EQ(recording.find("beep")->gain, 0.8f);
  EXPECT_NEAR(recording.peak(), 0.4f, 0.01f);  // 0.5 amplitude × 0.8

  output.setMasterVolume(0.5f);
  engine.frame(1.f / 60);
  EXPECT_FLOAT_EQ(recording.find("beep")->gain, 0.4f);

  // The game's pause: time stands still and the master volume goes to 0.
  engine.time().setTimeScale(0.f);
  output.setMasterVolume(0.f);
  // Begins a new peak; the 0.4 measured earlier would otherwise still stand.
  recording.startMixing(8000);
  engine.advance(1.f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(recording.find("beep")->gain, 0.f);
  EXPECT_EQ(recording.peak(), 0.f);

  engine.time().setTimeScale(1.f);
  output.setMasterVolume(1.f);
  engine.frame(1.f / 60);
  EXPECT_FLOAT_EQ(recording.find("beep")->gain, 0.8f);
  // Still the first start: the voice was kept at gain 0 through the pause, not stopped and played
  // again.
  EXPECT_EQ(recording.starts("beep"), 1);

  // Volumes are held to their range: 7 becomes 1, and -1 becomes 0.
  output.setMasterVolume(7.f);
  EXPECT_EQ(output.masterVolume(), 1.f);
  source->setVolume(-1.f);
  EXPECT_EQ(source->volume(), 0.f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndAnotherClipStops) {
  source->play();
  engine.advance(0.2f);
  source->pause();
  const double held = source->time();
  // Twice the clip's length, so a place that still moved would show.
  engine.advance(1.f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), held);
  EXPECT_EQ(count(AudioEvent::Kind::Pause, "beep"), 1);
  source->resume();
  engine.advance(0.1f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GT(source->time(), held);
  EXPECT_EQ(count(AudioEvent::Kind::Resume, "beep"), 1);

  source->setClip(beep);  // the same clip changes nothing
  EXPECT_TRUE(source->isPlaying());
  source->setClip(click);
  EXPECT_FALSE(source->isPlaying());
  // The source reports the stop at once; the recording is read after a frame has run.
  engine.frame(1.f / 60);
  EXPECT_EQ(count(AudioEvent::Kind::Stop, "beep"), 1);
}

TEST_F(AudioSourceTest, HiddenSourceStopsRefusesToPlayAndPlaysWhenShown) {
  source->loop = true;
  source->play();
  engine.frame(1.f / 60);
  source->gameObject().setActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->play();
  source->playOneShot(click);
  engine.frame(1.f / 60);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(recording.voices().empty());

  // The play refused while hidden is not made up for later; this flag is what starts the clip when
  // the object is shown.
  source->playWhenEnabled = true;
  source->gameObject().setActive(true);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayStepsByNameAndSceneLoadSilencesEverything) {
  source->loop = true;
  EXPECT_TRUE(source->callStep("play"));
  source->playOneShot(click);
  engine.frame(1.f / 60);
  EXPECT_EQ(recording.voices().size(), 2u);
  // No frame runs before the checks, so the load itself must end both voices, and the looping one
  // would never end by itself.
  engine.loadSceneNow("quiet");  // a scene without any audio at all
  EXPECT_TRUE(recording.voices().empty());
  EXPECT_EQ(count(AudioEvent::Kind::Stop, "beep"), 1);
}

}  // namespace
