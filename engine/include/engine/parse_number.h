#pragma once
// Numbers read from text: command lines, settings files, property lists. One rule everywhere.

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

/// Whether "inf", "-inf" and "nan" count as floating-point numbers.
enum class NonFinite { kRefused, kAccepted };

/// The whole of `text` as a Number (an integer or floating-point type), or nothing: "12x", "",
/// " 12", "+12" and a value out of the type's range are not numbers, nor (unless accepted)
/// infinities and NaN. Formats that allow spaces or a plus sign strip them first.
template <class Number>
std::optional<Number> parseNumber(std::string_view text,
                                  NonFinite nonFinite = NonFinite::kRefused) {
  static_assert(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>);
  if (text.empty()) return std::nullopt;
  Number value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  (void)nonFinite;  // integers have no such values
  if constexpr (std::is_floating_point_v<Number>) {
    if (nonFinite == NonFinite::kRefused && !std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace engine
