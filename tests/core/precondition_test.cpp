// A broken precondition of the scene tree stops a debug build at once, saying which; left to
// run, each would corrupt memory later and far away.

#include <memory>

#include <gtest/gtest.h>

#include "engine/actions.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

#ifndef NDEBUG

// A child that, while its parent is being destroyed, schedules on it (or runs an action).
class Clinging : public Node {
 public:
  explicit Clinging(bool withAction) : withAction_(withAction) {}
  ~Clinging() override {
    if (withAction_) {
      getParent()->runAction(actions::delay(1.0f));
    } else {
      getParent()->scheduleOnce([] {}, 1.0f, "late");
    }
  }

 private:
  bool withAction_;
};

TEST(PreconditionDeathTest, BrokenPreconditionsOfTheTreeStopWithAMessage) {
  testing::Harness h;
  h.run(Scene::create());
  EXPECT_DEATH(
      {
        Node* child = h.scene()->addChild(Node::create());
        // A second owner for a node that already has a parent.
        h.scene()->addChild(std::unique_ptr<Node>(child));
      },
      "engine precondition broken: a node can have one parent only");
  EXPECT_DEATH(
      {
        auto parent = Node::create();
        parent->addChild(std::make_unique<Clinging>(false));
        parent.reset();
      },
      "engine precondition broken: a timer was scheduled on a node being destroyed");
  EXPECT_DEATH(
      {
        auto parent = Node::create();
        parent->addChild(std::make_unique<Clinging>(true));
        parent.reset();
      },
      "engine precondition broken: an action was run on a node being destroyed");
}

#endif

}  // namespace
}  // namespace engine
