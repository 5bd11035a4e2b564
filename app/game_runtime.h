// Everything a running game needs, whatever drives it: the engine with the game's
// scenes, the saved game, input and the host bridge, wired together once.
#pragma once

#include <memory>
#include <string>

#include "app/options.h"
#include "app/settings_file.h"
#include "engine/audio/audio_output.h"
#include "engine/core/display_settings.h"
#include "engine/core/engine.h"
#include "engine/host/host.h"
#include "engine/host/recording_host.h"
#include "engine/host/url_opener.h"
#include "engine/input/input.h"
#include "engine/store/save_store.h"
#include "engine/ui/screen.h"

namespace game {
class Autopilot;
class SecondAutopilot;
}  // namespace game

namespace app {

class GameRuntime {
 public:
  explicit GameRuntime(const Options& options);
  ~GameRuntime();

  engine::Engine& engine() { return engine_; }
  // Opens the saved game, stores the tester's race set-up (--mode, --laps) and hands it
  // to the engine; until then nothing touches it.
  void openSavedGame();
  engine::SaveStore* store() { return store_.get(); }
  engine::Input& input() { return input_; }
  engine::Host& host() { return *host_; }
  // Silent until a window runner gives it a sound backend.
  engine::AudioOutput& audio() { return audio_; }
  // The window's size as the UI lays itself out; the reference size when headless.
  engine::Screen& screen() { return screen_; }
  // The host's record of calls when it keeps one (automation runs), else null.
  engine::RecordingHost* recordingHost() { return recordingHost_; }
  // Opens store pages: the browser with a window; headless runs only note the address.
  engine::UrlOpener& urlOpener() { return *urlOpener_; }

  // An error in the log (a data file that will not load, say): the game cannot go on as
  // asked, and the runners end with status 1. The error's line is already on stderr.
  bool failed() { return engine_.log().errorCount() > 0; }
  // Exit status of a run that got this far: 1 after an error, else 0.
  int exitStatus() { return failed() ? 1 : 0; }

  // The settings file's values as read at the start and changed since; the window and
  // display the run starts with (the command line over the file).
  Settings& settings() { return settings_; }
  engine::DisplaySettings& display() { return display_; }
  int windowWidth() const { return options_.sizeGiven ? options_.width : settings_.width; }
  int windowHeight() const { return options_.sizeGiven ? options_.height : settings_.height; }
  // Writes the settings file back (the window runner on exit; a change in the game
  // writes it at the end of its frame).
  bool writeSettings();
  // The folder the settings file is in (empty without a home folder).
  std::filesystem::path configDir() const { return settingsFile_.parent_path(); }
  // The saved game's folder: screenshots fall back to it.
  std::filesystem::path dataDir() const;

  // The scene to start in: the one asked for, else the first registered.
  std::string startScene() const;
  // Lists the registered scenes, quoted, comma-separated.
  std::string knownScenes() const;

 private:
  void loadTheSettings();
  void applySettingsChanges();

  Options options_;
  Settings settings_;
  std::filesystem::path settingsFile_;
  engine::DisplaySettings display_;
  unsigned displaySeen_ = 0, bindingsSeen_ = 0;
  engine::AudioOutput audio_;
  engine::Screen screen_;
  engine::Engine engine_;
  std::unique_ptr<engine::SaveStore> store_;
  engine::Input input_;
  std::unique_ptr<engine::Host> host_;
  engine::RecordingHost* recordingHost_ = nullptr;
  std::unique_ptr<engine::UrlOpener> urlOpener_;
  std::unique_ptr<game::Autopilot> autopilot_;
  std::unique_ptr<game::SecondAutopilot> secondAutopilot_;  // the classic rides' rider
};

}  // namespace app
