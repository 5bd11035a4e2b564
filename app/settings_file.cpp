/*
 * Turns lines of settings text into checked values in a Settings object and writes that object
 * back as text the same parser accepts. On loading, each line is trimmed, split at its first
 * equals sign and handed to one function that picks the field by name; that function returns a
 * complaint instead of throwing, so one bad line never stops the rest. Bindings must already hold
 * the game's actions before parsing, since a line for an action they lack is refused. Saving
 * formats everything first into a neighbouring temporary file, then renames it over the real one.
 * An empty path stands for having no config folder and turns both loading and saving into no-ops.
 */
#include "app/settings_file.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "content/files/game_texts.h"

namespace app {
namespace {

// The carriage return is in the set so that a file saved with Windows line ends reads the same.
// The result is a view into the caller's text and lives only as long as that text does.
std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// Whole decimal numbers only: "12abc", "1e3", "nan" and "inf" are refused.
std::optional<int> number(std::string_view s, int lo, int hi) {
  int v = 0;
  // from_chars takes a leading minus, which window positions need, but no plus sign or leading
  // space. Overflow sets ec, and an end short of the last character means trailing junk: "12abc"
  // stops after 12 and is refused.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return std::nullopt;
  return v;
}

std::optional<bool> boolean(std::string_view s) {
  if (s == "true" || s == "on" || s == "yes" || s == "1") return true;
  if (s == "false" || s == "off" || s == "no" || s == "0") return false;
  return std::nullopt;
}

// "up, w" → {"up", "w"}; an empty list unbinds. Key names are lower case and printable.
std::optional<std::vector<std::string>> keyList(std::string_view s) {
  // An empty value skips the loop and returns an empty list, which is a valid answer and distinct
  // from nullopt, the refusal.
  std::vector<std::string> keys;
  while (!s.empty()) {
    const auto comma = s.find(',');
    const std::string_view key = trim(s.substr(0, comma));
    for (const char c : key)
      if (static_cast<unsigned char>(c) < 0x20 || (c >= 'A' && c <= 'Z')) return std::nullopt;
    // A gap is refused, as in "up,,w" or ",up". One trailing comma passes: after "up," the
    // remaining text is empty, so the loop ends with just "up".
    if (key.empty()) return std::nullopt;
    keys.emplace_back(key);
    if (comma == std::string_view::npos) break;
    s.remove_prefix(comma + 1);
  }
  return keys;
}

constexpr std::string_view kBindPrefix = "bind.";
constexpr const char* kDevices[] = {"touch", "keys", "gamepad"};

// Applies one "name = value"; returns what is wrong with it, or "" when it is used.
std::string apply(std::string_view name, std::string_view value, Settings& s) {
  // The setters write the field only once the value has passed, so a refused line leaves the
  // earlier or default value standing.
  auto setInt = [&](int& field, int lo, int hi) -> std::string {
    const auto v = number(value, lo, hi);
    if (!v) return "wants a whole number in " + std::to_string(lo) + ".." + std::to_string(hi);
    field = *v;
    return "";
  };
  auto setBool = [&](bool& field) -> std::string {
    const auto v = boolean(value);
    if (!v) return "wants true or false";
    field = *v;
    return "";
  };
  auto setPos = [&](std::optional<int>& field) -> std::string {
    // Empty is a real value here: it clears the position, and it is what formatSettings writes for
    // an unset one.
    if (value.empty()) {
      field.reset();
      return "";
    }
    const auto v = number(value, -65536, 65536);
    if (!v) return "wants a whole number of pixels, or nothing";
    field = *v;
    return "";
  };
  if (name == "window.width") return setInt(s.width, 320, 16384);
  if (name == "window.height") return setInt(s.height, 240, 16384);
  if (name == "window.x") return setPos(s.x);
  if (name == "window.y") return setPos(s.y);
  if (name == "fullscreen") return setBool(s.fullscreen);
  if (name == "vsync") return setBool(s.vsync);
  if (name == "render_scale") return setInt(s.renderScale, kMinRenderScale, kMaxRenderScale);
  if (name == "ui_scale") return setInt(s.uiScale, kMinUiScale, kMaxUiScale);
  if (name == "colour_blind_markers") return setBool(s.colourBlindMarkers);
  if (name == "language") {
    // It names a file, so only a language code gets there.
    if (!content::isLanguageCode(value)) return "wants a language code such as en or pt_BR";
    s.language = std::string(value);
    return "";
  }
  if (name == "last_device") {
    for (const char* d : kDevices)
      if (value == d) {
        s.lastDevice = d;
        return "";
      }
    return "wants touch, keys or gamepad";
  }
  // rfind with position 0 can match only at the start, so this is a prefix test that doesn't
  // search the whole name.
  if (name.rfind(kBindPrefix, 0) == 0) {
    const std::string_view action = name.substr(kBindPrefix.size());
    if (!s.bindings.has(action)) return "is no action of the game";
    const auto keys = keyList(value);
    if (!keys) return "wants key names separated by commas";
    s.bindings.set(action, *keys);
    return "";
  }
  return "is not a setting";
}

std::string joined(const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& k : keys) out += (out.empty() ? "" : ", ") + k;
  return out;
}

}  // namespace

void parseSettings(std::string_view text, Settings& settings, const SettingsWarning& warn,
                   std::string_view fileName) {
  int lineNo = 0;
  while (!text.empty()) {
    const auto eol = text.find('\n');
    const std::string_view line = trim(text.substr(0, eol));
    // A last line without a newline consumes all that is left, which ends the loop. The view in
    // line stays valid, because only text's start moves and not the characters.
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    ++lineNo;
    // A hash counts only at the start of a line. In "vsync = true # note" it belongs to the value,
    // which is then refused.
    if (line.empty() || line.front() == '#') continue;
    const std::string where = std::string(fileName) + ":" + std::to_string(lineNo) + ": ";
    // Splitting at the first equals sign leaves later ones in the value, so a key named "=" can
    // still be bound.
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) {
      warn(where + "skipped \"" + std::string(line) + "\": not a \"name = value\" line");
      continue;
    }
    const std::string_view name = trim(line.substr(0, eq));
    // Lines apply in order, so when a name appears twice the last usable line wins.
    const std::string problem = apply(name, trim(line.substr(eq + 1)), settings);
    // A third line "vsync = maybe" under the default file name gives: settings:3: skipped "vsync =
    // maybe": vsync wants true or false.
    if (!problem.empty())
      warn(where + "skipped \"" + std::string(line) + "\": " + std::string(name) + " " + problem);
  }
}

std::string formatSettings(const Settings& s) {
  std::ostringstream o;
  // Each explanatory line must start with a hash, or the next load would report it as a broken
  // setting. The names must match those in apply.
  o << "# Spindrift's settings for this computer (the saved game lives elsewhere).\n"
       "# The game writes this file when a setting changes and on exit; edit it by hand\n"
       "# while the game is closed. A line the game cannot use is reported and skipped.\n\n"
       "# The window, in pixels; leave x and y empty to let the desktop place it.\n"
    << "window.width = " << s.width << "\nwindow.height = " << s.height
    << "\nwindow.x =" << (s.x ? " " + std::to_string(*s.x) : "")
    << "\nwindow.y =" << (s.y ? " " + std::to_string(*s.y) : "") << "\n"
    << "fullscreen = " << (s.fullscreen ? "true" : "false") << "\n"
    << "vsync = " << (s.vsync ? "true" : "false") << "\n\n"
    << "# Per cent: the 3D view's resolution (" << kMinRenderScale << "-" << kMaxRenderScale
    << "), the menus' and HUD's size (" << kMinUiScale << "-" << kMaxUiScale << ").\n"
    << "render_scale = " << s.renderScale << "\nui_scale = " << s.uiScale << "\n\n"
    << "# true: the mini-map's and the knock-out row's markers carry a letter and a\n"
       "# colour-blind-safe palette, so no marker is told by its colour alone.\n"
    << "colour_blind_markers = " << (s.colourBlindMarkers ? "true" : "false") << "\n\n"
    << "# The texts' language: content/data/texts/<language>.txt (English fills gaps).\n"
    << "language = " << s.language << "\n\n"
    << "# touch, keys or gamepad: which controls the race shows first.\n"
    << "last_device = " << s.lastDevice << "\n\n"
    << "# Keys and gamepad buttons of each action, separated by commas (key names as in\n"
       "# README.md, gamepad buttons as \"gamepad a\" ...). An empty list unbinds.\n";
  // An action without keys is still written, with nothing after the equals sign, so that it stays
  // unbound on the next load instead of regaining its default keys.
  for (const auto& a : s.bindings.actions())
    o << "bind." << a.name << " =" << (a.keys.empty() ? "" : " " + joined(a.keys)) << "\n";
  return o.str();
}

std::filesystem::path defaultConfigDir() {
  // A variable set to an empty string counts as unset, so the search moves on to the next one.
  auto env = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? std::filesystem::path(v) : std::filesystem::path();
  };
  // This folder is used exactly as given, while the two fallbacks are shared by many programs and
  // so get a subfolder.
  if (auto dir = env("SPINDRIFT_CONFIG_DIR"); !dir.empty()) return dir;
  if (auto dir = env("XDG_CONFIG_HOME"); !dir.empty()) return dir / "spindrift";
  if (auto home = env("HOME"); !home.empty()) return home / ".config" / "spindrift";
  return {};
}

std::filesystem::path settingsFileIn(const std::filesystem::path& dir) {
  // Appending to an empty path would give a relative "settings.conf" in the working directory, so
  // the empty path is passed on for load and save to recognise.
  return dir.empty() ? dir : dir / "settings.conf";
}

void loadSettings(const std::filesystem::path& file, Settings& settings,
                  const SettingsWarning& warn) {
  if (file.empty()) return;
  std::ifstream in(file, std::ios::binary);
  if (!in) return;
  std::ostringstream text;
  text << in.rdbuf();
  parseSettings(text.str(), settings, warn, file.string());
}

bool saveSettings(const std::filesystem::path& file, const Settings& settings,
                  const SettingsWarning& warn) {
  if (file.empty()) return false;
  namespace fs = std::filesystem;
  std::error_code ec;
  // The error code isn't checked here: if the folder can't be made, opening the temporary file
  // fails and is reported below.
  fs::create_directories(file.parent_path(), ec);
  // Kept in the same folder so that the rename stays within one file system.
  const fs::path temp = file.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << formatSettings(settings);
    // Flushing pushes buffered text out before the check, so that a full disk shows up here and
    // the old file is not replaced. The enclosing block then closes the stream before the rename.
    out.flush();
    if (!out) {
      warn("could not write the settings to " + temp.string());
      return false;
    }
  }
  fs::rename(temp, file, ec);
  if (ec) {
    // The warning comes before the clean-up because remove overwrites ec, and with it the reason
    // the rename failed.
    warn("could not replace " + file.string() + ": " + ec.message());
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace app
