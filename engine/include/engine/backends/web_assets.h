#pragma once
// The page's asset packs (web/loader.js): the game starts once the first pack is in the asset
// folder; the others land there while it runs.

#include <string>

namespace engine::web {

/// False while `fileName` belongs to a pack the page is still downloading (the answer for
/// Director::assetArrived).
bool assetArrived(const std::string& fileName);

}  // namespace engine::web
