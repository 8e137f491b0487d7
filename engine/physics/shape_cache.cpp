/*
 * Loads shape files into a process-wide table of body definitions and builds bodies from it by
 * name. A file is parsed in full before its definitions are stored, so a refused file adds
 * nothing. Bodies are built anew on each request, and the definitions stay in the table until
 * removeAllShapes().
 */
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "body_builder.h"
#include "engine/debug_log.h"
#include "engine/director.h"
#include "engine/node.h"
#include "engine/physics_body.h"
#include "engine/physics_shape_cache.h"
#include "shape_file.h"

namespace engine {

namespace {

constexpr std::string_view kLogTag = "physics";

}  // namespace

struct PhysicsShapeCache::Impl {
  std::set<std::string> files;
  std::map<std::string, BodyDefinition, std::less<>> bodies;
};

PhysicsShapeCache::PhysicsShapeCache() : impl_(std::make_unique<Impl>()) {}
PhysicsShapeCache::~PhysicsShapeCache() = default;

PhysicsShapeCache* PhysicsShapeCache::getInstance() {
  static PhysicsShapeCache cache;
  return &cache;
}

bool PhysicsShapeCache::addShapesWithFile(const std::string& fileName) {
  const std::string path = Director::instance().assetPath(fileName).string();
  // Files are known by resolved path, so two names that resolve to the same path load once.
  if (impl_->files.count(path)) return true;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errorLog(kLogTag, std::string("cannot read shape file ").append(path));
    return false;
  }
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto parsed = parseShapeFile(bytes);
  if (!parsed) {
    errorLog(kLogTag,
             std::string("shape file ").append(path).append(" refused: ").append(parsed.error()));
    return false;
  }
  for (BodyDefinition& def : *parsed) {
    // The name is copied first because the definition, which holds it, is moved in the same call.
    std::string name = def.name;
    // A name already in the table keeps its earlier definition; the later one is dropped without
    // an error.
    impl_->bodies.try_emplace(std::move(name), std::move(def));
  }
  // Recorded only after success, so a file that failed can be tried again.
  impl_->files.insert(path);
  return true;
}

std::unique_ptr<PhysicsBody> PhysicsShapeCache::createBodyWithName(
    const std::string& bodyName) const {
  auto it = impl_->bodies.find(bodyName);
  return it == impl_->bodies.end() ? nullptr : buildBody(it->second);
}

bool PhysicsShapeCache::setBodyOnSprite(const std::string& bodyName, Node* node) {
  auto it = impl_->bodies.find(bodyName);
  if (!node || it == impl_->bodies.end()) return false;
  // The anchor first: the body's origin is the node position, which is the anchor point.
  node->setAnchorPoint(it->second.anchorPoint);
  node->setBody(buildBody(it->second));
  return true;
}

bool PhysicsShapeCache::hasBody(const std::string& bodyName) const {
  return impl_->bodies.count(bodyName) != 0;
}

void PhysicsShapeCache::removeAllShapes() {
  // The file list must go too, or a later addShapesWithFile() would return true without loading
  // anything.
  impl_->bodies.clear();
  impl_->files.clear();
}

}  // namespace engine
