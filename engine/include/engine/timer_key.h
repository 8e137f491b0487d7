#pragma once
// Identity of a node's timer: the member function it calls, or a name chosen by the caller.

#include <cstring>
#include <string>
#include <typeinfo>

namespace engine {

/// Repeat count of a timer that never ends.
inline constexpr unsigned kRepeatForever = 0xFFFFFFFFu;

class TimerKey {
 public:
  TimerKey() = default;
  /// A key with a caller-chosen name.
  TimerKey(std::string name) : id_(std::move(name)) {}  // NOLINT: implicit on purpose
  TimerKey(const char* name) : id_(name) {}             // NOLINT: implicit on purpose

  /// The key of a member function: scheduling the same member again replaces the timer.
  template <class T, class Fn>
  static TimerKey of(Fn T::*fn) {
    std::string id = "#member:";
    id += typeid(T).name();
    id += ':';
    char bytes[sizeof(fn)];
    std::memcpy(bytes, &fn, sizeof(fn));
    id.append(bytes, sizeof(fn));
    return TimerKey(std::move(id));
  }

  const std::string& id() const { return id_; }
  bool operator==(const TimerKey&) const = default;

 private:
  std::string id_;
};

}  // namespace engine
