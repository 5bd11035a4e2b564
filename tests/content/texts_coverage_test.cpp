// Every text key the code asks for is in the English texts file, and every text of the file
// is asked for somewhere: a key missing from the file would show on screen as the key, and
// a text no code asks for is a stale line a translator would translate for nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "content/files/game_texts.h"
#include "content/scenes/race_player.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = SPINDRIFT_SOURCE_DIR;

std::string sectionOf(const std::string& key) {
  return key.substr(0, key.find('.'));
}

bool isFileName(const std::string& s) {
  for (const char* ext : {".json", ".txt", ".conf", ".png", ".db", ".wav", ".jsonl"})
    if (s.size() > std::string(ext).size() && s.ends_with(ext)) return true;
  return false;
}

// The dotted string literals of the game's sources whose first part is one of the file's
// sections ("menu", "race" ...): the keys the code asks for by name.
std::set<std::string> keysInSources(const std::set<std::string>& sections) {
  const std::regex literal("\"([a-z0-9_]+(\\.[a-z0-9_]+)+)\"");
  std::set<std::string> keys;
  for (const char* folder : {"app", "content", "engine", "game"})
    for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string source = text.str();
      for (std::sregex_iterator m(source.begin(), source.end(), literal), end; m != end; ++m) {
        const std::string key = (*m)[1];
        if (sections.count(sectionOf(key)) && !isFileName(key)) keys.insert(key);
      }
    }
  // Built from a name: each drive action's caption.
  for (const content::DriveKey& k : content::driveKeys())
    keys.insert(content::actionTextKey(k.action));
  return keys;
}

TEST(Texts, EveryKeyTheCodeAsksForIsInTheFileAndEveryTextIsAskedFor) {
  const engine::TextTable table =
      content::readTextsFile(content::textsFile(kSource / "content", content::kBaseLanguage));
  std::set<std::string> sections;
  for (const auto& [key, text] : table.entries()) sections.insert(sectionOf(key));
  const std::set<std::string> used = keysInSources(sections);
  for (const std::string& key : used) EXPECT_TRUE(table.has(key)) << "no text for " << key;
  for (const auto& [key, text] : table.entries())
    EXPECT_TRUE(used.count(key)) << "no code asks for " << key;
  EXPECT_GT(used.size(), 100u);
}

}  // namespace
