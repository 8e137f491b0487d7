#pragma once
// The scene-graph node: transform, tree, timers, actions and drawing hook.
//
// Ownership: a parent owns its children (std::unique_ptr). Game code keeps plain, non-owning
// pointers. A node removed from the tree is handed to the director and destroyed at the end of
// the frame, so a node removed during one of its own callbacks stays alive until that callback
// has returned.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/timer_key.h"

namespace engine {

class Action;
class NodeBody;
class Renderer;
class Scene;

/// Tag value of a node that was never tagged.
inline constexpr int kInvalidTag = -1;

class Node {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  /// A plain, empty node.
  static std::unique_ptr<Node> create();

  // ---- tree ------------------------------------------------------------------------------

  /// Adds `child` (which must not have a parent) and returns it. z-order ties keep insertion order.
  template <class T>
  T* addChild(std::unique_ptr<T> child, int localZOrder = 0) {
    T* raw = child.get();
    addChildNode(std::unique_ptr<Node>(std::move(child)), localZOrder);
    return raw;
  }
  template <class T>
  T* addChild(std::unique_ptr<T> child, int localZOrder, int tag) {
    T* raw = addChild(std::move(child), localZOrder);
    raw->setTag(tag);
    return raw;
  }
  void addChildNode(std::unique_ptr<Node> child, int localZOrder = 0);

  /// Detaches `child`; with `cleanup` its timers and actions (and those of its subtree) stop.
  /// The child is destroyed at the end of the current frame.
  void removeChild(Node* child, bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  /// Detaches `child` and hands ownership to the caller (no cleanup, exit is called if running).
  std::unique_ptr<Node> releaseChild(Node* child);

  Node* getParent() const { return parent_; }
  /// Children in drawing order (local z ascending, then insertion order).
  const std::vector<Node*>& getChildren() const;
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* getChildByTag(int tag) const;
  Node* getChildByName(std::string_view name) const;
  /// The scene this node is in (nullptr when not in a scene's tree).
  Scene* getScene() const;
  /// True between onEnter and onExit (the node is in the running scene's tree, or in a scene
  /// that is being shown).
  bool isRunning() const { return running_; }
  /// True while the node's destructor runs: nothing may be scheduled or run on it then.
  bool isBeingDestroyed() const { return destroying_; }

  /// Called when the node (or an ancestor) joins a running scene. Overrides must call the base.
  virtual void onEnter();
  /// Called when the node leaves the running scene. Overrides must call the base. A node that
  /// leaves its scene takes its body out of the scene's world; a scene that leaves the stage as a
  /// whole keeps them there.
  virtual void onExit();
  /// Stops timers and actions of this node and its subtree (done on removal with cleanup).
  virtual void cleanup();

  // ---- properties ------------------------------------------------------------------------

  /// Position of the anchor point in the parent's space (window units).
  void setPosition(Vec2 p);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }

  void setScale(float s);
  void setScale(float sx, float sy);
  void setScaleX(float sx);
  void setScaleY(float sy);
  /// Horizontal scale (asserting nothing about the vertical one).
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  /// The horizontal scale, as engines traditionally answer for a uniform getter.
  float getScale() const { return scaleX_; }

  /// Normalised anchor point: (0,0) lower-left, (0.5,0.5) centre. Default (0,0); sprites (0.5,0.5).
  void setAnchorPoint(Vec2 a);
  Vec2 getAnchorPoint() const { return anchor_; }
  /// The anchor point in the node's own units.
  Vec2 getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  }
  /// When set, the position places the lower-left corner while the anchor stays the pivot for
  /// scale and rotation (layers work this way).
  void setPositionIsLowerLeft(bool v);
  bool isPositionLowerLeft() const { return positionIsLowerLeft_; }

  virtual void setContentSize(Size s);
  Size getContentSize() const { return contentSize_; }

  /// Rotation in degrees, clockwise.
  void setRotation(float degrees);
  float getRotation() const { return rotation_; }

  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }

  /// Own opacity 0..255; drawing multiplies it down the tree (opacity cascades to children).
  void setOpacity(std::uint8_t o) { opacity_ = o; }
  std::uint8_t getOpacity() const { return opacity_; }
  /// Tint multiplied into the node's own drawing (not cascaded).
  void setColor(Color3B c) { color_ = c; }
  Color3B getColor() const { return color_; }

  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& getName() const { return name_; }

  /// When set, the node and its subtree draw only inside the node's own bounding box in world
  /// space (a scroll view's visible area).
  void setClippingEnabled(bool on) { clipsToBounds_ = on; }
  bool isClippingEnabled() const { return clipsToBounds_; }

  void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZOrder_; }

  // ---- transforms ------------------------------------------------------------------------

  /// Maps the node's own units into its parent's space.
  AffineTransform getNodeToParentTransform() const;
  /// Maps the node's own units into the scene (world) space.
  AffineTransform getNodeToWorldTransform() const;
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;
  /// The node's content rectangle in its parent's space (content size, scale, anchor, rotation).
  Rect getBoundingBox() const;

  // ---- timers ------------------------------------------------------------------------------

  /// Runs `fn` once after `delay` seconds of this node's running time. Same key: replaced.
  /// A delay of 0 runs at the next frame's timer pass.
  void scheduleOnce(std::function<void()> fn, float delay, TimerKey key);
  /// Runs `fn` every `interval` seconds (first after `interval`), until unscheduled.
  void schedule(std::function<void()> fn, float interval, TimerKey key);
  /// Runs `fn` after `delay`, then `repeat` more times every `interval` (repeat = kRepeatForever
  /// for no end).
  void schedule(std::function<void()> fn, float interval, unsigned repeat, float delay,
                TimerKey key);
  void unschedule(const TimerKey& key);
  void unscheduleAllCallbacks();
  bool isScheduled(const TimerKey& key) const;

  /// Member-function forms, keyed by the member function they call.
  template <class T>
  void scheduleOnce(void (T::*fn)(), float delay) {
    scheduleOnce(bindMember(fn), delay, TimerKey::of(fn));
  }
  template <class T>
  void schedule(void (T::*fn)(), float interval) {
    schedule(bindMember(fn), interval, TimerKey::of(fn));
  }
  template <class T>
  void unschedule(void (T::*fn)()) {
    unschedule(TimerKey::of(fn));
  }
  template <class T>
  bool isScheduled(void (T::*fn)()) const {
    return isScheduled(TimerKey::of(fn));
  }

  /// Calls update(dt) every frame while running.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt);

  // ---- actions -----------------------------------------------------------------------------

  /// Starts `action` on this node; returns it (owned by the engine until it is done).
  Action* runAction(std::unique_ptr<Action> action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // ---- physics -----------------------------------------------------------------------------

  /// Gives the node a body (replacing and destroying any earlier one); nullptr removes it.
  void setBody(std::unique_ptr<NodeBody> body);
  NodeBody* getBody() const { return body_.get(); }
  /// Called by a body after a physics step: moves the node without moving the body back.
  void setTransformFromBody(Vec2 position, float rotationDegrees);

  // ---- drawing -----------------------------------------------------------------------------

  /// Draws this node and its subtree. `parentToWorld` maps the parent's space to the world.
  void visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity);
  /// Draws the node itself. `opacity` is the cascaded opacity 0..1.
  virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity);

 protected:
  /// Destroys the children at once (a scene does this before its world goes).
  void destroyChildrenNow();

  template <class T>
  std::function<void()> bindMember(void (T::*fn)()) {
    T* self = static_cast<T*>(this);
    return [self, fn] { (self->*fn)(); };
  }

 private:
  void sortChildrenIfNeeded() const;
  void bodyFollowNode();
  /// The bodies of this node and its subtree leave their worlds.
  void bodiesLeaveWorld();

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  mutable std::vector<Node*> sortedChildren_;
  mutable bool childrenDirty_ = false;
  std::uint64_t orderOfArrival_ = 0;

  Vec2 position_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  Vec2 anchor_;
  bool positionIsLowerLeft_ = false;
  Size contentSize_;
  float rotation_ = 0.0f;
  bool visible_ = true;
  std::uint8_t opacity_ = 255;
  Color3B color_;
  int tag_ = kInvalidTag;
  std::string name_;
  int localZOrder_ = 0;
  bool running_ = false;
  bool destroying_ = false;
  bool updateScheduled_ = false;
  bool clipsToBounds_ = false;
  std::unique_ptr<NodeBody> body_;
};

}  // namespace engine
