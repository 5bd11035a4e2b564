// The game's texts file: every text the player reads, one "key = text" line each, in
// content/data/texts/<language>.txt (see the file's own head for the format). Read
// strictly, like every data file: a broken line names the file and the line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/text_table.h"

namespace engine {
class Engine;
}

namespace content {

// The language shipped, and the one every other falls back on for a key it lacks.
inline constexpr std::string_view kBaseLanguage = "en";

// Reads the lines of a texts file into `into`; throws DataFileError
// ("file: line N: problem") for a line that is not a comment, a blank or "key = text", a
// key given twice, a key not made of a-z, 0-9, "_" and ".", a bad escape or broken UTF-8.
void parseTexts(std::string_view source, std::string_view fileName, engine::TextTable& into);
engine::TextTable readTextsFile(const std::filesystem::path& file);
// Reads the file over what `into` holds (a translation over English); on an error `into`
// is left as it was.
void readTextsInto(const std::filesystem::path& file, engine::TextTable& into);

// A language code is two or three lower-case letters, with an optional "_" and two
// upper-case ones ("en", "pt_BR"): it names a file, so nothing else may reach the path.
bool isLanguageCode(std::string_view code);
std::filesystem::path textsFile(const std::filesystem::path& dataDir, std::string_view language);

// Chooses the language of the process's texts, from the installation's settings; an
// unknown or missing language reads as English. Answers the problem to report, or "".
std::string chooseLanguage(std::string_view language);

// The process's texts: the chosen language over English, read once (English alone until a
// language is chosen). A broken base file leaves the table empty, so every text shows its
// key; `gameTextsProblem()` says why.
const engine::TextTable& gameTexts();
const std::string& gameTextsProblem();

// gameTexts().text(key): what the scene builders put on their labels.
std::string gameText(std::string_view key);

// Hands the process's texts to the engine's game components (once; a table a test gave
// first stays).
void provideGameTexts(engine::Engine& engine);

}  // namespace content
