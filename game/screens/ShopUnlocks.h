#pragma once
// Which fish skins are open: one saved bool per fish, "Fishopen_%d".

#include <string>

namespace shop {

/// The saved key of fish `fish` ("Fishopen_%d").
std::string fishOpenKey(int fish);
/// True when fish `fish` is open (an absent key reads as locked).
bool isFishOpen(int fish);
/// Saves whether fish `fish` is open and flushes the store.
void setFishOpen(int fish, bool open);

}  // namespace shop
