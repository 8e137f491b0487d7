/*
 * Checks the conversion between UTF-8 text and the UTF-16 units of a JavaString, in both
 * directions. Valid text must come back unchanged, while broken input never fails and turns into
 * U+FFFD.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/java_bridge.h"

namespace engine {
namespace {

TEST(JavaString, ValidUtf8RoundTripsThroughUtf16) {
  // The four-byte case is U+1F421. Less 0x10000 that is 0xF421; its upper bits, 0x3D, give 0xD800
  // + 0x3D = 0xD83D and its low ten bits, 0x21, give 0xDC21. The text with a NUL inside states its
  // length, as a plain literal would end at the NUL.
  const struct {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"", u""},
      {"ScreenShot.png", u"ScreenShot.png"},
      {"\xC3\xBC", u"\u00FC"},                               // two bytes
      {"\xE9\xAD\x9A", u"\u9B5A"},                           // three bytes
      {"\xF0\x9F\x90\xA1", std::u16string{0xD83D, 0xDC21}},  // four bytes: a surrogate pair
      {"\xEF\xBF\xBF\xF4\x8F\xBF\xBF", std::u16string{0xFFFF, 0xDBFF, 0xDFFF}},  // highest ones
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JavaBridge::newStringUTF(c.utf8).units, c.utf16) << c.utf8;
    EXPECT_EQ(JavaBridge::toStdString(JavaString{c.utf16}), c.utf8);
  }
}

TEST(JavaString, InvalidUtf8BecomesReplacementCharacters) {
  constexpr char16_t R = 0xFFFD;
  // A sequence that starts well and is cut off gives one R for all its bytes, as E9 AD does. When
  // the second byte can never follow the first, as in E0 80, every byte gets its own R.
  const struct {
    const char* name;
    std::string utf8;
    std::u16string expected;
  } cases[] = {
      {"lone continuation byte", "a\x80z", {u'a', R, u'z'}},
      {"byte never used in UTF-8", "\xFF\xFE", {R, R}},
      {"sequence cut by the end", "ok\xE9\xAD", {u'o', u'k', R}},
      {"sequence cut by ASCII",
       "\xF0\x9F"
       "a",
       {R, u'a'}},
      {"overlong slash", "\xC0\xAF", {R, R}},
      {"overlong three-byte NUL", "\xE0\x80\x80", {R, R, R}},
      {"encoded surrogate", "\xED\xA0\x80", {R, R, R}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JavaBridge::newStringUTF(c.utf8).units, c.expected) << c.name;
  }
}

TEST(JavaString, UnpairedSurrogatesBecomeReplacementCharacters) {
  const std::string replacement = "\xEF\xBF\xBD";
  EXPECT_EQ(JavaBridge::toStdString(JavaString{{0xD83D}}), replacement);
  EXPECT_EQ(JavaBridge::toStdString(JavaString{{0xDC21, u'x'}}), replacement + "x");
  // The first high surrogate has no partner and is replaced alone; it must not swallow the second,
  // which still pairs with 0xDC21.
  EXPECT_EQ(JavaBridge::toStdString(JavaString{{0xD83D, 0xD83D, 0xDC21}}),
            replacement + "\xF0\x9F\x90\xA1");
}

}  // namespace
}  // namespace engine
