/*
 * Checks timers that are keyed by a member function or by a name, and the per-frame update. The
 * fixture puts a counting node into a running scene; tests schedule on it, step the harness by
 * frames and look at what was counted. Sixty frames make a second, so delays turn into exact frame
 * numbers. Other tests cover replacing a key, pausing under a pushed scene and rescheduling from
 * inside a callback.
 */
#include "engine/scheduler.h"

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/scene.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

// A node whose member functions serve as timer keys.
class Counter : public Node {
 public:
  // Keeps the frame number of each call, so tests can check when a timer fired as well as how
  // often.
  void tick() { ticks.push_back(Director::instance().getFrameCount()); }
  void other() { ++others; }
  std::vector<std::uint64_t> ticks;
  int others = 0;
};

// A node that adds to Counter, as a game mode adds to a shared base: one member of its own and
// one that it redeclares.
class Mode : public Counter {
 public:
  void own() {}
  void other() {}  // hides Counter::other
};

class SchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.run(Scene::create());
    // The scene is already running, so the node enters at once and its timers advance with the
    // next frames.
    node = h.scene()->addChild(std::make_unique<Counter>());
  }
  testing::Harness h;
  Counter* node = nullptr;
};

TEST_F(SchedulerTest, OneShotFiresOnceAfterItsDelay) {
  const auto start = Director::instance().getFrameCount();
  node->scheduleOnce(&Counter::tick, 1.0f);
  h.frames(200);
  ASSERT_EQ(node->ticks.size(), 1u);
  EXPECT_EQ(node->ticks[0] - start, 60u) << "one second is sixty frames";
  EXPECT_FALSE(node->isScheduled(&Counter::tick));
}

TEST_F(SchedulerTest, ZeroDelayRunsAtTheNextFrame) {
  const auto start = Director::instance().getFrameCount();
  node->scheduleOnce(&Counter::tick, 0.0f);
  EXPECT_TRUE(node->ticks.empty());
  h.frames(1);
  ASSERT_EQ(node->ticks.size(), 1u);
  EXPECT_EQ(node->ticks[0], start + 1);
}

TEST_F(SchedulerTest, RepeatingTimerKeepsItsIntervalUntilUnscheduled) {
  node->schedule(&Counter::tick, 0.5f);
  h.frames(90);  // 1.5 s
  // Half a second is 30 frames, so 90 frames hold three calls, 30 apart.
  EXPECT_EQ(node->ticks.size(), 3u);
  for (std::size_t i = 1; i < node->ticks.size(); ++i)
    EXPECT_EQ(node->ticks[i] - node->ticks[i - 1], 30u);
  node->unschedule(&Counter::tick);
  h.frames(60);
  EXPECT_EQ(node->ticks.size(), 3u);
}

TEST_F(SchedulerTest, SchedulingTheSameMemberAgainReplacesTheTimer) {
  node->scheduleOnce(&Counter::tick, 0.5f);
  h.frames(20);
  node->scheduleOnce(&Counter::tick, 0.5f);   // starts over
  node->scheduleOnce(&Counter::other, 0.1f);  // another key lives beside it
  // The first timer would have fired at frame 30. Its replacement, set at frame 20, is due at
  // frame 50: nothing by frame 40, one call by frame 60. The other key is due six frames after it
  // was set.
  h.frames(20);
  EXPECT_TRUE(node->ticks.empty()) << "the first timer was replaced, not kept";
  EXPECT_EQ(node->others, 1);
  h.frames(20);
  EXPECT_EQ(node->ticks.size(), 1u);
}

TEST(TimerKeyTest, ABaseMemberIsOneKeyThroughEitherClassAndARedeclaredOneIsAnother) {
  testing::Harness h;
  h.run(Scene::create());
  Mode* mode = h.scene()->addChild(std::make_unique<Mode>());
  // Named through the derived class, an inherited member is the base's: one timer, one key.
  mode->schedule(&Mode::tick, 0.5f);
  EXPECT_TRUE(mode->isScheduled(&Counter::tick));
  mode->schedule(&Mode::own, 0.5f);
  // In C++ &Mode::tick has the type of a Counter member, while &Mode::other names a separate
  // function. Scheduling the base's version therefore leaves the redeclared one unscheduled, and
  // it is the base's that raises the count.
  mode->schedule(&Counter::other, 0.5f);
  EXPECT_FALSE(mode->isScheduled(&Mode::other)) << "a redeclared member keys its own timer";
  mode->unschedule(&Counter::tick);
  EXPECT_FALSE(mode->isScheduled(&Mode::tick));
  EXPECT_TRUE(mode->isScheduled(&Mode::own));
  EXPECT_TRUE(mode->isScheduled(&Counter::other));
  h.frames(31);
  EXPECT_TRUE(mode->ticks.empty());
  EXPECT_EQ(mode->others, 1);
}

TEST_F(SchedulerTest, UnscheduleAllStopsEveryTimer) {
  node->schedule(&Counter::tick, 0.1f);
  node->scheduleOnce(&Counter::other, 0.2f);
  node->unscheduleAllCallbacks();
  h.frames(60);
  EXPECT_TRUE(node->ticks.empty());
  EXPECT_EQ(node->others, 0);
}

TEST_F(SchedulerTest, TimersOfAPushedOverSceneStandStillAndGoOnAfterThePop) {
  node->scheduleOnce(&Counter::tick, 1.0f);
  h.frames(30);
  Director::instance().pushScene(Scene::create());
  h.frames(120);
  EXPECT_TRUE(node->ticks.empty()) << "paused under the pushed scene";
  Director::instance().popScene();
  // 30 frames before the push and 29 after the pop make 59, one short of the delay; the 120 frames
  // in between must not count.
  h.frames(29);
  EXPECT_TRUE(node->ticks.empty()) << "went on where it was, not from the start";
  h.frames(2);
  EXPECT_EQ(node->ticks.size(), 1u);
}

TEST_F(SchedulerTest, ACallbackMayRescheduleItsOwnKey) {
  int runs = 0;
  // The function captures itself by reference, so it has to outlive its last run. Setting the same
  // key again while it fires must survive the end of the one-shot that is running.
  std::function<void()> again = [&] {
    if (++runs < 3) node->scheduleOnce(again, 0.0f, "again");
  };
  node->scheduleOnce(again, 0.0f, "again");
  h.frames(10);
  EXPECT_EQ(runs, 3);
}

TEST_F(SchedulerTest, UpdateRunsEveryFrameWhileRunning) {
  struct Ticker : Node {
    int frames = 0;
    void update(float dt) override {
      EXPECT_FLOAT_EQ(dt, Director::kFrameSeconds);
      ++frames;
    }
  };
  auto* t = h.scene()->addChild(std::make_unique<Ticker>());
  t->scheduleUpdate();
  h.frames(5);
  // The five frames after this must add nothing to the count.
  t->unscheduleUpdate();
  h.frames(5);
  EXPECT_EQ(t->frames, 5);
}

}  // namespace
}  // namespace engine
