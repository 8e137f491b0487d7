// Actions that happen at once, mostly as steps of a sequence.
#include <utility>

#include "engine/actions.h"
#include "engine/node.h"

namespace engine::actions {

namespace {

// Adapts a plain function to an action: update ignores the progress value and calls the function
// with the target.
class Instant final : public InstantAction {
 public:
  explicit Instant(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
  void update(float) override {
    // Calling an empty std::function throws, so an empty one does nothing.
    if (fn_) fn_(target_);
  }

 private:
  std::function<void(Node*)> fn_;
};

ActionPtr instant(std::function<void(Node*)> fn) {
  return std::make_unique<Instant>(std::move(fn));
}

}  // namespace

ActionPtr show() {
  return instant([](Node* n) { n->setVisible(true); });
}
ActionPtr hide() {
  return instant([](Node* n) { n->setVisible(false); });
}
ActionPtr place(Vec2 position) {
  return instant([position](Node* n) { n->setPosition(position); });
}
ActionPtr setOpacity(std::uint8_t opacity) {
  return instant([opacity](Node* n) { n->setOpacity(opacity); });
}
ActionPtr callFunc(std::function<void()> fn) {
  return instant([fn = std::move(fn)](Node*) {
    // Instant sees this lambda, which is never empty, so the caller's function needs its own
    // check.
    if (fn) fn();
  });
}
// Removal with cleanup also stops the node's other actions; without a parent it does nothing.
ActionPtr removeSelf() {
  return instant([](Node* n) { n->removeFromParent(true); });
}

}  // namespace engine::actions
