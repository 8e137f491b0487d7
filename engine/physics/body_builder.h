#pragma once
// Bodies made from shape-file definitions.

#include <memory>

#include "engine/physics_body.h"
#include "shape_file.h"

namespace engine {

/// A new body with the definition's kind, fixtures, rotation switch and masks.
std::unique_ptr<PhysicsBody> buildBody(const BodyDefinition& definition);

}  // namespace engine
