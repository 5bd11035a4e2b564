// The rider profile dialog: its set-up 1 s after the menu loads, the three entries, the
// name's length limit, names the saved game keeps for itself, and closing the dialog.
#include "engine/core/game_object.h"
#include "engine/ui/utf8.h"
#include "game/state/vocabulary.h"
#include "tests/game/frontend/menu_fixture.h"

namespace menu_test {
namespace {

namespace keys = game::keys;

// Runs the menu with the profile dialog in it and compares the four texts with the store. The
// dialog's set-up waits 1 s of engine time, and each clicks() or back() moves that time on by a
// frame or two, so the tests either run past the second on purpose or finish well before it.
class Profile : public MenuFixture {
 protected:
  Profile() {
    game::set(*store, keys::once, game::kFirstRunDone);
    game::set(*store, keys::GameSounds, 0.5f);
  }
  // Joined in the order name, name on the menu, country, age, so one comparison covers the four.
  std::string texts() const {
    return textOf(login->playerName) + "|" + textOf(login->playerNameAtMenu) + "|" +
           textOf(login->countryName) + "|" + textOf(login->Age);
  }
};

TEST_F(Profile, FreshInstallOpensTheDialogOneSecondInWithTheDefaults) {
  openMenu();
  clicks();
  // openMenu() and clicks() have run a frame each, so this stops at about 0.93 s; with the 0.2 s
  // below the time passes 1 s.
  run(0.9f);
  EXPECT_FALSE(shown(login->loginDlg));
  EXPECT_TRUE(clicks().empty());
  run(0.2f);
  EXPECT_TRUE(shown(login->loginDlg));
  EXPECT_EQ(texts(), "Guest|Guest|America|N/A");
  EXPECT_EQ(game::get(*store, keys::playerNamee), "Guest");
  EXPECT_EQ(game::get(*store, keys::countryNamee), "America");
  EXPECT_EQ(game::get(*store, keys::playerAge), "N/A");
  // This mark is what keeps the dialog closed on later loads.
  EXPECT_EQ(game::get(*store, keys::login), game::kFirstRunDone);
  EXPECT_EQ(clicks(), std::vector<std::string>{"yes"});
  EXPECT_EQ(game::LoginInfo::instance.get(), login);
}

TEST_F(Profile, LaterLoadsRefillTheTextsAndLeaveTheDialogClosed) {
  game::set(*store, keys::login, game::kFirstRunDone);
  game::set(*store, keys::playerNamee, "Mara");
  game::set(*store, keys::countryNamee, "Chile");
  game::set(*store, keys::playerAge, "");  // stored empty: shown empty, then the default
  openMenu();
  clicks();
  run(1.1f);
  EXPECT_FALSE(shown(login->loginDlg));
  // The age is blank although the store now holds N/A: the texts are filled before the default is
  // stored.
  EXPECT_EQ(texts(), "Mara|Mara|Chile|");
  EXPECT_EQ(game::get(*store, keys::playerAge), "N/A");
  EXPECT_EQ(clicks(), std::vector<std::string>{"yes"});  // the set-up clicks even so
}

TEST_F(Profile, EntriesStoreWhatWasTypedOrTheDefault) {
  openMenu();
  struct Entry {
    const char* step;
    std::string typed;
    const game::StringKey* key;
    std::string stored;
  };
  const Entry rows[] = {
      {"Name", "Ann Lee 42", &keys::playerNamee, "Ann Lee 42"},
      {"Name", "", &keys::playerNamee, "Guest"},
      {"Country", " New  Zealand ", &keys::countryNamee, " New  Zealand "},
      {"Country", "", &keys::countryNamee, "America"},
      {"riderAge", "007", &keys::playerAge, "007"},
      {"riderAge", "", &keys::playerAge, "N/A"},
  };
  for (const Entry& row : rows) {
    SCOPED_TRACE(std::string(row.step) + " \"" + row.typed + "\"");
    // Two clicks() calls a row make 12 frames over the six rows, about 0.2 s, so the set-up's own
    // click cannot fall into the silence checked below.
    clicks();
    ASSERT_TRUE(login->callStep(row.step, row.typed));
    EXPECT_EQ(game::get(*store, *row.key), row.stored);
    const std::string text = texts();
    // Looks for the value anywhere in the joined texts. Rows need a non-empty stored value, since
    // find() matches an empty string in any text.
    EXPECT_NE(text.find(row.stored), std::string::npos) << text;
    EXPECT_TRUE(clicks().empty());
  }
  EXPECT_EQ(textOf(login->playerNameAtMenu), "Guest");
}

TEST_F(Profile, LongNamesAreCutAtSixteenCharactersNeverInsideOne) {
  struct Row {
    const char* what;
    std::string typed;
    std::string kept;
    // False where the input is already broken; the decoding check at the end would find
    // replacement characters there whatever the cut did.
    bool wellFormed = true;
  };
  const std::string e = "\xC3\xA9";             // é, two bytes
  const std::string wave = "\xF0\x9F\x8C\x8A";  // a four-byte character
  auto times = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  // The limit counts characters, not bytes: "abc" and 13 four-byte characters make 16 characters
  // in 55 bytes. A sequence cut short counts byte by byte, so its two bytes leave room for 14
  // letters.
  const Row rows[] = {
      {"ascii", times("a", 20), times("a", 16)},
      {"exactly sixteen", times("b", 16), times("b", 16)},
      {"two-byte", times(e, 20), times(e, 16)},
      {"four-byte after ascii", "abc" + times(wave, 20), "abc" + times(wave, 13)},
      {"broken bytes count one each", times("\xFF", 40), times("\xFF", 16), false},
      {"stray continuation bytes", times("\x80", 40), times("\x80", 16), false},
      {"sequence cut short", "\xE2\x82" + times("c", 20), "\xE2\x82" + times("c", 14), false},
  };
  openMenu();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Checks the cutting function alone first, then the same result through the dialog's entry.
    EXPECT_EQ(game::firstCodePoints(row.typed, game::kMaxRiderNameLength), row.kept);
    login->Name(row.typed);
    EXPECT_EQ(game::get(*store, keys::playerNamee), row.kept);
    EXPECT_EQ(textOf(login->playerNameAtMenu), row.kept);
    if (!row.wellFormed) continue;
    // A well-formed name stays well-formed.
    for (char32_t c : engine::decodeUtf8(row.kept))
      EXPECT_NE(c, engine::kReplacementCharacter) << "cut inside a character";
  }
}

TEST_F(Profile, NamesTheSavedGameUsesForItselfAreRefused) {
  openMenu();
  game::set(*store, keys::TotalCash, 5000);
  login->Name("TotalCash");
  EXPECT_EQ(game::get(*store, keys::playerNamee), "Guest");  // nothing stored yet
  login->Name("Mara");
  // Refused after a good name, which shows that a refusal keeps the last name and does not fall
  // back to Guest.
  login->Name("ModeSel");
  EXPECT_EQ(game::get(*store, keys::playerNamee), "Mara");
  EXPECT_EQ(textOf(login->playerName), "Mara");
  EXPECT_EQ(game::get(*store, keys::TotalCash), 5000);
}

TEST_F(Profile, TheDialogClosesByItsCrossOrTheBackKey) {
  openMenu();
  clicks();
  login->showLOginDlgBtn();
  EXPECT_TRUE(shown(login->loginDlg));
  EXPECT_TRUE(clicks().empty());
  login->crossBtn();
  EXPECT_FALSE(shown(login->loginDlg));
  EXPECT_EQ(clicks(), std::vector<std::string>{"yes"});
  login->showLOginDlgBtn();
  back();
  EXPECT_FALSE(shown(login->loginDlg));
  // That press was the dialog's: the main menu did not take it to ask about quitting.
  EXPECT_FALSE(shown(menu->quitPanel));
  // Only a second press reaches the menu, now that no dialog is open to take it.
  back();
  EXPECT_TRUE(shown(menu->quitPanel));
}

}  // namespace
}  // namespace menu_test
