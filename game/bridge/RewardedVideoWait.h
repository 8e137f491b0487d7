#pragma once
// A screen's wait for the rewarded video it asks for, the one handshake every screen that
// offers a video follows:
//   request:     ObjClass::rewardAd (both flags start clear, so nothing an earlier video left
//                ends this wait), the screen's per-frame update on, the give-up 10 s later;
//                no second request while one is awaited;
//   every frame: poll() reads the two flags the services bridge sets: a reward wins over a
//                closure seen in the same frame;
//   give-up:     both flags cleared, the update off. It is not cancelled when a poll ends the
//                wait, so it also runs after a closure and clears what came late.
// The screen keeps its own loading overlay and decides what a reward grants.

#include <functional>

namespace engine {
class Node;
}

class RewardedVideoWait {
 public:
  /// What a poll saw.
  enum class Answer {
    kPending,   ///< still waiting
    kRewarded,  ///< the video was watched through: grant the reward (the wait is over)
    kClosed,    ///< closed early or none could be loaded: no reward (the wait is over)
  };

  /// Seconds of the host's running time from a request to its give-up.
  static constexpr float kGiveUpSeconds = 10.0f;

  /// `host` is the waiting screen: the wait turns its per-frame update on and off (the host's
  /// update calls poll()) and keeps the give-up among the host's timers, so that leaving the
  /// screen abandons the wait.
  explicit RewardedVideoWait(engine::Node& host) : host_(host) {}
  RewardedVideoWait(const RewardedVideoWait&) = delete;
  RewardedVideoWait& operator=(const RewardedVideoWait&) = delete;

  /// From hold() or request() until a poll answers or the give-up runs.
  bool isBusy() const { return state_ != State::kIdle; }
  /// Keeps the wait for a request made a moment later (after a button's press pulse), so that
  /// a second tap meanwhile does nothing. False, and nothing kept, while busy.
  bool hold();
  /// Asks for the video and starts waiting; `onGiveUp` runs after the give-up, kGiveUpSeconds
  /// later (in place of an earlier request's). False, and nothing asked, while a request is
  /// awaited: the plug-in would refuse a second show and its answer end the first wait.
  bool request(std::function<void()> onGiveUp);
  /// The frame's look at the flags; kPending when no request is awaited.
  Answer poll();

 private:
  enum class State { kIdle, kHeld, kWaiting };
  void end();
  void giveUp();

  engine::Node& host_;
  State state_ = State::kIdle;
};
