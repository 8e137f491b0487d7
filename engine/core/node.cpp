/*
 * The scene tree: a parent owns its children, and each node carries a transform, an optional
 * physics body, and timers and actions kept by the director's services under the node's address.
 * Adding to a running parent enters the child at once; removal exits it, optionally cleans it up,
 * and hands it to the director for destruction. Moving a node informs its body, while the body
 * writes back through setTransformFromBody. Drawing walks the tree from parent to child, passing
 * down the world transform and opacity, in an order cached in sortedChildren_.
 */
#include "engine/node.h"

#include <algorithm>

#include "director_lifetime.h"
#include "engine/action.h"
#include "engine/action_manager.h"
#include "engine/assert.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/node_body.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/scheduler.h"

namespace engine {

namespace {
// Shared by all parents and only ever increased, so later additions sort after earlier ones of
// equal z.
std::uint64_t g_orderOfArrival = 0;
}  // namespace

Node::Node() = default;

Node::~Node() {
  destroying_ = true;
  // Nodes can outlive the director at shutdown; there is then no scheduler or dispatcher left to
  // unregister from.
  if (!detail::directorAlive()) return;
  Director& director = Director::instance();
  director.scheduler().unscheduleAllFor(this);
  director.scheduler().unscheduleUpdate(this);
  director.actionManager().removeAllFor(this);
  director.dispatcher().removeListenersFor(this);
  // Children go first so that their bodies leave the world while ours still exists.
  children_.clear();
  body_.reset();
}

std::unique_ptr<Node> Node::create() { return std::make_unique<Node>(); }

void Node::addChildNode(std::unique_ptr<Node> child, int localZOrder) {
  ENGINE_ASSERT(child != nullptr, "addChild needs a node");
  ENGINE_ASSERT(child->parent_ == nullptr, "a node can have one parent only");
  Node* raw = child.get();
  raw->parent_ = this;
  raw->localZOrder_ = localZOrder;
  raw->orderOfArrival_ = ++g_orderOfArrival;
  children_.push_back(std::move(child));
  childrenDirty_ = true;
  // Runs last, so onEnter sees the parent link and can find the scene. Under a parent that is not
  // running, the child waits for the parent's own onEnter.
  if (running_) raw->onEnter();
}

// Does nothing if the node is not a direct child. The removed node is passed to the director
// instead of being destroyed here, because the call may come from one of its own callbacks, as
// with removeSelf.
void Node::removeChild(Node* child, bool cleanupChild) {
  std::unique_ptr<Node> owned = releaseChild(child);
  if (!owned) return;
  if (cleanupChild) owned->cleanup();
  Director::instance().destroyAtFrameEnd(std::move(owned));
}

// Gives the child to the caller without cleanup, so its actions and timers stay registered.
// Returns null if it is not a direct child.
std::unique_ptr<Node> Node::releaseChild(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Node> owned = std::move(*it);
  children_.erase(it);
  childrenDirty_ = true;
  if (owned->running_) {
    owned->onExit();
  } else {
    // Taken from a scene that is off the stage: its bodies are still in that scene's world.
    owned->bodiesLeaveWorld();
  }
  // Cleared only after onExit, which climbs the parent links to find the scene. A null parent also
  // lets the node be added elsewhere.
  owned->parent_ = nullptr;
  return owned;
}

void Node::removeFromParent(bool cleanupSelf) {
  if (parent_) parent_->removeChild(this, cleanupSelf);
}

// Skips onExit, cleanup and the director's deferred destruction; the children's destructors do the
// unregistering. The sorted list must be emptied too, since it holds raw pointers to them.
void Node::destroyChildrenNow() {
  children_.clear();
  sortedChildren_.clear();
}

void Node::removeAllChildren(bool cleanupChildren) {
  // removeChild erases from children_, so the loop needs a copy. A child already gone by its turn
  // is harmless, as releaseChild only compares the pointer.
  std::vector<Node*> all;
  all.reserve(children_.size());
  for (auto& c : children_) all.push_back(c.get());
  for (Node* c : all) removeChild(c, cleanupChildren);
}

// Rebuilds the cached order by z, then by arrival: z values 0, 0, -1 added in that order come out
// as third, first, second.
void Node::sortChildrenIfNeeded() const {
  if (!childrenDirty_ && sortedChildren_.size() == children_.size()) return;
  sortedChildren_.clear();
  sortedChildren_.reserve(children_.size());
  for (auto& c : children_) sortedChildren_.push_back(c.get());
  std::stable_sort(sortedChildren_.begin(), sortedChildren_.end(), [](Node* a, Node* b) {
    if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  childrenDirty_ = false;
}

// The reference is to the cache, so its contents change when a later call sorts again.
const std::vector<Node*>& Node::getChildren() const {
  sortChildrenIfNeeded();
  return sortedChildren_;
}

// Looks at direct children only and returns the first match in the order they were added, not in z
// order.
Node* Node::getChildByTag(int tag) const {
  for (auto& c : children_)
    if (c->tag_ == tag) return c.get();
  return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

Scene* Node::getScene() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  // The root need not be a Scene; a detached tree gives null.
  return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::onEnter() {
  // Set before the children enter, so that a child added during this call is entered by
  // addChildNode; the copied list below does not contain it.
  running_ = true;
  if (body_) {
    if (Scene* scene = getScene()) body_->ownerEntered(*scene);
  }
  // Copy: a child's onEnter may add further children.
  std::vector<Node*> kids;
  kids.reserve(children_.size());
  for (auto& c : children_) kids.push_back(c.get());
  for (Node* c : kids)
    if (c->parent_ == this && !c->running_) c->onEnter();
}

// Mirrors onEnter: children leave before this node's body, and running_ drops last.
void Node::onExit() {
  std::vector<Node*> kids;
  kids.reserve(children_.size());
  for (auto& c : children_) kids.push_back(c.get());
  for (Node* c : kids)
    if (c->parent_ == this && c->running_) c->onExit();
  // A scene leaving the stage as a whole keeps its bodies in its world (see Scene::onExit).
  const Scene* scene = body_ ? getScene() : nullptr;
  if (body_ && !(scene && scene->isLeavingStage())) body_->ownerExited();
  running_ = false;
}

// Needed for nodes that are not running, as onExit would skip their children and leave those
// bodies in the world.
void Node::bodiesLeaveWorld() {
  if (body_) body_->ownerExited();
  for (auto& c : children_) c->bodiesLeaveWorld();
}

// Stops actions and timers in the whole subtree but leaves the tree and the running state as they
// are.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  unscheduleUpdate();
  for (auto& c : children_) c->cleanup();
}

// ---- properties ----------------------------------------------------------------------------

void Node::setPosition(Vec2 p) {
  position_ = p;
  bodyFollowNode();
}

void Node::setScale(float s) { setScale(s, s); }
void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
}
void Node::setScaleX(float sx) { scaleX_ = sx; }
void Node::setScaleY(float sy) { scaleY_ = sy; }

void Node::setAnchorPoint(Vec2 a) {
  anchor_ = a;
  bodyFollowNode();
}

void Node::setPositionIsLowerLeft(bool v) { positionIsLowerLeft_ = v; }

void Node::setContentSize(Size s) { contentSize_ = s; }

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  bodyFollowNode();
}

void Node::setLocalZOrder(int z) {
  if (z == localZOrder_) return;
  localZOrder_ = z;
  if (parent_) {
    // Only marks the order stale; the parent sorts when its children are next asked for.
    parent_->childrenDirty_ = true;
  }
}

// Writes the fields directly, because setPosition and setRotation would report the body's own
// movement back to it.
void Node::setTransformFromBody(Vec2 position, float rotationDegrees) {
  position_ = position;
  rotation_ = rotationDegrees;
}

void Node::bodyFollowNode() {
  if (body_) body_->ownerMoved();
}

// ---- transforms ----------------------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
  const Vec2 ap = getAnchorPointInPoints();
  const Vec2 pivot = positionIsLowerLeft_ ? position_ + ap : position_;
  // Read from right to left: move the anchor to the origin, scale, rotate, then move to the pivot.
  // With an anchor offset of (50, 25), pivot (200, 100) and scale 2, the corner (0, 0) goes to
  // (-50, -25), (-100, -50) and finally (100, 50).
  AffineTransform t = AffineTransform::translation(pivot);
  if (rotation_ != 0.0f) t = t.concat(AffineTransform::rotationClockwise(rotation_));
  t = t.concat(AffineTransform::scaling(scaleX_, scaleY_));
  return t.concat(AffineTransform::translation(-ap));
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  // Each ancestor goes on the left, so it applies after everything below it.
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
  return t;
}

// If a scale of 0 on the way up makes the transform singular, inverted() returns the identity and
// the point comes back unchanged.
Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
  return getNodeToWorldTransform().inverted().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

// In the parent's space, from this node's content size alone; children that stick out are not
// counted.
Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().applyToRect(
      Rect(0, 0, contentSize_.width, contentSize_.height));
}

// ---- timers --------------------------------------------------------------------------------

void Node::scheduleOnce(std::function<void()> fn, float delay, TimerKey key) {
  Director::instance().scheduler().schedule(this, std::move(key), std::move(fn), 0.0f, 0, delay);
}

void Node::schedule(std::function<void()> fn, float interval, TimerKey key) {
  // The interval is passed as the delay too, so the first call also waits for it.
  Director::instance().scheduler().schedule(this, std::move(key), std::move(fn), interval,
                                            kRepeatForever, interval);
}

void Node::schedule(std::function<void()> fn, float interval, unsigned repeat, float delay,
                    TimerKey key) {
  Director::instance().scheduler().schedule(this, std::move(key), std::move(fn), interval, repeat,
                                            delay);
}

void Node::unschedule(const TimerKey& key) {
  Director::instance().scheduler().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() { Director::instance().scheduler().unscheduleAllFor(this); }

bool Node::isScheduled(const TimerKey& key) const {
  return Director::instance().scheduler().isScheduled(this, key);
}

void Node::scheduleUpdate() {
  // The flag keeps repeated calls from registering the node twice.
  if (updateScheduled_) return;
  updateScheduled_ = true;
  Director::instance().scheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
  if (!updateScheduled_) return;
  updateScheduled_ = false;
  Director::instance().scheduler().unscheduleUpdate(this);
}

void Node::update(float /*dt*/) {}

// ---- actions -------------------------------------------------------------------------------

Action* Node::runAction(std::unique_ptr<Action> action) {
  // The action manager takes ownership; the returned pointer is only a handle for the caller.
  return Director::instance().actionManager().add(std::move(action), this);
}

void Node::stopAllActions() { Director::instance().actionManager().removeAllFor(this); }

void Node::stopAction(Action* action) { Director::instance().actionManager().remove(action); }

void Node::stopActionByTag(int tag) { Director::instance().actionManager().removeByTag(tag, this); }

Action* Node::getActionByTag(int tag) const {
  return Director::instance().actionManager().getByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
  return Director::instance().actionManager().countFor(this);
}

// ---- physics -------------------------------------------------------------------------------

void Node::setBody(std::unique_ptr<NodeBody> body) {
  // The old body leaves the world and is destroyed before the new one is attached. Passing null
  // just removes it.
  if (body_) {
    if (running_) body_->ownerExited();
    body_.reset();
  }
  body_ = std::move(body);
  if (!body_) return;
  body_->attachedTo(*this);
  // If the node is not running yet, onEnter brings the body into the world later.
  if (running_) {
    if (Scene* scene = getScene()) body_->ownerEntered(*scene);
  }
}

// ---- drawing -------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) {
  // An invisible node hides its whole subtree.
  if (!visible_) return;
  const AffineTransform toWorld = parentToWorld.concat(getNodeToParentTransform());
  // Opacity multiplies down the tree: a parent at 0.5 and an own value of 128 give about 0.25.
  const float opacity = parentOpacity * static_cast<float>(opacity_) / 255.0f;
  if (clipsToBounds_)
    renderer.pushClip(toWorld.applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height)));
  // Sorted by z, so one index serves both loops: with children at -1, 0 and 2, the first is drawn
  // behind this node and the other two in front.
  const std::vector<Node*>& kids = getChildren();
  std::size_t i = 0;
  for (; i < kids.size() && kids[i]->localZOrder_ < 0; ++i)
    kids[i]->visit(renderer, toWorld, opacity);
  draw(renderer, toWorld, opacity);
  for (; i < kids.size(); ++i) kids[i]->visit(renderer, toWorld, opacity);
  // Popped after the last child so the clip covers the whole subtree, and under the same condition
  // as the push to keep them paired.
  if (clipsToBounds_) renderer.popClip();
}

void Node::draw(Renderer& /*renderer*/, const AffineTransform& /*nodeToWorld*/, float /*opacity*/) {
}

}  // namespace engine
