/*
 * Owns the running actions and steps them each frame. kill() marks an entry dead and parks its
 * action in graveyard_, and the erasing waits until updateDepth_ is back at 0. An action can
 * therefore be removed from inside its own step() without being destroyed under it, while update()
 * walks entries_ by index.
 */
#include "engine/action_manager.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/assert.h"
#include "engine/node.h"

namespace engine {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

Action* ActionManager::add(std::unique_ptr<Action> action, Node* target) {
  if (!action || !target) return nullptr;
  ENGINE_ASSERT(!target->isBeingDestroyed(), "an action was run on a node being destroyed");
  Action* raw = action.get();
  raw->startWithTarget(target);
  entries_.push_back({target, std::move(action)});
  ++perTarget_[target];
  return raw;
}

// Call with a live entry and stop the action first. Outside an update the sweep here erases the
// entry, so e is invalid on return.
void ActionManager::kill(Entry& e) {
  e.dead = true;
  auto count = perTarget_.find(e.target);
  // A target whose count falls to 0 leaves the map, which lets removeAllFor() return early for it.
  if (count != perTarget_.end() && --count->second == 0) perTarget_.erase(count);
  graveyard_.push_back(std::move(e.action));
  if (updateDepth_ == 0) {
    sweep();
    graveyard_.clear();
  }
}

void ActionManager::remove(const Action* action) {
  for (auto& e : entries_) {
    if (!e.dead && e.action.get() == action) {
      e.action->stop();
      kill(e);
      return;
    }
  }
}

void ActionManager::removeAllFor(const Node* target) {
  if (!perTarget_.contains(target)) return;
  ++updateDepth_;  // defer the sweep until every entry of the target is marked
  for (auto& e : entries_) {
    if (!e.dead && e.target == target) {
      e.action->stop();
      kill(e);
    }
  }
  --updateDepth_;
  if (updateDepth_ == 0) {
    sweep();
    graveyard_.clear();
  }
}

void ActionManager::removeByTag(int tag, const Node* target) {
  for (auto& e : entries_) {
    if (!e.dead && e.target == target && e.action->getTag() == tag) {
      e.action->stop();
      kill(e);
      return;
    }
  }
}

Action* ActionManager::getByTag(int tag, const Node* target) const {
  for (auto& e : entries_)
    if (!e.dead && e.target == target && e.action->getTag() == tag) return e.action.get();
  return nullptr;
}

std::size_t ActionManager::countFor(const Node* target) const {
  auto it = perTarget_.find(target);
  return it == perTarget_.end() ? 0 : static_cast<std::size_t>(it->second);
}

void ActionManager::update(float dt) {
  ++updateDepth_;
  // n is fixed before the loop, so an action added during this update gets its first step in the
  // next one.
  for (std::size_t i = 0, n = entries_.size(); i < n; ++i) {
    if (entries_[i].dead || !entries_[i].target->isRunning()) continue;
    Action* action = entries_[i].action.get();
    action->step(dt);  // may start or stop actions: index again afterwards
    Entry& e = entries_[i];
    // If step() removed this action, its entry is dead and already counted out, but graveyard_
    // still keeps the object alive.
    if (!e.dead && action->isDone()) {
      action->stop();
      kill(e);
    }
  }
  --updateDepth_;
  if (updateDepth_ == 0) {
    sweep();
    graveyard_.clear();
  }
}

void ActionManager::sweep() {
  entries_.erase(
      std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
      entries_.end());
}

void ActionManager::clear() {
  entries_.clear();
  perTarget_.clear();
  graveyard_.clear();
}

}  // namespace engine
