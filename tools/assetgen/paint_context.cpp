/*
 * Saves a canvas in the output folder and records its bare name, which the caller can check
 * against the inventory.
 */
#include "painters.h"

namespace assetgen {

void PaintContext::save(const Canvas& canvas, const std::string& name) const {
  canvas.save(outDir + "/" + name);
  written->push_back(name);
}

}  // namespace assetgen
