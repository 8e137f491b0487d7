#pragma once
// The fish skin the player chose, as the play areas and the shop read it: the saved
// "WhichFishSelected", taken only when it is a skin number.

/// Fish skins are numbered 1 to kFishSkinCount.
inline constexpr int kFishSkinCount = 30;

/// `fish` when it is a skin number (1..30), otherwise fish 1 (a store damaged or edited by
/// hand, or a first launch cut short before the choice was saved).
int validFishSkin(int fish);

/// The saved choice through validFishSkin(); the store itself is left as it is.
int savedFishSkin();
