// The texts file: its strict reader, the language codes that may name a file, the
// filling of "{1}", and a missing key reading as itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/files/data_file_error.h"
#include "content/files/game_texts.h"
#include "engine/core/services.h"
#include "engine/core/text_table.h"

namespace {

// Parse failures become strings here, so the table of broken lines can be checked by the start of
// a message, while the other tests look keys up in tables they fill themselves. Each call parses
// into a fresh table, so no case sees another's keys. An empty return means that no DataFileError
// was thrown; an exception of another type passes through and fails the test.
std::string problemOf(const std::string& source) {
  engine::TextTable table;
  try {
    content::parseTexts(source, "texts", table);
  } catch (const content::DataFileError& e) {
    return e.what();
  }
  return "";
}

TEST(TextsFile, ReadsKeysNotesQuotesAndEscapes) {
  engine::TextTable table;
  // Spaces round an unquoted value and the "\r" of a "\r\n" line end are dropped, while quotes
  // keep the space after the last break. A doubled backslash in this literal reaches the parser as
  // one, so it is the parser that turns backslash and n into a line break.
  content::parseTexts(
      "# a note\n"
      "\n"
      "menu.title = SPINDRIFT\n"
      "  race.eliminated=  {1} Eliminated...  \r\n"
      "race.banner = \"ChampionShip \\nEnded. \\n \"\n"
      "quote = say \\\"hi\\\" \\\\ there\n"
      "empty =\n"
      "utf8 = Zo\xC3\xAB \xE2\x80\xA2 \xF0\x9F\x9A\xA4\n",
      "texts", table);
  EXPECT_EQ(table.text("menu.title"), "SPINDRIFT");
  EXPECT_EQ(table.text("race.eliminated"), "{1} Eliminated...");
  EXPECT_EQ(table.text("race.banner"), "ChampionShip \nEnded. \n ");
  EXPECT_EQ(table.text("quote"), "say \"hi\" \\ there");
  // A missing key would read as "empty", so "" shows that the key was stored with no text.
  EXPECT_EQ(table.text("empty"), "");
  EXPECT_EQ(table.text("utf8"), "Zo\xC3\xAB \xE2\x80\xA2 \xF0\x9F\x9A\xA4");
  // Eight lines give six entries: the note and the blank line add none.
  EXPECT_EQ(table.entries().size(), 6u);
}

TEST(TextsFile, RefusesEveryBrokenLineByItsNumber) {
  const struct {
    const char* source;
    const char* problem;
  } cases[] = {
      {"a = 1\njust words\n", "texts: line 2: expected \"key = text\""},
      {"= nothing\n", "texts: line 1: no key before"},
      {"Menu.Title = x\n", "texts: line 1: a key is made of"},
      {"menu title = x\n", "texts: line 1: a key is made of"},
      {"a = 1\n\na = 2\n", "texts: line 3: key a given twice"},
      {"a = tab\\t\n", "texts: line 1: a backslash starts"},
      {"a = ends in \\\n", "texts: line 1: a backslash starts"},
      {"a = \xC3\n", "texts: line 1: not UTF-8"},
      {"a = \xC0\xAF\n", "texts: line 1: not UTF-8"},      // an overlong "/"
      {"a = \xED\xA0\x80\n", "texts: line 1: not UTF-8"},  // a surrogate
  };
  // rfind from position 0 can match only at the start, so a source wrongly accepted, whose message
  // is empty, fails too.
  for (const auto& c : cases)
    EXPECT_EQ(problemOf(c.source).rfind(c.problem, 0), 0u)
        << c.source << " gave " << problemOf(c.source);
}

TEST(TextsFile, ATranslationGoesOverEnglishAndABrokenOneChangesNothing) {
  const auto dir = std::filesystem::temp_directory_path() / "spindrift-texts-test";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "de.txt") << "menu.quit = Beenden\n";
  // The good line stands before the broken one, so a reader that stored keys as it went would
  // leave "Quitter" in the table.
  std::ofstream(dir / "xx.txt") << "menu.quit = Quitter\nbroken\n";
  engine::TextTable table;
  // English has to be loaded first, as a later read replaces the keys it shares with the table.
  content::parseTexts("menu.quit = Quit\nmenu.title = SPINDRIFT\n", "en", table);
  content::readTextsInto(dir / "de.txt", table);
  EXPECT_EQ(table.text("menu.quit"), "Beenden");
  EXPECT_EQ(table.text("menu.title"), "SPINDRIFT");  // not translated: English stays
  EXPECT_THROW(content::readTextsInto(dir / "xx.txt", table), content::DataFileError);
  EXPECT_EQ(table.text("menu.quit"), "Beenden");
  EXPECT_THROW(content::readTextsInto(dir / "none.txt", table), content::DataFileError);
  std::filesystem::remove_all(dir);
}

TEST(TextsFile, OnlyALanguageCodeNamesAFile) {
  for (const char* good : {"en", "de", "fil", "pt_BR"}) EXPECT_TRUE(content::isLanguageCode(good));
  for (const char* bad :
       {"", "e", "english", "EN", "pt-BR", "pt_br", "../en", "en/../../x", "en.txt", "de_DEU"})
    EXPECT_FALSE(content::isLanguageCode(bad)) << bad;
  // The result is empty for a code that is accepted and holds text for one that is refused.
  EXPECT_NE(content::chooseLanguage("../../etc/passwd"), "");
  EXPECT_EQ(content::chooseLanguage("en"), "");
}

TEST(TextTable, AMissingKeyShowsAsItselfAndPlacesFillInOrder) {
  engine::TextTable table;
  table.set("race.eliminated", "{1} Eliminated...");
  EXPECT_EQ(table.text("race.nothing"), "race.nothing");
  engine::Services none;
  EXPECT_EQ(engine::textOf(none, "race.eliminated"), "race.eliminated");
  engine::Services services;
  // The table is handed over by address; declared before the services, it is destroyed after them.
  services.provide<engine::TextTable>(&table);
  EXPECT_EQ(engine::fillText(engine::textOf(services, "race.eliminated"), {"Jessy"}),
            "Jessy Eliminated...");
  // The number picks the argument, wherever it stands: "{2}" gives "b" and "{1}" gives "a".
  EXPECT_EQ(engine::fillText("{2} before {1}, {3} stays, {x} too", {"a", "b"}),
            "b before a, {3} stays, {x} too");
}

}  // namespace
