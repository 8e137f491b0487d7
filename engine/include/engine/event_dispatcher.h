#pragma once
// The one dispatcher of touch, key, wheel and physics-contact events, with an application-wide
// on/off switch. Listeners are bound to a node: they hear events only while that node is running,
// they are ordered by the node's place in the scene graph (front-most first) and they are removed
// when the node is destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/key_code.h"
#include "engine/touch.h"

namespace engine {

class Node;
class PhysicsContact;

class TouchListener {
 public:
  /// Return true to claim the touch: its moves and its end then come to this listener.
  std::function<bool(Touch&)> onTouchBegan;
  std::function<void(Touch&)> onTouchMoved;
  std::function<void(Touch&)> onTouchEnded;
  std::function<void(Touch&)> onTouchCancelled;
  /// A claimed touch is not offered to listeners behind this one.
  bool swallowTouches = false;
};

class KeyboardListener {
 public:
  std::function<void(KeyCode)> onKeyPressed;
  std::function<void(KeyCode)> onKeyReleased;
};

class ScrollListener {
 public:
  /// The wheel or a touchpad scrolled by `notches` with the pointer at the world point; return
  /// true to take it (listeners behind then do not hear it).
  std::function<bool(Vec2 world, float notches)> onScroll;
};

class ContactListener {
 public:
  /// Return false to reject the contact (the bodies then pass through each other).
  std::function<bool(PhysicsContact&)> onContactBegin;
};

class EventDispatcher {
 public:
  EventDispatcher();
  ~EventDispatcher();

  /// Registers `listener` at `node`'s scene-graph priority; returns it (owned by the dispatcher).
  TouchListener* addTouchListener(std::unique_ptr<TouchListener> listener, Node* node);
  KeyboardListener* addKeyboardListener(std::unique_ptr<KeyboardListener> listener, Node* node);
  ContactListener* addContactListener(std::unique_ptr<ContactListener> listener, Node* node);
  ScrollListener* addScrollListener(std::unique_ptr<ScrollListener> listener, Node* node);
  void removeListener(const void* listener);
  /// Drops every listener bound to `node` (done when a node is destroyed).
  void removeListenersFor(const Node* node);
  void removeAll();

  /// Off: no touch, key or contact reaches any listener (contacts are then accepted). A touch
  /// that began while off and is still down once on begins at its next move, where it is then:
  /// a finger that was already down when a screen unlocked its input is not lost for its whole
  /// length.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  void dispatchTouchBegan(Touch& touch);
  void dispatchTouchMoved(Touch& touch);
  void dispatchTouchEnded(Touch& touch);
  void dispatchTouchCancelled(Touch& touch);
  void dispatchKey(KeyCode code, bool pressed);
  /// Offers the scroll front-most first, until a listener takes it.
  void dispatchScroll(Vec2 world, float notches);
  /// Asks the contact listeners; true (accept) when none answers or the dispatcher is off.
  bool dispatchContactBegin(PhysicsContact& contact);

 private:
  struct Entry {
    Node* node = nullptr;
    std::unique_ptr<TouchListener> touch;
    std::unique_ptr<KeyboardListener> keyboard;
    std::unique_ptr<ContactListener> contact;
    std::unique_ptr<ScrollListener> scroll;
    bool removed = false;
  };
  enum class Kind { kTouch, kKeyboard, kContact, kScroll };
  std::vector<Entry*> activeByPriority(Kind kind);
  /// A new entry of `node` holding `listener` in its `slot`.
  template <class Listener>
  Listener* add(std::unique_ptr<Listener> Entry::*slot, std::unique_ptr<Listener> listener,
                Node* node);
  void sweep();
  void finishTouch(Touch& touch, std::function<void(Touch&)> TouchListener::*handler);

  bool enabled_ = true;
  int dispatchDepth_ = 0;
  std::vector<std::unique_ptr<Entry>> entries_;
  struct Claim {
    int touchId;
    Entry* entry;
  };
  std::vector<Claim> claims_;
  /// Touches down since they began while the dispatcher was off: nobody has heard of them yet.
  std::vector<int> unheard_;
};

}  // namespace engine
