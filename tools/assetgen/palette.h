#pragma once
// One palette for every screen: a sunny seaside with cream panels, navy ink and bright buttons.

#include "jar_shape.h"

namespace assetgen::palette {

inline constexpr Rgb kInk{0.13, 0.22, 0.40};         // outlines and dark text
inline constexpr Rgb kCream{1.0, 0.97, 0.90};        // panels
inline constexpr Rgb kCreamShade{0.93, 0.86, 0.74};  // panel rims
inline constexpr Rgb kSeaTop{0.56, 0.85, 0.93};
inline constexpr Rgb kSeaDeep{0.13, 0.50, 0.70};
inline constexpr Rgb kSeaNight{0.07, 0.27, 0.45};
inline constexpr Rgb kCoral{0.96, 0.45, 0.38};
inline constexpr Rgb kSun{1.0, 0.77, 0.27};
inline constexpr Rgb kSky{0.33, 0.66, 0.92};
inline constexpr Rgb kLeaf{0.42, 0.77, 0.36};
inline constexpr Rgb kGrape{0.62, 0.46, 0.85};
inline constexpr Rgb kWood{0.80, 0.59, 0.38};
inline constexpr Rgb kWoodDark{0.55, 0.37, 0.22};
inline constexpr Rgb kSand{0.95, 0.85, 0.64};
inline constexpr Rgb kWhite{1, 1, 1};
inline constexpr Rgb kGrey{0.62, 0.65, 0.70};

}  // namespace assetgen::palette
