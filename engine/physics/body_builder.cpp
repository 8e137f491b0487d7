/*
 * Turns one parsed definition into a new body: the kind is given at creation, then each fixture is
 * added as a circle, polygon or chain, and the rotation switch and masks follow. A circle keeps
 * its centre as the first of its points.
 */
#include "body_builder.h"

namespace engine {

std::unique_ptr<PhysicsBody> buildBody(const BodyDefinition& definition) {
  auto body = PhysicsBody::create(definition.dynamic);
  for (const FixtureDefinition& f : definition.fixtures) {
    switch (f.kind) {
      case FixtureDefinition::Kind::kCircle:
        body->addCircle(f.radius, f.material, f.points[0]);
        break;
      case FixtureDefinition::Kind::kPolygon:
        body->addPolygon(f.points, f.material, f.radius);
        break;
      case FixtureDefinition::Kind::kChain:
        body->addChain(f.points, f.radius, f.closed, f.material);
        break;
    }
  }
  body->setRotationEnable(definition.rotationEnabled);
  body->setCategoryBitmask(definition.category);
  body->setCollisionBitmask(definition.collision);
  body->setContactTestBitmask(definition.contactTest);
  return body;
}

}  // namespace engine
