#include "jar_world.h"

#include <chipmunk/chipmunk.h>

#include "jar_layout.h"
#include "materials.h"

namespace assettest {

using assetgen::Pt;

namespace {
constexpr std::uint32_t kJarCollisionMask = 2;  // the play area sets these
constexpr std::uint32_t kCapCollisionMask = 1;

void setCollisionMask(cpBody* body, std::uint32_t mask) {
  cpBodyEachShape(
      body,
      [](cpBody*, cpShape* s, void* data) {
        cpShapeFilter f = cpShapeGetFilter(s);
        f.mask = *static_cast<std::uint32_t*>(data);
        cpShapeSetFilter(s, f);
      },
      &mask);
}
}  // namespace

JarWorld::JarWorld(const std::map<std::string, BodyDef>& bodies, int jar) : space_(cpSpaceNew()) {
  cpSpaceSetGravity(space_, cpv(0, -300));
  cpSpaceSetIterations(space_, 10);
  cpBody* table = cpSpaceGetStaticBody(space_);
  cpBodySetPosition(table, cpv(384, 0));
  addPolygons(table, bodies.at("PA_Table"));
  if (jar == 0) return;
  const assetgen::JarLayout& row = assetgen::jarLayout(jar);
  jar_ = cpSpaceAddBody(space_, cpBodyNewStatic());
  cpBodySetPosition(jar_, cpv(row.centre.x, row.centre.y));
  addPolygons(jar_, bodies.at("Fish_Jar_" + std::to_string(jar)));

  std::vector<std::pair<std::string, Pt>> caps = {{"PA_Cap_" + std::to_string(jar), row.cap}};
  if (const auto second = assetgen::secondCap(jar)) {
    caps.push_back({assetgen::capName(jar, second->ownPicture), second->position});
  }
  for (const auto& [name, at] : caps) {
    const BodyDef& def = bodies.at(name);
    cpBody* body = cpSpaceAddBody(space_, cpBodyNew(0, 0));
    cpBodySetPosition(body, cpv(at.x, at.y));
    addPolygons(body, def);
    caps_.push_back(body);
  }
  // Masks the play area sets after attaching: the jar's collision mask 2, the caps' 1.
  setCollisionMask(jar_, kJarCollisionMask);
  for (cpBody* cap : caps_) setCollisionMask(cap, kCapCollisionMask);
}

JarWorld::~JarWorld() { cpSpaceFree(space_); }

cpShape* JarWorld::addPolygons(cpBody* body, const BodyDef& def) {
  cpShape* last = nullptr;
  for (const Fixture& f : def.fixtures) {
    std::vector<cpShape*> shapes;
    if (f.chain) {
      for (std::size_t i = 0; i + 1 < f.points.size(); ++i) {
        shapes.push_back(cpSegmentShapeNew(body, cpv(f.points[i].x, f.points[i].y),
                                           cpv(f.points[i + 1].x, f.points[i + 1].y), f.radius));
      }
    } else {
      std::vector<cpVect> verts;
      for (const Pt& p : f.points) verts.push_back(cpv(p.x, p.y));
      shapes.push_back(cpPolyShapeNewRaw(body, static_cast<int>(verts.size()), verts.data(), 0));
    }
    for (cpShape* shape : shapes) {
      cpSpaceAddShape(space_, shape);
      cpShapeSetFriction(shape, f.friction);
      cpShapeSetElasticity(shape, f.restitution);
      if (def.dynamic) cpShapeSetDensity(shape, f.density);
      // Chipmunk filters by category & mask both ways, as the engine's rule does.
      cpShapeSetFilter(shape, cpShapeFilterNew(CP_NO_GROUP, def.category, def.collision));
      last = shape;
    }
  }
  return last;
}

cpBody* JarWorld::dropFish(Pt at, Pt v, double radius) {
  cpBody* body = cpSpaceAddBody(space_, cpBodyNew(0, 0));
  cpBodySetPosition(body, cpv(at.x, at.y));
  cpBodySetVelocity(body, cpv(v.x, v.y));
  cpShape* shape = cpSpaceAddShape(space_, cpCircleShapeNew(body, radius, cpvzero));
  cpShapeSetDensity(shape, assetgen::kFishDensity);
  cpShapeSetFriction(shape, assetgen::kFishFriction);
  cpShapeSetElasticity(shape, assetgen::kFishRestitution);
  fish_.push_back(body);
  return body;
}

cpBody* JarWorld::spawnSmallFish(Pt at) {
  cpBody* body = dropFish(at, {0, 0}, 10);
  const cpVect anchor = cpBodyGetPosition(jar_);
  const double rest = cpvdist(anchor, cpv(at.x, at.y));
  cpSpaceAddConstraint(space_, cpDampedSpringNew(jar_, body, cpvzero, cpvzero, rest, 1, 20));
  return body;
}

void JarWorld::step() { cpSpaceStep(space_, 1.0 / 60); }

}  // namespace assettest
