/*
 * Parses "key = text" files into one process-wide table that starts with English and can be
 * overlaid by a translation. A file goes from readTextsInto to parseTexts, which cuts, checks and
 * unescapes it line by line. The functions that hand out or extend the shared table call loadBase
 * first, so callers need no set-up order. Parse failures travel as DataFileError; loadBase and
 * chooseLanguage turn them into strings, so a broken texts file does not stop the game.
 */
#include "content/files/game_texts.h"

#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include "content/files/data_dir.h"
#include "content/files/data_file_error.h"
#include "engine/core/engine.h"

namespace content {
namespace {

bool isKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

// Drops a trailing "\r" as well, because files are opened in binary mode and a CRLF line keeps it
// once cut at "\n".
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Whole, shortest-form UTF-8 sequences only, no surrogates.
bool isUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length; a stray continuation byte such as 0x80 matches no pattern
    // and gets 0, which is refused below.
    std::size_t n = b < 0x80           ? 1
                    : (b >> 5) == 0x6  ? 2
                    : (b >> 4) == 0xE  ? 3
                    : (b >> 3) == 0x1E ? 4
                                       : 0;
    if (n == 0 || i + n > s.size()) return false;
    // Keeps the payload bits of the lead byte; each further byte adds six. For C3 A9: 0x03, then
    // (0x03 << 6) | 0x29 = 0xE9.
    unsigned cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c >> 6) != 0x2) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Smallest code point that needs each length, indexed by n. C0 80 decodes to 0, below 0x80, so
    // this overlong form is refused.
    const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n;
  }
  return true;
}

// "\n" is a line break, "\\" a backslash, "\"" a quote; nothing else follows a backslash.
std::optional<std::string> unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    // Steps onto the escaped character; a backslash that ends the text has none and is refused.
    if (++i == s.size()) return std::nullopt;
    switch (s[i]) {
      case 'n':
        out += '\n';
        break;
      case '\\':
        out += '\\';
        break;
      case '"':
        out += '"';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

struct Loaded {
  engine::TextTable table;
  std::string problem;
};

// A function-local static, built on first use and shared by every function here, so its address
// stays the same for the whole run.
Loaded& loaded() {
  static Loaded texts;
  return texts;
}

std::once_flag& baseOnce() {
  static std::once_flag once;
  return once;
}

// The error is caught inside the once-call, so a broken file counts as done: it is not read again,
// the table stays empty and the message is kept.
void loadBase() {
  std::call_once(baseOnce(), [] {
    try {
      loaded().table = readTextsFile(textsFile(dataDir(), kBaseLanguage));
    } catch (const DataFileError& e) {
      loaded().problem = e.what();
    }
  });
}

}  // namespace

// Lines collect in a local table and reach `into` only after the last one has passed, so an error
// halfway changes nothing there.
void parseTexts(std::string_view source, std::string_view fileName, engine::TextTable& into) {
  engine::TextTable read;
  int lineNo = 0;
  // Holds lineNo by reference, so it reports the line being read. It always throws, and the code
  // after each call relies on that.
  const auto fail = [&](std::string_view problem) {
    throw DataFileError(std::string(fileName) + ": line " + std::to_string(lineNo) + ": " +
                        std::string(problem));
  };
  while (!source.empty()) {
    ++lineNo;
    const std::size_t end = source.find('\n');
    std::string_view line = source.substr(0, end);
    // The last line may lack a "\n"; then the whole remainder is consumed, which ends the loop.
    source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
    line = trim(line);
    if (line.empty() || line.front() == '#') continue;
    if (!isUtf8(line)) fail("not UTF-8");
    // The first "=" splits the line, so a text may itself contain "=": "a = b=c" gives key "a" and
    // text "b=c".
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) fail("expected \"key = text\"");
    const std::string_view key = trim(line.substr(0, eq));
    std::string_view value = trim(line.substr(eq + 1));
    if (key.empty()) fail("no key before \"=\"");
    for (char c : key)
      if (!isKeyChar(c)) fail("a key is made of a-z, 0-9, \"_\" and \".\"");
    // Checked against this file's keys only; a key already in `into` is meant to be replaced.
    if (read.has(key)) fail("key " + std::string(key) + " given twice");
    // Quotes keep the spaces at either end of a text.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    // Runs after the outer quotes are gone: "say \"hi\"" in quotes becomes say "hi".
    const std::optional<std::string> text = unescape(value);
    if (!text) fail("a backslash starts \\n, \\\\ or \\\" only");
    read.set(std::string(key), *text);
  }
  for (const auto& [key, text] : read.entries()) into.set(key, text);
}

void readTextsInto(const std::filesystem::path& file, engine::TextTable& into) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataFileError(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  parseTexts(text.str(), file.string(), into);
}

engine::TextTable readTextsFile(const std::filesystem::path& file) {
  engine::TextTable table;
  readTextsInto(file, table);
  return table;
}

bool isLanguageCode(std::string_view code) {
  const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
  std::size_t n = 0;
  while (n < code.size() && lower(code[n])) ++n;
  // n counts the leading lower-case letters: "pt_BR" stops at 2 and needs 2 + 3 characters in
  // total, while "english" gives 7 and is refused, as is an empty code.
  if (n < 2 || n > 3) return false;
  if (n == code.size()) return true;
  return code.size() == n + 3 && code[n] == '_' && upper(code[n + 1]) && upper(code[n + 2]);
}

// Puts `language` into the path unchecked; chooseLanguage tests it with isLanguageCode beforehand.
std::filesystem::path textsFile(const std::filesystem::path& dataDir, std::string_view language) {
  return dataDir / "data" / "texts" / (std::string(language) + ".txt");
}

// English must be in the table before the translation goes over it, hence loadBase first. A broken
// English file is not reported here but through gameTextsProblem().
std::string chooseLanguage(std::string_view language) {
  loadBase();
  if (language == kBaseLanguage) return "";
  if (!isLanguageCode(language))
    return "language \"" + std::string(language) + "\" is not a language code; English stays";
  try {
    // Over English: a key the translation lacks keeps its English text.
    readTextsInto(textsFile(dataDir(), language), loaded().table);
  } catch (const DataFileError& e) {
    return std::string(e.what()) + "; English stays";
  }
  return "";
}

const engine::TextTable& gameTexts() {
  loadBase();
  return loaded().table;
}

const std::string& gameTextsProblem() {
  loadBase();
  return loaded().problem;
}

std::string gameText(std::string_view key) {
  return gameTexts().text(key);
}

// The engine gets a pointer to the shared table itself, so a language chosen later shows through
// it too.
void provideGameTexts(engine::Engine& engine) {
  if (engine.services().get<engine::TextTable>()) return;
  loadBase();
  engine.services().provide<engine::TextTable>(&loaded().table);
}

}  // namespace content
