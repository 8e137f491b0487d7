/*
 * Hands touches, keys, scrolls and contacts to the listeners registered on running nodes,
 * front-most node first. A dispatch works on a snapshot, taken from activeByPriority() or from the
 * claims, calls the handlers under a DepthGuard and sweeps afterwards. Listeners removed by a
 * handler meanwhile are only marked, then skipped by the loops and erased once no dispatch is
 * running. A touch is claimed by the listeners that accept its start, and its moves and end go
 * only to them.
 */
#include "engine/event_dispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace engine {

namespace {

// Draw order of every node of the running scene: later means nearer the front.
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, std::size_t>& order,
                       std::size_t& counter) {
  // Children with a negative z are drawn behind their node, so they are numbered before it: z
  // values -1, 0 and 2 get 0, 2 and 3, and the node 1. The first loop stops at the first z of 0 or
  // more, so the list has to be in z order.
  const std::vector<Node*>& kids = node->getChildren();
  std::size_t i = 0;
  for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i)
    numberInDrawOrder(kids[i], order, counter);
  order[node] = counter++;
  for (; i < kids.size(); ++i) numberInDrawOrder(kids[i], order, counter);
}

// Runs a dispatch with the entry list locked against erasure.
struct DepthGuard {
  int& depth;
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
};

}  // namespace

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

// slot picks which of an entry's listener pointers to fill; the others stay empty. Entries are
// held by pointer, so an Entry* in a snapshot or claim stays valid when entries_ grows during a
// dispatch.
template <class Listener>
Listener* EventDispatcher::add(std::unique_ptr<Listener> Entry::*slot,
                               std::unique_ptr<Listener> listener, Node* node) {
  auto e = std::make_unique<Entry>();
  e->node = node;
  Listener* added = listener.get();
  (*e).*slot = std::move(listener);
  entries_.push_back(std::move(e));
  return added;
}

TouchListener* EventDispatcher::addTouchListener(std::unique_ptr<TouchListener> listener,
                                                 Node* node) {
  return add(&Entry::touch, std::move(listener), node);
}

KeyboardListener* EventDispatcher::addKeyboardListener(std::unique_ptr<KeyboardListener> listener,
                                                       Node* node) {
  return add(&Entry::keyboard, std::move(listener), node);
}

ContactListener* EventDispatcher::addContactListener(std::unique_ptr<ContactListener> listener,
                                                     Node* node) {
  return add(&Entry::contact, std::move(listener), node);
}

ScrollListener* EventDispatcher::addScrollListener(std::unique_ptr<ScrollListener> listener,
                                                   Node* node) {
  return add(&Entry::scroll, std::move(listener), node);
}

void EventDispatcher::removeListener(const void* listener) {
  for (auto& e : entries_) {
    if (e->touch.get() == listener || e->keyboard.get() == listener ||
        e->contact.get() == listener || e->scroll.get() == listener)
      e->removed = true;
  }
  sweep();
}

void EventDispatcher::removeListenersFor(const Node* node) {
  bool any = false;
  for (auto& e : entries_) {
    if (e->node == node) {
      e->removed = true;
      any = true;
    }
  }
  if (any) sweep();
}

void EventDispatcher::removeAll() {
  for (auto& e : entries_) e->removed = true;
  claims_.clear();
  unheard_.clear();
  sweep();
}

void EventDispatcher::sweep() {
  // An outer dispatch may still hold pointers to marked entries; its own sweep erases them later.
  if (dispatchDepth_ > 0) return;
  // Claims go first, because the test reads their entries, which the next statement destroys.
  claims_.erase(std::remove_if(claims_.begin(), claims_.end(),
                               [](const Claim& c) { return c.entry->removed; }),
                claims_.end());
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const std::unique_ptr<Entry>& e) { return e->removed; }),
                 entries_.end());
}

std::vector<EventDispatcher::Entry*> EventDispatcher::activeByPriority(Kind kind) {
  std::vector<Entry*> active;
  for (auto& e : entries_) {
    if (e->removed || !e->node || !e->node->isRunning()) continue;
    const bool match =
        (kind == Kind::kTouch && e->touch) || (kind == Kind::kKeyboard && e->keyboard) ||
        (kind == Kind::kContact && e->contact) || (kind == Kind::kScroll && e->scroll);
    if (match) active.push_back(e.get());
  }
  // A single listener needs no order, which saves the walk over the whole scene.
  if (active.size() < 2) return active;
  std::unordered_map<const Node*, std::size_t> order;
  std::size_t counter = 0;
  if (Scene* scene = Director::instance().getRunningScene())
    numberInDrawOrder(scene, order, counter);
  auto rank = [&](const Entry* e) {
    auto it = order.find(e->node);
    // A node outside the running scene ranks with the rearmost.
    return it == order.end() ? std::size_t{0} : it->second;
  };
  // Front-most first; ties (several listeners on one node) keep registration order.
  std::stable_sort(active.begin(), active.end(),
                   [&](const Entry* a, const Entry* b) { return rank(a) > rank(b); });
  return active;
}

void EventDispatcher::dispatchTouchBegan(Touch& touch) {
  if (!enabled_) {
    // While input is off the touch is remembered once, so that dispatchTouchMoved() can begin it
    // later.
    if (std::find(unheard_.begin(), unheard_.end(), touch.id) == unheard_.end())
      unheard_.push_back(touch.id);
    return;
  }
  {
    DepthGuard guard(dispatchDepth_);
    for (Entry* e : activeByPriority(Kind::kTouch)) {
      // A handler may switch the input off, which stops the rest of the round.
      if (!enabled_) break;
      if (e->removed || !e->touch->onTouchBegan) continue;
      if (e->touch->onTouchBegan(touch)) {
        // The claim is noted before swallowing is looked at, so a listener that lets the touch
        // through still gets its moves, as do those behind it that accept. If the listener removed
        // itself in the call, the sweep drops the claim.
        claims_.push_back({touch.id, e});
        if (e->touch->swallowTouches) break;
      }
    }
  }
  sweep();
}

void EventDispatcher::dispatchTouchMoved(Touch& touch) {
  if (!enabled_) return;
  auto unheard = std::find(unheard_.begin(), unheard_.end(), touch.id);
  if (unheard != unheard_.end()) {
    // Down since before the input was on: it begins here, as if the finger had just come down.
    unheard_.erase(unheard);
    touch.startLocation = touch.previousLocation = touch.location;
    // The same event then goes on as a move below, to whoever claimed the touch just now.
    dispatchTouchBegan(touch);
  }
  {
    DepthGuard guard(dispatchDepth_);
    // Copied because a handler may change claims_; the entries pointed to are not erased while the
    // guard is held.
    const std::vector<Claim> claims = claims_;
    for (const Claim& c : claims) {
      if (!enabled_) break;
      if (c.touchId != touch.id || c.entry->removed || !c.entry->node->isRunning()) continue;
      if (c.entry->touch->onTouchMoved) c.entry->touch->onTouchMoved(touch);
    }
  }
  sweep();
}

void EventDispatcher::dispatchTouchEnded(Touch& touch) {
  finishTouch(touch, &TouchListener::onTouchEnded);
}

void EventDispatcher::dispatchTouchCancelled(Touch& touch) {
  finishTouch(touch, &TouchListener::onTouchCancelled);
}

void EventDispatcher::finishTouch(Touch& touch,
                                  std::function<void(Touch&)> TouchListener::*handler) {
  // The touch is over whatever happens: its claims go before anyone hears of it.
  const std::vector<Claim> claims = claims_;
  claims_.erase(std::remove_if(claims_.begin(), claims_.end(),
                               [&](const Claim& c) { return c.touchId == touch.id; }),
                claims_.end());
  unheard_.erase(std::remove(unheard_.begin(), unheard_.end(), touch.id), unheard_.end());
  // With input off the claims are dropped but nobody is told; a touch that was never begun has
  // none and ends silently too.
  if (!enabled_) return;
  {
    DepthGuard guard(dispatchDepth_);
    for (const Claim& c : claims) {
      if (!enabled_) break;
      if (c.touchId != touch.id || c.entry->removed || !c.entry->node->isRunning()) continue;
      auto& fn = (*c.entry->touch).*handler;
      if (fn) fn(touch);
    }
  }
  sweep();
}

void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
  if (!enabled_) return;
  {
    DepthGuard guard(dispatchDepth_);
    // Keys are not swallowed: a handler has no answer to give, so the listeners behind it hear the
    // key too.
    for (Entry* e : activeByPriority(Kind::kKeyboard)) {
      if (!enabled_) break;
      if (e->removed) continue;
      auto& fn = pressed ? e->keyboard->onKeyPressed : e->keyboard->onKeyReleased;
      if (fn) fn(code);
    }
  }
  sweep();
}

void EventDispatcher::dispatchScroll(Vec2 world, float notches) {
  if (!enabled_) return;
  {
    DepthGuard guard(dispatchDepth_);
    for (Entry* e : activeByPriority(Kind::kScroll)) {
      if (!enabled_) break;
      if (e->removed || !e->scroll->onScroll) continue;
      // The first listener to return true takes the scroll, and those behind it hear nothing.
      if (e->scroll->onScroll(world, notches)) break;
    }
  }
  sweep();
}

bool EventDispatcher::dispatchContactBegin(PhysicsContact& contact) {
  // With input off, contacts go through as if accepted.
  if (!enabled_) return true;
  bool accept = true;
  {
    DepthGuard guard(dispatchDepth_);
    for (Entry* e : activeByPriority(Kind::kContact)) {
      if (!enabled_) break;
      if (e->removed || !e->contact->onContactBegin) continue;
      // One refusal is enough, yet the loop goes on so that the others hear of the contact too.
      if (!e->contact->onContactBegin(contact)) accept = false;
    }
  }
  sweep();
  return accept;
}

}  // namespace engine
