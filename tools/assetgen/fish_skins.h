#pragma once
// The 30 puffer skins: colours, pattern, face and fins of each.

#include "jar_shape.h"

namespace assetgen {

inline constexpr int kSkinCount = 30;

struct Skin {
  Rgb body;
  Rgb belly;
  Rgb accent;  ///< pattern colour
  Rgb fin;
  int pattern = 0;  ///< 0 plain, 1 spots, 2 stripes, 3 freckles, 4 two-tone, 5 stars, 6 hearts,
                    ///< 7 rings, 8 zigzag, 9 rainbow bands
  int face = 0;     ///< 0 smile, 1 content, 2 wink, 3 surprised, 4 tongue, 5 blush
  int fins = 0;     ///< 0 round, 1 frilly, 2 pointed
  int extra = 0;    ///< 0 none, 1 crown, 2 bow, 3 leaf sprout, 4 glasses
};

const Skin& skin(int number);

}  // namespace assetgen
