// The strict reader every data file goes through: the file and the field's path in every
// message, unknown fields refused (notes starting with "_" allowed), and no value of the
// file ever quoted back.
#include "content/files/json_reader.h"

#include <gtest/gtest.h>

#include "content/files/data_file_error.h"
#include "tests/content/expect_problem.h"

namespace content {
namespace {

// Reads a small settings-like object the way a loader would and returns the message.
std::string errorOf(const std::string& text) {
  // Nearly every read has a fallback, so a case needs to hold only the field it is about. The
  // first read that throws decides the message, and parsing is inside the try because malformed
  // text throws there, before any field is read.
  try {
    const nlohmann::json json = parseJson(text, "tuning.json");
    const JsonReader root(json, "tuning.json");
    root.integer("count", 0);
    root.flag("on", false);
    root.vec3("offset", engine::Vec3(0.f));
    root.numbers("gears", {1.f});
    // An absent "part" skips this block, so "mass" is required only where the object is given.
    if (const auto part = root.object("part")) {
      part->number("mass");
      // The nested object is finished by itself, after its reads, which is how "mas" gets reported
      // as part.mas and not as a field of the root.
      part->finish();
    }
    // The callback doesn't call finish(), yet an item's extra "size" is refused, so array() sees
    // to that check for its items.
    root.array("items", [](const JsonReader& item) { item.text("name"); });
    root.finish();
  } catch (const DataFileError& e) {
    return e.what();
  }
  return "";
}

TEST(JsonReader, NamesTheFileAndTheFieldOfEveryProblem) {
  struct Case {
    const char* text;
    const char* message;
  };
  // 4294967297 is 2^32 + 1: cut to 32 bits it would pass as 1, and its negative as -1, so the
  // range must be checked before narrowing. List positions in a path count from 0, so items[1] is
  // the second item.
  const Case cases[] = {
      {R"({"part": {"mass": 1}, "_about": "notes are allowed", "count": 3})", ""},
      {R"({"part": {}})", "tuning.json: part.mass: missing"},
      {R"({"part": {"mass": "heavy"}})", "tuning.json: part.mass: expected a number"},
      {R"({"part": {"mass": 1, "mas": 2}})", "tuning.json: part.mas: unknown field"},
      {R"({"count": 2.5})", "tuning.json: count: expected a whole number"},
      {R"({"count": 4294967297})", "tuning.json: count: expected a whole number"},
      {R"({"count": -4294967297})", "tuning.json: count: expected a whole number"},
      {R"({"on": 1})", "tuning.json: on: expected true or false"},
      {R"({"offset": [1, 2]})", "tuning.json: offset: expected 3 numbers"},
      {R"({"gears": []})", "tuning.json: gears: expected a list of numbers"},
      {R"({"items": [{"name": "a"}, {"name": 2}]})",
       "tuning.json: items[1].name: expected a string"},
      {R"({"items": [{"name": "a", "size": 1}]})", "tuning.json: items[0].size: unknown field"},
      {R"({"items": [3]})", "tuning.json: items[0]: expected an object"},
      // Numbers past the float range, or past the double's (read as infinities), never
      // become a float by a cast.
      {R"({"part": {"mass": 1e39}})", "tuning.json: part.mass: expected a finite number"},
      {R"({"part": {"mass": -1e400}})", "tuning.json: not valid JSON: a number is too large"},
      {R"({"offset": [0, 3.5e38, 0]})", "tuning.json: offset: expected a finite number"},
      {R"({"gears": [1, 3.5e38, 1e39]})", "tuning.json: gears: expected a finite number"},
      {"[1]", "tuning.json: the file must be a JSON object"},
      {"{\n  \"count\": 1,\n  \"on\": tru\n}", "tuning.json: not valid JSON at line 3, column"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // An empty expectation must match the whole message, any other just its start, which leaves
    // the column of a syntax error open.
    expectProblem(errorOf(c.text), c.message);
  }
}

TEST(JsonReader, ParseErrorsNeverQuoteTheText) {
  const std::string secret = "Zq7-secret-value-Zq7";
  // The three texts break in different places: inside an unclosed string, at a bare word, and
  // after a key with no colon.
  for (const std::string& text :
       {"{\"key\": \"" + secret, secret + " {", "{\"" + secret + "\" 1}"}) {
    const std::string message = errorOf(text);
    EXPECT_NE(message.find("not valid JSON"), std::string::npos) << message;
    // Searching for the middle word alone also catches a message that quotes just a piece of the
    // text around it.
    EXPECT_EQ(message.find("secret"), std::string::npos) << message;
  }
}

TEST(JsonReader, FallbacksStandForAbsentFieldsOnly) {
  // The values given differ from the fallbacks used below, so a fallback returned by mistake would
  // show: "mass" is 2 against 9.
  const nlohmann::json json = parseJson(
      R"({"mass": 2, "on": true, "offset": [1, 2, 3], "gears": [-1, 4], "name": ""})", "t.json");
  const JsonReader r(json, "t.json");
  EXPECT_EQ(r.number("mass", 9.f), 2.f);
  EXPECT_EQ(r.number("drag", 9.f), 9.f);
  EXPECT_TRUE(r.flag("on", false));
  EXPECT_EQ(r.vec3("offset", engine::Vec3(0.f)), engine::Vec3(1.f, 2.f, 3.f));
  EXPECT_EQ(r.numbers("gears", {}), (std::vector<float>{-1.f, 4.f}));
  // An empty string counts as a given value and does not bring in the fallback.
  EXPECT_EQ(r.text("name", "fallback"), "");
  EXPECT_EQ(r.integer("count", 7), 7);
  // Asking for "drag" and "count", which the object lacks, leaves finish() content, since the
  // fields it does have were all read.
  EXPECT_NO_THROW(r.finish());
  // A file that can't be opened raises the same type as bad content, so a caller needs one
  // handler.
  EXPECT_THROW(readJsonFile("/nonexistent/t.json", "t.json"), DataFileError);
}

}  // namespace
}  // namespace content
