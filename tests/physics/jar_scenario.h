#pragma once
// A jar-like container full of fish on springs: shared by the stacking test and the benchmark.
//
// The jar is a static body of three thick boxes (floor and two walls, kWall thick) open at the
// top; each fish is a dynamic disc held by a damped spring (stiffness 1, damping 20) from the
// jar's origin, as the play area holds them.

#include <vector>

#include "engine/physics_joint_distance.h"
#include "engine/physics_joint_spring.h"
#include "physics_test_scene.h"

namespace engine::testing {

class JarScenario {
 public:
  static constexpr float kInnerHalfWidth = 200.0f;
  static constexpr float kWallHeight = 1400.0f;
  static constexpr float kWall = 30.0f;

  /// `count` discs of `radius` stacked in rows on the floor of the jar.
  JarScenario(PhysicsTestScene& scene, float radius, int count) : t_(scene) {
    auto jarBody = PhysicsBody::create(false);
    const float w = kInnerHalfWidth, h = kWallHeight, d = kWall;
    addBox(*jarBody, -w - d, -d, w + d, 0.0f);
    addBox(*jarBody, -w - d, 0.0f, -w, h);
    addBox(*jarBody, w, 0.0f, w + d, h);
    jar = t_.add(std::move(jarBody), {0.0f, 0.0f});
    const float pitch = 2.0f * radius + 2.0f;
    const int perRow = static_cast<int>((2.0f * w) / pitch);
    for (int i = 0; i < count; ++i) {
      const float x = -w + pitch / 2 + static_cast<float>(i % perRow) * pitch;
      const float y = radius + 1.0f + static_cast<float>(i / perRow) * pitch;
      fish.push_back(t_.add(PhysicsBody::createCircle(radius), {x, y}));
      springTo(fish.back(), 1);
    }
  }

  /// `count` springs (stiffness 1, damping 20) from the jar's origin to `fishNode`'s centre.
  void springTo(Node* fishNode, int count) {
    for (int i = 0; i < count; ++i)
      t_.world->addJoint(PhysicsJointSpring::create(physicsBodyOf(jar), physicsBodyOf(fishNode), {},
                                                    {}, 1.0f, 20.0f));
  }

  /// The puffing step of the play area for fish `k`: a body of `radius`, a doubled spring and a
  /// link to the next fish (a single spring and no link for the last).
  void puff(std::size_t k, float radius) {
    fish[k]->setBody(PhysicsBody::createCircle(radius));
    const bool last = k + 1 == fish.size();
    if (!last)
      t_.world->addJoint(
          PhysicsJointDistance::create(physicsBodyOf(fish[k]), physicsBodyOf(fish[k + 1]), {}, {}));
    springTo(fish[k], last ? 1 : 2);
  }

  /// True when no fish has gone through the floor or a wall (leaving over the top is allowed).
  /// A pressed fish may sink into a wall; past the wall's middle it would come out on the far
  /// side.
  bool noneThroughTheWalls() const {
    const float middle = kInnerHalfWidth + kWall / 2;
    for (const Node* f : fish) {
      const Vec2 p = f->getPosition();
      if (p.y < -kWall / 2) return false;
      if (p.y < kWallHeight && (p.x < -middle || p.x > middle)) return false;
    }
    return true;
  }

  Node* jar = nullptr;
  std::vector<Node*> fish;

 private:
  static void addBox(PhysicsBody& body, float x0, float y0, float x1, float y1) {
    const Vec2 corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    body.addPolygon(corners);
  }

  PhysicsTestScene& t_;
};

}  // namespace engine::testing
