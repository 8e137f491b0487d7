// The rewarded-video wait on a bare waiting node, one row per way a wait goes: what an earlier
// video left, what the plug-in says in which frame, and every ending the node sees (the polls'
// answers and the give-up) with the two flags just after it.

#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "bridge/ObjClass.h"
#include "bridge/RewardedVideoWait.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "shell_fixture.h"

namespace {

using Answer = RewardedVideoWait::Answer;

/// The give-up's frame: the 600th (10 s of 1/60 s frames) of those run since the request.
constexpr int kGiveUpFrame = 600;
/// Frames a row runs: past the give-up of a request made one second after the first.
constexpr int kFramesRun = kGiveUpFrame + 90;

enum class What { kRewarded, kClosed, kGaveUp };

struct Ending {
  What what;
  int frame;
  int flag;     ///< isVideoFlag just after
  bool reward;  ///< isVideoRunning just after
  bool operator==(const Ending&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Ending& e) {
  static const char* const names[] = {"rewarded", "closed", "gave up"};
  return out << names[static_cast<int>(e.what)] << " at frame " << e.frame << " (flag " << e.flag
             << ", reward " << e.reward << ")";
}

/// A screen that waits: its update polls, as the shop's and the video offer's do.
class WaitingNode : public engine::Node {
 public:
  void update(float /*dt*/) override {
    const Answer answer = wait.poll();
    if (answer != Answer::kPending)
      record(answer == Answer::kRewarded ? What::kRewarded : What::kClosed);
  }
  void request() {
    if (wait.request([this] { record(What::kGaveUp); })) ++requests;
  }
  void record(What what) { endings.push_back({what, frame, isVideoFlag, isVideoRunning}); }

  RewardedVideoWait wait{*this};
  int frame = 0;
  int requests = 0;
  std::vector<Ending> endings;
};

enum class Say { kReward, kClose, kLoadFailure, kRequestAgain };

/// Said just before frame `frame` runs (frame 1 is the first after the request).
struct Event {
  int frame;
  Say say;
};

class RewardedVideoWaitTest : public shell_test::ShellTest {
 protected:
  RewardedVideoWaitTest() {
    ObjClass::ShowBannerAds();
    listener = ads.listener();
  }

  /// A new scene with a new waiting node (the last node and its timers go with their scene),
  /// then one frame for it to run.
  void freshNode() {
    auto scene = engine::Scene::create();
    node = scene->addChild(std::make_unique<WaitingNode>());
    h.run(std::move(scene));
    h.frames(1);
  }

  void say(Say what) {
    switch (what) {
      case Say::kReward:
        listener->reward("rewarded", "coins", 1.0);
        break;
      case Say::kClose:
        listener->adViewWillDismissScreen("rewarded");
        listener->adViewDidDismissScreen("rewarded");
        break;
      case Say::kLoadFailure:
        listener->adViewDidFailToReceiveAdWithError("rewarded", "No fill");
        break;
      case Say::kRequestAgain:
        node->request();
        break;
    }
  }

  engine::AdsListener* listener = nullptr;
  WaitingNode* node = nullptr;
};

TEST_F(RewardedVideoWaitTest, EachWayAWaitGoes) {
  using enum What;
  using enum Say;
  struct Row {
    const char* name;
    int leftFlag;     // isVideoFlag an earlier video left
    bool leftReward;  // isVideoRunning an earlier video left
    std::vector<Event> events;
    std::vector<Ending> endings;
    int requests;  // requests that reached the plug-in
  };
  // The give-up is never cancelled, so every row but the last ends with it: on a screen that is
  // still there it clears what came late.
  const Row rows[] = {
      {"reward then close, before the first poll",
       0,
       false,
       {{1, kReward}, {1, kClose}},
       {{kRewarded, 1, 2, false}, {kGaveUp, kGiveUpFrame, 0, false}},
       1},
      {"reward then close, while the video plays",
       0,
       false,
       {{30, kReward}, {31, kClose}},
       {{kRewarded, 30, 0, false}, {kGaveUp, kGiveUpFrame, 0, false}},
       1},
      {"close without reward",
       0,
       false,
       {{30, kClose}},
       {{kClosed, 30, 0, false}, {kGaveUp, kGiveUpFrame, 0, false}},
       1},
      {"close seen a frame before the reward: none granted, the give-up clears it",
       0,
       false,
       {{30, kClose}, {31, kReward}},
       {{kClosed, 30, 0, false}, {kGaveUp, kGiveUpFrame, 0, false}},
       1},
      {"load failure",
       0,
       false,
       {{1, kLoadFailure}},
       {{kClosed, 1, 0, false}, {kGaveUp, kGiveUpFrame, 0, false}},
       1},
      {"no answer: give-up after 10 s", 0, false, {}, {{kGaveUp, kGiveUpFrame, 0, false}}, 1},
      {"a closure and a reward from an earlier video end nothing",
       2,
       true,
       {},
       {{kGaveUp, kGiveUpFrame, 0, false}},
       1},
      {"a second request while pending does nothing",
       0,
       false,
       {{5, kRequestAgain}, {20, kReward}},
       {{kRewarded, 20, 0, false}, {kGaveUp, kGiveUpFrame, 0, false}},
       1},
      {"a new request after a closure has its own give-up",
       0,
       false,
       {{1, kClose}, {60, kRequestAgain}},
       {{kClosed, 1, 0, false}, {kGaveUp, 59 + kGiveUpFrame, 0, false}},
       2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    freshNode();
    ads.clearCalls();
    isVideoFlag = row.leftFlag;
    isVideoRunning = row.leftReward;
    node->request();
    for (node->frame = 1; node->frame <= kFramesRun; ++node->frame) {
      for (const Event& e : row.events)
        if (e.frame == node->frame) say(e.say);
      h.frames(1);
    }
    EXPECT_EQ(node->endings, row.endings);
    EXPECT_EQ(node->requests, row.requests);
    EXPECT_EQ(ads.count(engine::AdsCallKind::kShow, "rewarded"),
              static_cast<std::size_t>(row.requests));
  }
}

TEST_F(RewardedVideoWaitTest, AHoldKeepsOutOtherTapsUntilItsOwnRequestEvenPastAnOldGiveUp) {
  freshNode();
  RewardedVideoWait& wait = node->wait;
  node->request();
  say(Say::kClose);
  h.frames(1);
  ASSERT_EQ(node->endings.size(), 1u);
  EXPECT_FALSE(wait.isBusy());
  // A tap shortly before the closed wait's give-up is due, and a second one.
  h.frames(kGiveUpFrame - 10);
  EXPECT_TRUE(wait.hold());
  EXPECT_FALSE(wait.hold());
  h.frames(20);
  ASSERT_EQ(node->endings.size(), 2u);  // the old give-up ran
  EXPECT_TRUE(wait.isBusy());
  node->request();
  EXPECT_FALSE(wait.hold());
  node->request();
  EXPECT_EQ(node->requests, 2);
  EXPECT_EQ(ads.count(engine::AdsCallKind::kShow, "rewarded"), 2u);
}

}  // namespace
