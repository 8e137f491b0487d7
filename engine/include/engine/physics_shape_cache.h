#pragma once
// Named bodies loaded from shape files and set on sprites on request. The file format is
// described in engine/physics/SHAPE_FILE.md.

#include <memory>
#include <string>

namespace engine {

class Node;
class PhysicsBody;

class PhysicsShapeCache {
 public:
  /// The one shared cache (lives until the process ends; never null).
  static PhysicsShapeCache* getInstance();

  /// Loads the shape file `fileName` from the asset folder (Director::assetPath). A file loaded
  /// before is not read again; a body name already known keeps its first definition. A missing
  /// or malformed file adds nothing, logs one line and returns false.
  bool addShapesWithFile(const std::string& fileName);
  /// Replaces `node`'s body with a new body `bodyName` (shapes, masks, materials, kind) and sets
  /// the node's anchor point from the file. False, and the node untouched, for an unknown name
  /// or a null node.
  bool setBodyOnSprite(const std::string& bodyName, Node* node);
  /// A new body `bodyName` without a node; nullptr for an unknown name.
  std::unique_ptr<PhysicsBody> createBodyWithName(const std::string& bodyName) const;
  /// True when a loaded file defines `bodyName`.
  bool hasBody(const std::string& bodyName) const;
  /// Forgets every loaded body and file (bodies already set on nodes stay).
  void removeAllShapes();

  ~PhysicsShapeCache();
  PhysicsShapeCache(const PhysicsShapeCache&) = delete;
  PhysicsShapeCache& operator=(const PhysicsShapeCache&) = delete;

 private:
  PhysicsShapeCache();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
