#pragma once
// A Chipmunk world laid out like the level play area: table, one jar with its caps, gravity
// (0, -300), fish as circles of the engine's default material on soft springs to the jar. Bodies
// come from the generated shape file; the masks are set as the play area sets them.

#include <map>
#include <string>
#include <vector>

#include <chipmunk/chipmunk.h>

#include "jar_shape.h"
#include "shape_file_reader.h"

namespace assettest {

class JarWorld {
 public:
  /// The world of `jar`, or only the table and floor when `jar` is 0.
  JarWorld(const std::map<std::string, BodyDef>& bodies, int jar);
  ~JarWorld();
  JarWorld(const JarWorld&) = delete;
  JarWorld& operator=(const JarWorld&) = delete;

  /// A small fish at `at`, tied to the jar by a spring of stiffness 1 and damping 20.
  cpBody* spawnSmallFish(assetgen::Pt at);
  /// A fish of `radius` at `at` with velocity `v` and no spring.
  cpBody* dropFish(assetgen::Pt at, assetgen::Pt v, double radius);
  void step();  ///< one 1/60 s frame
  const std::vector<cpBody*>& fish() const { return fish_; }
  cpBody* cap(std::size_t i) const { return caps_[i]; }

 private:
  cpShape* addPolygons(cpBody* body, const BodyDef& def);
  cpSpace* space_;
  cpBody* jar_ = nullptr;
  std::vector<cpBody*> caps_;
  std::vector<cpBody*> fish_;
};

}  // namespace assettest
