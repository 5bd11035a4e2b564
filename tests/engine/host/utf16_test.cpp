// UTF-8 <-> UTF-16 for strings crossing into Java.
#include "engine/host/utf16.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Converts strings both ways between UTF-8 and UTF-16, first checking that valid text survives the
// round trip, then that each kind of malformed input turns into U+FFFD.
TEST(Utf16, RoundTripsEveryPlane) {
  const std::string texts[] = {"", "chaping", "héllo", "金币不足", "🚤 5 coins"};
  for (const std::string& text : texts) {
    EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text) << text;
  }
  EXPECT_EQ(utf8ToUtf16("🚤"), u"\U0001F6A4");
  // The explicit length of 3 keeps the embedded zero, which must not end the string.
  EXPECT_EQ(utf8ToUtf16(std::string("a\0b", 3)), std::u16string(u"a\0b", 3));
}

TEST(Utf16, MalformedInputBecomesReplacementCharacters) {
  struct Case {
    const char* label;
    std::string utf8;
    std::u16string utf16;
  };
  // A sequence cut short gives one U+FFFD per byte, so E2 82 gives two; a complete but forbidden
  // one gives a single mark, even for four bytes.
  const Case cases[] = {
      {"stray continuation", "a\x80z", u"a\uFFFDz"},
      {"truncated at the end", "a\xE2\x82", u"a\uFFFD\uFFFD"},
      {"interrupted", "\xE2\x82z", u"\uFFFD\uFFFDz"},
      {"overlong slash", "\xC0\xAF", u"\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD"},
      {"invalid lead", "\xFF", u"\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.label;

  EXPECT_EQ(utf16ToUtf8(u"a\xD800z"), "a\xEF\xBF\xBDz");  // lone high surrogate
  EXPECT_EQ(utf16ToUtf8(u"\xDC00"), "\xEF\xBF\xBD");      // lone low surrogate
}

}  // namespace
}  // namespace engine
