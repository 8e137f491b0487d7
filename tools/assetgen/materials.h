#pragma once
// Surfaces and collision masks of the bodies in "PufferFish.plist".
//
// The play area sets the jar's collision mask to 2 and each cap's to 1, and fish keep the
// engine's defaults (category and collision all ones, contact test 0). Two bodies collide when
// each one's category meets the other's collision mask, so with jar and table in category 1 and
// caps in category 2: fish hit everything, caps rest on the jar (2 & 2, 1 & 1) and on the table,
// and caps ignore each other. A jar contact-test mask of 1 meets every fish category, so
// fish-jar contacts reach the play area's contact handler; cap-jar contacts do not (2 & 1 = 0).

#include <cstdint>

namespace assetgen {

struct Material {
  double density;
  double friction;
  double restitution;
  std::uint32_t category;
  std::uint32_t collision;
  std::uint32_t contactTest;
};

inline constexpr std::uint32_t kAllBits = 0xFFFFFFFFu;

inline constexpr Material kGlass{1.0, 0.4, 0.2, 1, kAllBits, 1};
inline constexpr Material kTableTopMaterial{1.0, 0.5, 0.2, 1, kAllBits, 0};
/// Fish that reach the floor stay there (no bounce), inside the floor strips.
inline constexpr Material kFloorMaterial{1.0, 1.0, 0.0, 1, kAllBits, 0};
/// A lid weighs about as much as three puffer fish (each 0.1 x 625 pi): enough to stay put
/// under the pour, not enough to hold a jar that is fuller than its glass.
inline constexpr Material kCapMaterial{0.17, 0.6, 0.1, 2, kAllBits, 0};

/// The engine's default fish material (the play area gives every fish this).
inline constexpr double kFishDensity = 0.1;
inline constexpr double kFishFriction = 0.5;
inline constexpr double kFishRestitution = 0.5;

}  // namespace assetgen
