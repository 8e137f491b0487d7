#pragma once
// The two mask rules, kept apart from Chipmunk so that they can be checked on their own.

#include <cstdint>

namespace engine {

struct BodyMasks {
  std::uint32_t category;
  std::uint32_t collision;
  std::uint32_t contactTest;
};

/// Each body's category must be in the other's collision mask.
constexpr bool masksCollide(const BodyMasks& a, const BodyMasks& b) {
  return (a.category & b.collision) != 0 && (b.category & a.collision) != 0;
}

/// Either body's category in the other's contact-test mask is enough.
constexpr bool masksRaiseContact(const BodyMasks& a, const BodyMasks& b) {
  return (a.category & b.contactTest) != 0 || (b.category & a.contactTest) != 0;
}

}  // namespace engine
