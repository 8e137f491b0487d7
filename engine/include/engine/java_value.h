#pragma once
// Values that cross the Java bridge: the few JNI types the game passes and gets back.

#include <string>
#include <variant>

namespace engine {

/// A Java string: UTF-16 code units, as the Java side holds it (unpaired surrogates allowed).
struct JavaString {
  std::u16string units;  ///< UTF-16 code units
  bool operator==(const JavaString&) const = default;
};

/// void (std::monostate), boolean, int, float or java.lang.String.
using JavaValue = std::variant<std::monostate, bool, int, float, JavaString>;

}  // namespace engine
