#pragma once
// Every file the game loads from its asset folder, by exact name, and the sources they come from.

#include <string>
#include <vector>

namespace assetgen {

enum class AssetKind { Picture, Sound, Font, PropertyList };

struct AssetName {
  std::string name;
  AssetKind kind;
};

/// Every asset, with the numbered patterns expanded. The font is copied in by the build.
std::vector<AssetName> assetInventory();
AssetKind kindOf(const std::string& name);

}  // namespace assetgen
