#pragma once
// Running actions of all nodes, stepped by the director once per frame in the order they were
// started. An action advances only while its node is running (a node of a scene pushed under
// another waits with its actions). Nodes reach it through Node::runAction and its kin; the game
// never holds one itself.
//
// Actions may start and stop actions (their own too) and destroy nodes while they step: a
// stopped action is kept alive until the end of the update that stopped it, and an action
// started during an update first steps in the next one.

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
 public:
  ActionManager();
  ~ActionManager();

  /// Starts `action` on `target` (both must be there; nullptr otherwise) and returns it, owned
  /// by the manager until it is done or removed. `target` must not be being destroyed.
  Action* add(std::unique_ptr<Action> action, Node* target);
  /// Stops `action` (its stop() runs) and drops it; nothing happens to one that is not running.
  void remove(const Action* action);
  /// Stops and drops every action of `target`, as a node that leaves for good must.
  void removeAllFor(const Node* target);
  /// Stops and drops the first running action of `target` with `tag`.
  void removeByTag(int tag, const Node* target);
  /// The first running action of `target` with `tag`, or nullptr.
  Action* getByTag(int tag, const Node* target) const;
  /// How many actions of `target` are running.
  std::size_t countFor(const Node* target) const;

  /// Steps every running action of a running node by `dt` seconds, in the order they were
  /// started; an action that is done is stopped and dropped in the same step.
  void update(float dt);
  /// Drops every action without stopping it (the director's reset: the nodes go too).
  void clear();

 private:
  struct Entry {
    Node* target;
    std::unique_ptr<Action> action;
    bool dead = false;
  };
  void kill(Entry& e);
  void sweep();
  std::vector<Entry> entries_;
  std::unordered_map<const Node*, int> perTarget_;
  // Stopped actions are kept until the end of the update that stopped them, so that an action
  // (a call at the end of a sequence, say) can stop itself or its node safely.
  std::vector<std::unique_ptr<Action>> graveyard_;
  int updateDepth_ = 0;
};

}  // namespace engine
