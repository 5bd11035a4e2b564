#include "app/window_runner.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>

#include "app/automation_session.h"
#include "app/game_runtime.h"
#include "app/launch_trace.h"
#include "app/picture_folder.h"
#include "app/save_notice.h"
#include "content/files/game_texts.h"
#include "content/procedural/app_icon.h"
#include "content/scenes/loading_screen.h"
#include "content/scenes/scene_warmup.h"
#include "content/scenes/screen_notice.h"
#include "engine/audio/openal_backend.h"
#include "engine/automation/automation.h"
#include "engine/core/scene.h"
#include "engine/input/sdl/sdl_input.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/texture.h"
#include "engine/ui/gl/ui_overlay_hook.h"
#include "engine/ui/gl/ui_overlay_renderer.h"
#include "game/flow/scene_flow.h"

namespace app {
namespace {

constexpr float kScreenshotFrame = 1.f / 60.f;
constexpr long kDefaultScreenshotFrames = 3;
constexpr std::size_t kStemLength = 29;
constexpr int kPaintThreads =
    4;  // for the scene's pictures, while nothing else runs  // "spindrift-2027-01-02_09-33-32"

game::flow::Runner flowRunner(const Options& options) {
  return options.automation ? game::flow::Runner::kWindowScripted : game::flow::Runner::kWindow;
}

// What one pass over the window's events asked for.
struct WindowEvents {
  bool quit = false;
  bool resized = false;
};

class WindowLoop {
 public:
  WindowLoop(const Options& options, engine::GlWindow& window, GameRuntime& runtime,
             engine::AudioBackend& sound)
      : options_(options),
        window_(window),
        runtime_(runtime),
        sound_(sound),
        renderer_(window.width(), window.height()),
        ui_(uiSettings()),
        sdlInput_(runtime.input()),
        runner_(flowRunner(options)) {
    renderer_.setOverlayDrawer([this](int w, int h) {
      if (engine::Scene* scene = loadingScreen_ ? loadingScreen_ : runtime_.engine().scene())
        engine::drawUiOverlay(ui_, *scene, w, h);
      if (auto notice = saveNoticeItem(runtime_.store(), w, h)) ui_.draw({*notice}, w, h);
    });
    // Straight into the window saves a full-screen copy a frame; a tester's session takes
    // its screenshots between frames, after the swap, so it keeps the renderer's own copy.
    renderer_.setDrawIntoWindow(!options.automation);
    renderer_.setRenderScale(float(runtime.settings().renderScale) / 100.f);
    displaySeen_ = runtime.display().revision;
    SDL_GetWindowSize(window.sdlWindow(), &startWidth_, &startHeight_);
    syncSize();
    // A scene load the game asks for shows the loading screen while the scene builds.
    runtime_.engine().onFrameEnd([this](engine::Engine& e) {
      if (e.loadPending() && game::flow::loadingScreenBefore(runner_)) showLoadingScreen();
    });
    // The pictures a scene made are painted on first need; the window needs them all for
    // its first frame, so they are painted at once, on several threads. What the threads
    // (and the build) used is given back, or each thread's heap would keep it.
    runtime_.engine().onSceneLoaded([](engine::Engine&) {
      engine::Texture::paintWaiting(kPaintThreads);
      malloc_trim(0);
    });
  }

  // Loads the scene the window starts in, with the loading screen on screen while it
  // builds.
  void start(const std::string& scene) {
    if (game::flow::loadingScreenBefore(runner_, scene)) showLoadingScreen();
    runtime_.engine().loadSceneNow(scene);
  }

  // The session, or the game from its start scene to its end.
  int runWhole(const std::string& scene, std::vector<std::future<void>>& warmUp) {
    if (options_.automation) return runAutomation();
    runtime_.openSavedGame();
    start(scene);
    warmUp.clear();
    if (runtime_.failed()) return 1;
    traceLaunch("scene built");
    return run();
  }

  bool rendererOk() const { return renderer_.ok(); }
  const std::string& rendererError() const { return renderer_.error(); }

  int run() {
    auto last = std::chrono::steady_clock::now();
    for (long frame = 0;; ++frame) {
      const WindowEvents events = pumpEvents();
      if (events.quit || runtime_.engine().quitRequested()) return 0;
      if (applyDisplay() || events.resized) syncSize();
      if (!focused_ && !screenshotting()) {
        // Out of focus: the game stands still and makes no sound, as on a phone.
        SDL_WaitEventTimeout(nullptr, 100);
        last = std::chrono::steady_clock::now();
        continue;
      }
      const auto now = std::chrono::steady_clock::now();
      const float dt =
          screenshotting() ? kScreenshotFrame : std::chrono::duration<float>(now - last).count();
      last = now;
      runtime_.engine().frame(dt);
      if (runtime_.failed()) return 1;
      if (engine::Scene* scene = runtime_.engine().scene()) renderer_.render(*scene);
      // Drawn into the window, the frame is in its back buffer only until the swap.
      const bool lastShot = screenshotting() && frame + 1 >= screenshotFrames();
      const engine::Image shot =
          lastShot || savePictureNow_ ? renderer_.screenshot() : engine::Image{};
      window_.swap();
      if (frame == 0) traceLaunch("first frame on screen");
      traceSceneShown();
      if (lastShot) return writeImage(shot, options_.screenshot);
      if (savePictureNow_) savePicture(shot);
    }
  }

  // What the settings file keeps of the window: its place, and its size when the player
  // changed it (a size from the command line is for that run only).
  void noteWindow() {
    Settings& s = runtime_.settings();
    if (window_.fullscreen()) return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window_.sdlWindow(), &x, &y);
    SDL_GetWindowSize(window_.sdlWindow(), &w, &h);
    s.x = x;
    s.y = y;
    if (w != startWidth_ || h != startHeight_) {
      s.width = w;
      s.height = h;
    }
  }

  // A tester's session in the window (docs/automation.md): each frame the commands run is
  // drawn, and "screenshot" saves the picture. Only the commands drive the game.
  int runAutomation() {
    runtime_.engine().onFrameEnd([this](engine::Engine& e) {
      SDL_PumpEvents();
      if (applyDisplay()) syncSize();
      if (engine::Scene* scene = e.scene()) renderer_.render(*scene);
      window_.swap();
      traceSceneShown();  // so a scripted journey times each scene it goes on to
    });
    return runAutomationSession(options_, runtime_, [this](engine::AutomationServer& server) {
      server.addCommand("screenshot", [this](const nlohmann::json& r) {
        const std::string path = engine::requireString(r, "path");
        if (writeScreenshot(path) != 0)
          throw engine::AutomationError("no frame drawn yet, or " + path + " cannot be written");
        return nlohmann::json{{"path", path}};
      });
    });
  }

 private:
  static engine::UiOverlaySettings uiSettings() {
    engine::UiOverlaySettings s;
    s.log = [](std::string_view line) { std::cerr << "spindrift: " << line << "\n"; };
    return s;
  }
  bool screenshotting() const { return !options_.screenshot.empty(); }

  // The first frame of each scene the game goes on to (the splash, then the menu ...).
  void traceSceneShown() {
    const engine::Scene* scene = runtime_.engine().scene();
    if (!scene || !launchTraceOn() || scene->name() == tracedScene_) return;
    tracedScene_ = scene->name();
    traceLaunch("first frame of \"" + tracedScene_ + "\" on screen");
  }

  // Draws the loading screen alone, as a scene of its own, and puts it on screen.
  void showLoadingScreen() {
    engine::Scene screen(runtime_.engine(), "loading screen", -1);
    content::buildLoadingScreen(screen, "");
    screen.begin();
    loadingScreen_ = &screen;
    renderer_.render(screen);
    window_.swap();
    loadingScreen_ = nullptr;
    screen.end();
    traceLaunch("loading screen on screen");
  }
  long screenshotFrames() const {
    return options_.frames > 0 ? options_.frames : kDefaultScreenshotFrames;
  }

  WindowEvents pumpEvents() {
    WindowEvents out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) out.quit = true;
      if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) out.resized = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setFocus(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setFocus(true);
        continue;
      }
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
        engine::DisplaySettings& display = runtime_.display();
        display.fullscreen = !display.fullscreen;
        display.changed();
        continue;
      }
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12 && !e.key.repeat) {
        savePictureNow_ = true;  // after the next frame is drawn
        continue;
      }
      sdlInput_.handle(e, window_.width(), window_.height());
    }
    sdlInput_.endOfEvents(window_.height());
    return out;
  }

  // Puts the display settings the game changed on the window; true when its size changed.
  bool applyDisplay() {
    const engine::DisplaySettings& display = runtime_.display();
    if (display.revision == displaySeen_) return false;
    displaySeen_ = display.revision;
    SDL_GL_SetSwapInterval(display.vsync ? 1 : 0);
    if (display.fullscreen == window_.fullscreen()) return false;
    window_.setFullscreen(display.fullscreen);
    return true;
  }

  // F12: the frame just drawn (read before the swap), as a PNG named by the time, with a line on
  // screen to say where it went.
  void savePicture(const engine::Image& shot) {
    savePictureNow_ = false;
    const std::filesystem::path folder = pictureFolder(runtime_.dataDir());
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::filesystem::path file = folder / screenshotName(std::time(nullptr));
    // Two in one second keep both: "...-05-2.png".
    for (int n = 2; std::filesystem::exists(file, ec) && n < 100; ++n)
      file =
          folder / (file.stem().string().substr(0, kStemLength) + "-" + std::to_string(n) + ".png");
    const bool saved = writeImage(shot, file.string()) == 0;
    if (engine::Scene* scene = runtime_.engine().scene())
      content::showScreenNotice(
          *scene, saved ? engine::fillText(content::gameText("notice.screenshot_saved"),
                                           {file.filename().string()})
                        : content::gameText("notice.screenshot_failed"));
  }

  void setFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    // The game's own master volume is left alone; the device is muted instead.
    runtime_.audio().setBackend(focused ? &sound_ : nullptr);
  }

  void syncSize() {
    renderer_.resize(window_.width(), window_.height());
    runtime_.screen().width = window_.width();
    runtime_.screen().height = window_.height();
  }

  int writeScreenshot(const std::string& path) { return writeImage(renderer_.screenshot(), path); }

  int writeImage(const engine::Image& image, const std::string& path) {
    if (image.empty() || !engine::writePng(image, path)) {
      std::cerr << "spindrift: could not write the screenshot to " << path << "\n";
      return 1;
    }
    if (!options_.automation)
      std::cout << "screenshot " << path << " " << image.width << "x" << image.height << "\n";
    return 0;
  }

 private:
  const Options& options_;
  engine::GlWindow& window_;
  GameRuntime& runtime_;
  engine::AudioBackend& sound_;
  engine::GlRenderer renderer_;
  engine::UiOverlayRenderer ui_;
  engine::SdlInput sdlInput_;
  game::flow::Runner runner_;
  bool focused_ = true;
  bool savePictureNow_ = false;
  unsigned displaySeen_ = 0;
  int startWidth_ = 0, startHeight_ = 0;    // the window's size at the start, in window units
  engine::Scene* loadingScreen_ = nullptr;  // drawn instead of the game's scene while set
  std::string tracedScene_;                 // the scene whose first frame the trace last told
};

// Whether there is a display to open a window on. Asked before SDL starts, so that a
// machine without one gets our one line rather than every video driver's complaint;
// SDL_VIDEODRIVER set by hand (offscreen rendering, say) always counts.
bool haveDisplay() {
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

// Without a sound card or a sound server the sound library tries every output and prints
// a page of errors. Ask it for its silent output instead and say so once.
void quietenSoundWithoutDevice() {
  if (std::getenv("ALSOFT_DRIVERS")) return;
  namespace fs = std::filesystem;
  std::error_code ec;
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  const bool soundServer = std::getenv("PULSE_SERVER") ||
                           (runtimeDir && (fs::exists(fs::path(runtimeDir) / "pulse/native", ec) ||
                                           fs::exists(fs::path(runtimeDir) / "pipewire-0", ec)));
  std::ifstream cards("/proc/asound/cards");
  std::string first;
  const bool soundCard =
      cards && std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
  if (soundServer || soundCard) return;
  setenv("ALSOFT_DRIVERS", "null", 0);
  std::cerr << "spindrift: no sound device found; playing silent\n";
}

engine::GlWindowOptions windowOptionsOf(GameRuntime& runtime) {
  engine::GlWindowOptions o;
  o.width = runtime.windowWidth();
  o.height = runtime.windowHeight();
  o.fullscreen = runtime.display().fullscreen;
  o.vsync = runtime.display().vsync;
  return o;
}

// Back where the player left it, unless that is off every display now.
void placeWindow(engine::GlWindow& window, const Settings& s) {
  if (!s.x || !s.y || window.fullscreen()) return;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    const SDL_Point corner{*s.x, *s.y};
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&corner, &bounds)) {
      SDL_SetWindowPosition(window.sdlWindow(), *s.x, *s.y);
      return;
    }
  }
}

// SDL reads $SDL_GAMECONTROLLERCONFIG_FILE itself; a community mapping file beside the
// settings teaches it the pads it does not know.
void loadPadMappings(const std::filesystem::path& configDir) {
  if (configDir.empty()) return;
  const std::filesystem::path file = configDir / "gamecontrollerdb.txt";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (SDL_GameControllerAddMappingsFromFile(file.string().c_str()) < 0)
    std::cerr << "spindrift: warning: " << file.string() << ": " << SDL_GetError() << "\n";
}

}  // namespace

int runWindow(const Options& options) {
  if (!haveDisplay()) {
    std::cerr << "spindrift: no display to open a window on (DISPLAY is not set); use "
                 "--headless to run without one\n";
    return 1;
  }
  // The renderer's noise and water textures are painted while the window opens.
  engine::prepareRendererTextures();
  quietenSoundWithoutDevice();
  // The start scene's heavy data is made while the window opens and the loading screen
  // shows; joined once the scene is built.
  std::vector<std::future<void>> warmUp;
  if (game::flow::warmsUpAtLaunch(options.scene, flowRunner(options)))
    warmUp = content::warmUpScene(options.scene);
  // The window outlives the runtime, whose last scene frees its GL objects on the way out;
  // it opens after the runtime has read the settings it opens with.
  std::unique_ptr<engine::GlWindow> window;
  // The sound device outlives the runtime, whose last scene silences it on the way out. It
  // is opened on a thread while the settings are read and the window opens.
  std::future<std::unique_ptr<engine::OpenAlBackend>> opening = std::async(std::launch::async, [] {
    return std::make_unique<engine::OpenAlBackend>(
        [](std::string_view line) { std::cerr << "spindrift: " << line << "\n"; });
  });
  std::unique_ptr<engine::OpenAlBackend> openedSound;
  GameRuntime runtime(options);
  std::string error;
  window = engine::GlWindow::open(windowOptionsOf(runtime), &error);
  if (!window) {
    std::cerr << "spindrift: no display to open a window on (" << error
              << "); use --headless to run without one\n";
    return 1;
  }
  window->setIcon(content::appIcon(64));
  placeWindow(*window, runtime.settings());
  loadPadMappings(runtime.configDir());
  traceLaunch("window open");
  const std::string scene = runtime.startScene();
  if (!runtime.engine().scenes().find(scene)) {
    std::cerr << "spindrift: unknown scene \"" << scene
              << "\"; known scenes: " << runtime.knownScenes() << "\n";
    return 2;
  }
  openedSound = opening.get();
  engine::OpenAlBackend& sound = *openedSound;
  runtime.audio().setBackend(&sound);
  WindowLoop loop(options, *window, runtime, sound);
  if (!loop.rendererOk()) {
    std::cerr << "spindrift: the renderer could not start: " << loop.rendererError() << "\n";
    return 1;
  }
  traceLaunch("renderer ready");
  const int status = loop.runWhole(scene, warmUp);
  loop.noteWindow();
  runtime.writeSettings();
  traceLaunch("exit");
  return status;
}

}  // namespace app
