// Bytes in: the shape-file reader must answer (accept or refuse) without crashing, and what it
// accepts must build bodies that a world can step.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "body_builder.h"
#include "engine/director.h"
#include "engine/node.h"
#include "engine/physics_scene.h"
#include "engine/scene.h"
#include "shape_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace engine;
  const auto r = parseShapeFile(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!r || r->empty()) return 0;
  Director& director = Director::instance();
  director.reset();
  director.runWithScene(createPhysicsScene({0.0f, -300.0f}));
  Node* layer = director.getRunningScene()->addChild(Node::create());
  for (const BodyDefinition& def : *r) {
    auto node = Node::create();
    node->setBody(buildBody(def));
    layer->addChild(std::move(node));
  }
  director.runFrame();
  director.reset();
  return 0;
}
