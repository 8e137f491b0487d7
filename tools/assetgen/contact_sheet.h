#pragma once
// One picture of everything the generator made, for a look in review: every jar with its caps,
// markers and spawn line, every fish, and every other picture.

#include <string>
#include <vector>

#include "canvas.h"
#include "jar_shape.h"

namespace assetgen {

void makeContactSheet(const std::string& assetDir, const std::vector<JarShape>& jars,
                      const std::vector<std::string>& pictures, const Font& font,
                      const std::string& outPath);

}  // namespace assetgen
