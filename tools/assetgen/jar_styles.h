#pragma once
// The look of each of the 50 jars: outline family, glass tint, pattern and lid.

#include "jar_shape.h"

namespace assetgen {

JarStyle jarStyle(int jar);

}  // namespace assetgen
