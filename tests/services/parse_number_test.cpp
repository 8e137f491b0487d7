// The one rule for numbers in text: the whole text, nothing around it, within the type's range.

#include "engine/parse_number.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ParseNumber, TakesTheWholeTextOrNothing) {
  struct Case {
    std::string_view text;
    std::optional<int> expected;
  };
  // The last number has only digits but is too large for an int, so it must be refused and not
  // wrapped or cut to the limit.
  const Case cases[] = {
      {"12", 12},
      {"-7", -7},
      {"0", 0},
      {"", std::nullopt},
      {"12x", std::nullopt},
      {" 12", std::nullopt},
      {"12 ", std::nullopt},
      {"+12", std::nullopt},
      {"1.5", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseNumber<int>(c.text), c.expected) << c.text;
  // std::uint8_t is a character type on common platforms, yet the text must be read as a number
  // and not as the character '2'.
  EXPECT_EQ(parseNumber<std::uint8_t>("255"), 255);
  EXPECT_EQ(parseNumber<std::uint8_t>("256"), std::nullopt);
  // A minus sign is refused for an unsigned type; wrapping would give 4294967295.
  EXPECT_EQ(parseNumber<std::uint32_t>("-1"), std::nullopt);
}

TEST(ParseNumber, FloatingPointRefusesInfinityAndNanUnlessAccepted) {
  EXPECT_EQ(parseNumber<double>("2.5e3"), 2500.0);
  EXPECT_EQ(parseNumber<float>("-0.25"), -0.25f);
  EXPECT_EQ(parseNumber<double>("1e999"), std::nullopt);  // beyond a double
  for (std::string_view text : {"inf", "-inf", "nan"}) {
    EXPECT_EQ(parseNumber<float>(text), std::nullopt) << text;
    const auto accepted = parseNumber<float>(text, NonFinite::kAccepted);
    ASSERT_TRUE(accepted) << text;
    // The check asks for "not finite" because a NaN compares unequal even to itself, so one
    // equality check could not serve all three texts.
    EXPECT_FALSE(std::isfinite(*accepted)) << text;
  }
}

}  // namespace
}  // namespace engine
