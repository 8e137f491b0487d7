#pragma once
// What every generated jar must satisfy; the generator refuses a jar that fails, and the tests
// run the same checks.

#include <string>
#include <vector>

#include "jar_shape.h"

namespace assetgen {

/// Empty when the jar holds its spawn line, lets a puffer reach every marker, stands on the
/// table and has its mouths under its caps.
std::vector<std::string> jarProblems(const JarShape& jar);

/// Shortest distance from `p` to the inner surface of the glass.
double clearance(const JarShape& jar, Pt p);

}  // namespace assetgen
