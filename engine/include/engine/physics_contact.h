#pragma once
// What a contact-begin listener is told: the two shapes that started touching.
//
// Order of the two shapes, the same every time for a given pair: a dynamic body's shape comes
// before a static body's; between two bodies of the same kind, the body that joined the world
// first comes first. So a fish touching the jar is shape A, the jar shape B.

namespace engine {

class PhysicsShape;

class PhysicsContact {
 public:
  /// A contact between `a` and `b` (in that order). Valid for the listener call only.
  PhysicsContact(PhysicsShape* a, PhysicsShape* b) : a_(a), b_(b) {}

  /// The first shape (see the order above).
  PhysicsShape* getShapeA() const { return a_; }
  /// The second shape.
  PhysicsShape* getShapeB() const { return b_; }

 private:
  PhysicsShape* a_;
  PhysicsShape* b_;
};

}  // namespace engine
