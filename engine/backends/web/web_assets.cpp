#include "engine/backends/web_assets.h"

#include <emscripten.h>

namespace {

// The page's loader keeps the names of the files still to come.
EM_JS(int, quill_asset_on_its_way, (const char* name), {
  return Module.quillmoorAssetPending && Module.quillmoorAssetPending(UTF8ToString(name)) ? 1 : 0;
});

}  // namespace

namespace engine::web {

bool assetArrived(const std::string& fileName) {
  return quill_asset_on_its_way(fileName.c_str()) == 0;
}

}  // namespace engine::web
