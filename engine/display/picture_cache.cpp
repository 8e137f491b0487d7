#include "engine/picture_cache.h"

#include "engine/debug_log.h"
#include "engine/director.h"
#include "surface_picture.h"

namespace engine {

PictureCache& PictureCache::shared() {
  static PictureCache cache;
  return cache;
}

PicturePtr PictureCache::get(const std::string& fileName) {
  if (fileName.empty()) return nullptr;
  const std::filesystem::path path = Director::instance().assetPath(fileName);
  // Keyed by the resolved path, so that a test switching asset folders never sees a stale picture.
  const std::string key = path.string();
  if (auto found = entries_.find(key); found != entries_.end()) return found->second;

  auto decoded = decodePictureFile(path, fileName);
  if (!decoded) errorLog("picture", "cannot load " + key + ": " + decoded.error());
  PicturePtr picture = decoded ? *decoded : nullptr;
  // Failures are remembered too: every sprite of a missing file asks again, and one line about
  // the file is enough.
  entries_.emplace(key, picture);
  return picture;
}

void PictureCache::clear() { entries_.clear(); }

}  // namespace engine
