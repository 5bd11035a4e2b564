// The advertising settings: file values, environment overrides, and bad input of every
// sort handled without a crash and without the key ever showing up in a message.
#include "content/scenes/ads_settings_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>

namespace content {
namespace {

using game::AdKeyState;
using game::EnvironmentLookup;
using game::HostSettings;
using game::isValidAdKey;

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// 86 characters using every kind the key may hold.
std::string validKey() {
  // The five-character pattern overshoots to 90 and is cut back to 86, so the key ends in "A".
  std::string key;
  while (key.size() < 86) key += "Ab3-_";
  key.resize(86);
  return key;
}

// Owns one uniquely named file for as long as the object lives; write() replaces the whole
// content, so one object can serve a table of cases in turn.
class TempFile {
 public:
  TempFile() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "spindrift-ads-XXXXXX").string();
    // mkstemp replaces the X's inside the string and creates the file, which is why the pattern
    // must be writable. The descriptor is closed at once because write() opens the file by its
    // path.
    const int fd = mkstemp(pattern.data());
    if (fd < 0) std::abort();
    close(fd);
    path_ = pattern;
  }
  ~TempFile() {
    // The error_code form reports a failed removal instead of throwing, and an exception leaving a
    // destructor would end the test program.
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // loader reads it.
  void write(const std::string& text) const { std::ofstream(path_, std::ios::trunc) << text; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Answers "not set" for every name, which keeps variables exported on the machine out of the
// result.
EnvironmentLookup noEnvironment() {
  return [](const char*) { return std::nullopt; };
}

EnvironmentLookup environmentOf(std::map<std::string, std::string> values) {
  // The map is captured by value, since the lookup outlives this function's parameter.
  return [values](const char* name) -> std::optional<std::string> {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

// Joins the messages so that one substring search covers all of them, both for text that must
// appear and for text that must not.
std::string allProblems(const HostSettings& s) {
  std::string joined;
  for (const std::string& p : s.problems) joined += p + "\n";
  return joined;
}

// The key goes in without escaping, so a quote or backslash in it would change the JSON.
std::string fullFile(const std::string& key) {
  return R"({"adKey": ")" + key + R"(",
             "adUnits": {"interstitial": "inter-1", "banner": "banner-1",
                         "rewarded": "reward-1", "native": "native-1"},
             "nativeAdSize": {"width": 320, "height": 250}})";
}

TEST(HostSettings, LoadsEveryValueFromTheFile) {
  TempFile file;
  file.write(fullFile(validKey()));
  const HostSettings s = loadHostSettings(file.path(), noEnvironment());
  EXPECT_THAT(s.problems, IsEmpty());
  EXPECT_EQ(s.adKeyState, AdKeyState::kValid);
  EXPECT_EQ(s.adKey, validKey());
  EXPECT_EQ(s.adUnits.interstitial, "inter-1");
  EXPECT_EQ(s.adUnits.banner, "banner-1");
  EXPECT_EQ(s.adUnits.rewarded, "reward-1");
  EXPECT_EQ(s.adUnits.native, "native-1");
  EXPECT_EQ(s.nativeAdSize.width, 320);
  EXPECT_EQ(s.nativeAdSize.height, 250);
}

TEST(HostSettings, EnvironmentWinsOverTheFile) {
  TempFile file;
  file.write(fullFile("not a key"));
  std::string otherKey = validKey();
  // Still 86 allowed characters, so it stays valid, yet it can be told from validKey(), which
  // starts with "A".
  otherKey[0] = 'Z';
  const HostSettings s =
      loadHostSettings(file.path(), environmentOf({{"SPINDRIFT_AD_KEY", otherKey},
                                                   {"SPINDRIFT_AD_INTERSTITIAL", "inter-env"},
                                                   {"SPINDRIFT_AD_NATIVE_WIDTH", "300"},
                                                   {"SPINDRIFT_AD_NATIVE_HEIGHT", "tall"}}));
  EXPECT_EQ(s.adKeyState, AdKeyState::kValid);  // the file's bad key is overridden
  EXPECT_EQ(s.adKey, otherKey);
  EXPECT_EQ(s.adUnits.interstitial, "inter-env");
  EXPECT_EQ(s.adUnits.banner, "banner-1");
  EXPECT_EQ(s.nativeAdSize.width, 300);
  EXPECT_EQ(s.nativeAdSize.height, 250);  // a bad override is reported and ignored
  // Exactly one problem, the height "tall": the file's bad key must not be reported once the
  // environment supplies a good one.
  ASSERT_EQ(s.problems.size(), 1u);
  EXPECT_THAT(s.problems[0], HasSubstr("SPINDRIFT_AD_NATIVE_HEIGHT"));
}

TEST(HostSettings, ReadsTheProcessEnvironmentAndTakesEmptyAsUnset) {
  TempFile file;
  file.write(R"({"adUnits": {"banner": "banner-1"}})");
  setenv("SPINDRIFT_AD_KEY", validKey().c_str(), 1);
  // Set but empty, so the file's "banner-1" must still come through below.
  setenv("SPINDRIFT_AD_BANNER", "", 1);
  const HostSettings s = loadHostSettings(file.path());
  // Unset straight after the load, before the checks, because the variables belong to the process
  // and would reach later tests that read it.
  unsetenv("SPINDRIFT_AD_KEY");
  unsetenv("SPINDRIFT_AD_BANNER");
  EXPECT_EQ(s.adKey, validKey());
  EXPECT_EQ(s.adUnits.banner, "banner-1");
}

TEST(HostSettings, MissingFileLeavesEverythingEmpty) {
  const HostSettings s = loadHostSettings("/nonexistent/ads.json", noEnvironment());
  EXPECT_EQ(s.adKeyState, AdKeyState::kMissing);
  EXPECT_EQ(s.adKey, "");
  EXPECT_EQ(s.adUnits.interstitial, "");
  EXPECT_EQ(s.nativeAdSize.width, 0);
  // A missing file is reported once, while the absent key shows only in adKeyState and adds no
  // second message.
  ASSERT_EQ(s.problems.size(), 1u);
  EXPECT_THAT(s.problems[0], HasSubstr("cannot be read"));
}

TEST(HostSettings, MalformedFilesAreReportedWithoutQuotingThem) {
  const std::string key = validKey();
  struct Case {
    const char* label;
    std::string text;
    const char* problem;
  };
  // The first, second and fourth texts carry a valid key inside a broken file, where a parser's
  // message could easily quote its input. 99999999999 is more than a 32-bit int can hold, so it
  // must be refused rather than wrapped.
  const Case cases[] = {
      {"truncated", R"({"adKey": ")" + key, "not valid JSON"},
      {"garbage", key + " {", "not valid JSON"},
      {"empty", "", "not valid JSON"},
      {"array", "[\"" + key + "\"]", "must be a JSON object"},
      {"key of wrong kind", R"({"adKey": 42})", "adKey: expected a string"},
      {"unit of wrong kind", R"({"adUnits": {"banner": ["x"]}})",
       "adUnits.banner: expected a string"},
      {"negative size", R"({"nativeAdSize": {"width": -5}})", "nativeAdSize.width"},
      {"fractional size", R"({"nativeAdSize": {"height": 2.5}})", "nativeAdSize.height"},
      {"huge size", R"({"nativeAdSize": {"width": 99999999999}})", "nativeAdSize.width"},
  };
  TempFile file;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    file.write(c.text);
    const HostSettings s = loadHostSettings(file.path(), noEnvironment());
    // Nothing from a refused value may remain: strings stay empty and sizes stay 0.
    EXPECT_EQ(s.adKey, "");
    EXPECT_EQ(s.adUnits.banner, "");
    EXPECT_EQ(s.nativeAdSize.width, 0);
    EXPECT_EQ(s.nativeAdSize.height, 0);
    EXPECT_THAT(allProblems(s), HasSubstr(c.problem));
    // Searching for the first 20 characters also catches a message that quotes only part of the
    // key.
    EXPECT_THAT(allProblems(s), Not(HasSubstr(key.substr(0, 20))));
  }
}

TEST(HostSettings, KeyOfTheWrongShapeIsInvalidAndNeverQuoted) {
  const std::string key = validKey();
  const std::string badKeys[] = {
      key.substr(0, 85),        // one short
      key + "A",                // one long
      key.substr(0, 85) + "+",  // base64's other characters
      key.substr(0, 85) + "=",
      key.substr(0, 85) + " ",
      key.substr(0, 84) + "é",  // 86 bytes, but not 86 allowed characters
  };
  TempFile file;
  for (const std::string& bad : badKeys) {
    // Traces the length instead of the key: 85, 87, then 86 for the rest, whose fault is a
    // character and not the size.
    SCOPED_TRACE(bad.size());
    EXPECT_FALSE(isValidAdKey(bad));
    // One bad value must not cost the others, so a good banner stands beside the key and is
    // expected to load.
    file.write(R"({"adKey": ")" + bad + R"(", "adUnits": {"banner": "banner-1"}})");
    const HostSettings s = loadHostSettings(file.path(), noEnvironment());
    // Invalid is kept apart from missing: a key was given, so the state differs and one problem is
    // told, but the key itself is dropped.
    EXPECT_EQ(s.adKeyState, AdKeyState::kInvalid);
    EXPECT_EQ(s.adKey, "");
    EXPECT_EQ(s.adUnits.banner, "banner-1");
    ASSERT_EQ(s.problems.size(), 1u);
    EXPECT_THAT(s.problems[0], HasSubstr("ad key"));
    EXPECT_THAT(s.problems[0], Not(HasSubstr(bad.substr(0, 20))));
  }
  // The unaltered key passes, so the refusals above come from the changes made to it.
  EXPECT_TRUE(isValidAdKey(key));
}

TEST(HostSettings, ShippedFileHoldsOnlyEmptyPlaceholders) {
  const HostSettings s =
      loadHostSettings(SPINDRIFT_SOURCE_DIR "/content/settings/ads.json", noEnvironment());
  // An empty key in a readable file counts as missing and is no problem, unlike a file that cannot
  // be read. The empty environment keeps a developer's own exported key from changing the result.
  EXPECT_THAT(s.problems, IsEmpty());
  EXPECT_EQ(s.adKeyState, AdKeyState::kMissing);
  EXPECT_EQ(s.adUnits.interstitial, "");
  EXPECT_EQ(s.nativeAdSize.width, 0);
}

}  // namespace
}  // namespace content
