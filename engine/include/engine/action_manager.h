#pragma once
// Running actions of all nodes, stepped by the director once per frame in the order they were
// started. An action advances only while its node is running.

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

  Action* add(std::unique_ptr<Action> action, Node* target);
  void remove(const Action* action);
  void removeAllFor(const Node* target);
  void removeByTag(int tag, const Node* target);
  Action* getByTag(int tag, const Node* target) const;
  std::size_t countFor(const Node* target) const;

  void update(float dt);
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
