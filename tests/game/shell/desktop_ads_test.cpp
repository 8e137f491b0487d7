// The desktop ads stand-in behaves as an ad network's plug-in would: loads answered by its fill
// setting, a simulated video over the game with a countdown and a close button, the
// notifications in their order and on its own thread, and its settings.

#include "engine/standins/desktop_ads.h"

#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/settings_store.h"
#include "engine/testing/harness.h"

namespace {

using engine::standins::AdFill;
using engine::standins::DesktopAds;
using engine::standins::DesktopAdsConfig;

// Writes each notification down as a line of text, so that a test can compare content and order in
// one list, and notes the thread it came on. The lock is needed because the plug-in may call from
// its own thread while the test reads.
class HeardListener final : public engine::AdsListener {
 public:
  void adViewDidReceiveAd(const std::string& n) override { hear("received " + n); }
  void adViewDidFailToReceiveAdWithError(const std::string& n, const std::string& m) override {
    hear("failed " + n + ": " + m);
  }
  void adViewWillPresentScreen(const std::string& n) override { hear("present " + n); }
  void adViewDidDismissScreen(const std::string& n) override { hear("did dismiss " + n); }
  void adViewWillDismissScreen(const std::string& n) override { hear("will dismiss " + n); }
  void adViewWillLeaveApplication(const std::string& n) override { hear("leave " + n); }
  void reward(const std::string& n, const std::string& c, double a) override {
    // The amount loses its fraction, so a reward of 1.0 reads "1" in the expected lists.
    hear("reward " + n + " " + c + " " + std::to_string(static_cast<int>(a)));
  }

  std::vector<std::string> take() {
    std::lock_guard lock(mutex_);
    // Empties the texts but not the thread ids: allOn() still judges every call since the listener
    // was made.
    return std::exchange(heard_, {});
  }
  bool allOn(std::thread::id id) {
    std::lock_guard lock(mutex_);
    for (auto t : threads_)
      if (t != id) return false;
    // With nothing heard the answer is false, so a listener that was never called does not pass as
    // called on the right thread.
    return !threads_.empty();
  }

 private:
  void hear(std::string what) {
    std::lock_guard lock(mutex_);
    heard_.push_back(std::move(what));
    threads_.push_back(std::this_thread::get_id());
  }
  std::mutex mutex_;
  std::vector<std::string> heard_;
  std::vector<std::thread::id> threads_;
};

// Tests hold the plug-in as a local, so it is destroyed before the listener it points to and
// before the harness.
class DesktopAdsTest : public ::testing::Test {
 protected:
  std::unique_ptr<DesktopAds> make(AdFill fill, bool workerThread = true) {
    DesktopAdsConfig config;
    config.fill = fill;
    config.videoSeconds = 2.0f;
    config.workerThread = workerThread;
    config.rewardCurrency = "coins";
    config.adUnits["rewarded"] = "unit-from-settings";
    auto ads = std::make_unique<DesktopAds>(config);
    // Set before init() so that no notification can come before there is someone to hear it.
    ads->setListener(&listener);
    ads->init();
    return ads;
  }
  std::vector<std::string> heard(DesktopAds& ads) {
    // With a worker thread the notifications arrive some time after the call that caused them;
    // taking the list without this wait would give a different result from run to run.
    ads.waitUntilDelivered();
    return listener.take();
  }

  engine::testing::Harness h;
  HeardListener listener;
};

TEST_F(DesktopAdsTest, AVideoWatchedToTheEndGivesTheRewardThenBothDismissals) {
  auto ads = make(AdFill::kFills);
  ads->cache("rewarded");
  EXPECT_EQ(heard(*ads), std::vector<std::string>{"received rewarded"});
  ads->show("rewarded");
  EXPECT_TRUE(ads->isShowingVideo());
  EXPECT_EQ(heard(*ads), std::vector<std::string>{"present rewarded"});

  h.seconds(1.0);
  EXPECT_NEAR(ads->videoSecondsLeft(), 1.0f, 0.02f);
  // 1.0 + 1.1 seconds is past the end of the 2-second video. The time left stops at exactly 0 and
  // does not go on to -0.1.
  h.seconds(1.1);
  EXPECT_EQ(ads->videoSecondsLeft(), 0.0f);
  EXPECT_TRUE(ads->isShowingVideo());  // waits for the player to close it
  EXPECT_TRUE(heard(*ads).empty());

  h.tap(ads->closeButton().center());
  EXPECT_FALSE(ads->isShowingVideo());
  // The reward was due from the end of the video, yet nothing was heard until the tap: it is given
  // on closing, ahead of the two dismissals.
  EXPECT_EQ(heard(*ads),
            (std::vector<std::string>{"reward rewarded coins 1", "will dismiss rewarded",
                                      "did dismiss rewarded"}));
}

// The application as a game has it: the background stops the animation.
class StoppingApp final : public engine::Application {
 public:
  // The list belongs to the test, because the application itself is handed over to the harness and
  // can't be asked later.
  explicit StoppingApp(std::vector<std::string>& calls) : calls_(calls) {}
  bool finishLaunching() override { return true; }
  void enterBackground() override {
    calls_.push_back("background");
    // This is what makes game time stand still while the video shows, which the next test
    // measures.
    engine::Director::instance().stopAnimation();
  }
  void enterForeground() override {
    calls_.push_back("foreground");
    engine::Director::instance().startAnimation();
  }

 private:
  std::vector<std::string>& calls_;
};

TEST_F(DesktopAdsTest, TheVideoSendsTheGameToTheBackgroundUntilItClosesHoweverLateThat) {
  std::vector<std::string> calls;
  h.launch(std::make_unique<StoppingApp>(calls));
  DesktopAdsConfig config;
  config.videoSeconds = 15.0f;
  DesktopAds ads(config);
  ads.setListener(&listener);
  ads.cache("rewarded");
  ads.show("rewarded");
  EXPECT_EQ(calls, std::vector<std::string>{"background"});
  const double shownAt = h.gameTime();
  // The countdown still reaches 0 during this wait, so the video does not run on game time. If it
  // did, it would never end here, since showing it stops the game.
  h.seconds(20.0);  // the whole video and 5 s more: game time stands still
  EXPECT_EQ(h.gameTime(), shownAt);
  EXPECT_EQ(ads.videoSecondsLeft(), 0.0f);
  h.tap(ads.closeButton().center());
  EXPECT_EQ(calls, (std::vector<std::string>{"background", "foreground"}));
  // The last "reward" in "reward rewarded reward 1" is the currency. This config names none, so
  // the default shows, where make() would give "coins".
  EXPECT_EQ(heard(ads), (std::vector<std::string>{
                            "received rewarded", "present rewarded", "reward rewarded reward 1",
                            "will dismiss rewarded", "did dismiss rewarded"}));
  h.frames(1);
  // One frame is enough to tell that closing the video has started the animation again.
  EXPECT_GT(h.gameTime(), shownAt);
}

TEST_F(DesktopAdsTest, ClosingEarlyOrWithTheBackKeyGivesOnlyTheDismissals) {
  auto ads = make(AdFill::kFills);
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "close button");
    // Loaded anew in each round, as showing uses the ad up. heard() has emptied the list by then,
    // so both rounds expect the same four lines.
    ads->cache("rewarded");
    ads->show("rewarded");
    // Half of the 2-second video, so no reward is due yet.
    h.seconds(1.0);
    if (backKey) {
      h.pressBack();
    } else {
      h.tap(ads->closeButton().center());
    }
    EXPECT_FALSE(ads->isShowingVideo());
    EXPECT_EQ(heard(*ads),
              (std::vector<std::string>{"received rewarded", "present rewarded",
                                        "will dismiss rewarded", "did dismiss rewarded"}));
  }
}

TEST_F(DesktopAdsTest, TheVideoTakesEveryTouchAndOnlyAWholeTapOnABoxActs) {
  auto ads = make(AdFill::kFills);
  ads->cache("rewarded");
  ads->show("rewarded");
  // Drops the lines for the load and the show, so that the last check sees just what the taps
  // caused.
  heard(*ads);
  const engine::Rect close = ads->closeButton();
  // Down on the close box, up elsewhere: nothing. Down elsewhere, up on it: nothing.
  h.touchDown(close.center());
  h.touchUp({384, 512});
  h.touchDown({384, 512});
  h.touchUp(close.center());
  EXPECT_TRUE(ads->isShowingVideo());
  h.tap(ads->learnMoreButton().center());
  EXPECT_TRUE(ads->isShowingVideo());
  // Following the advert reports leaving the application and nothing else: the video stays up and
  // no dismissal is sent.
  EXPECT_EQ(heard(*ads), std::vector<std::string>{"leave rewarded"});
}

TEST_F(DesktopAdsTest, AnAdIsShownOnceAndAShowWithNothingLoadedFails) {
  auto ads = make(AdFill::kFills);
  ads->show("rewarded");
  EXPECT_FALSE(ads->isShowingVideo());
  EXPECT_EQ(heard(*ads), std::vector<std::string>{"failed rewarded: No ad loaded"});

  ads->cache("rewarded");
  ads->show("rewarded");
  // Closed with the whole video still to run. Being shown is what uses the ad up, not being
  // watched to the end.
  h.tap(ads->closeButton().center());
  heard(*ads);
  ads->show("rewarded");  // not reloaded since
  EXPECT_FALSE(ads->isShowingVideo());
  EXPECT_EQ(heard(*ads), std::vector<std::string>{"failed rewarded: No ad loaded"});
}

TEST_F(DesktopAdsTest, NoFillFailsEveryLoadAndShowAndNeverAnsweringSaysNothing) {
  auto noFill = make(AdFill::kNoFill);
  noFill->cache("rewarded");
  noFill->show("rewarded");
  EXPECT_FALSE(noFill->isShowingVideo());
  // The two failures have different reasons: the load finds no fill, and the show then finds
  // nothing loaded.
  EXPECT_EQ(heard(*noFill), (std::vector<std::string>{"failed rewarded: No fill",
                                                      "failed rewarded: No ad loaded"}));
  // Both plug-ins report to the fixture's listener, so the first goes before the second is made.
  noFill.reset();

  auto silent = make(AdFill::kNeverAnswers);
  silent->cache("rewarded");
  silent->show("rewarded");
  h.seconds(1.0);
  EXPECT_FALSE(silent->isShowingVideo());
  // The show is silent too. With the other fill settings, a show with nothing loaded is answered
  // by "No ad loaded".
  EXPECT_TRUE(heard(*silent).empty());
}

TEST_F(DesktopAdsTest, NotificationsComeOnThePlugInsOwnThreadOrOnTheCallersWhenAsked) {
  auto threaded = make(AdFill::kFills, true);
  threaded->cache("rewarded");
  threaded->waitUntilDelivered();
  // False here means that the load was not reported on the test's own thread.
  EXPECT_FALSE(listener.allOn(std::this_thread::get_id()));
  threaded.reset();
  listener.take();

  // Declared before the plug-in that points to it, so it outlives it. No wait for delivery
  // follows: a notification on the caller's thread has arrived by the time cache() returns.
  HeardListener mainThread;
  auto inline_ = make(AdFill::kFills, false);
  inline_->setListener(&mainThread);
  inline_->cache("rewarded");
  EXPECT_EQ(mainThread.take(), std::vector<std::string>{"received rewarded"});  // at once
}

// A listener that reloads from inside a notification, as the game's does.
class ReloadingListener final : public engine::AdsListener {
 public:
  explicit ReloadingListener(engine::AdsPlugin& ads) : ads_(ads) {}
  // Calls back into the plug-in while it is still notifying. A plug-in that held a plain lock
  // during the call and took it again in cache() would hang here.
  void adViewDidDismissScreen(const std::string& n) override { ads_.cache(n); }
  void adViewDidReceiveAd(const std::string&) override { ++received; }
  // Has no lock although the worker thread may write it, so it is to be read after
  // waitUntilDelivered().
  int received = 0;

 private:
  engine::AdsPlugin& ads_;
};

TEST_F(DesktopAdsTest, AListenerMayReloadFromInsideANotificationOnEitherThread) {
  for (bool workerThread : {true, false}) {
    SCOPED_TRACE(workerThread ? "worker thread" : "caller thread");
    auto ads = make(AdFill::kFills, workerThread);
    ReloadingListener reloading(*ads);
    ads->setListener(&reloading);
    ads->cache("rewarded");
    ads->show("rewarded");
    h.tap(ads->closeButton().center());
    ads->waitUntilDelivered();
    // One for the load above and one for the reload made when the video was dismissed.
    EXPECT_EQ(reloading.received, 2);
    ads->show("rewarded");  // the reload made an ad ready
    EXPECT_TRUE(ads->isShowingVideo());
    // The listener was declared after the plug-in and is destroyed first, so it has to be taken
    // out before the round ends.
    ads->setListener(nullptr);
  }
}

TEST_F(DesktopAdsTest, ASwappedOutListenerIsNeverCalledAgain) {
  auto ads = make(AdFill::kFills);
  HeardListener second;
  // So many loads make it likely that some notifications are still waiting when the listener is
  // swapped.
  for (int i = 0; i < 200; ++i) ads->cache("rewarded");
  ads->setListener(&second);
  // Taken after setListener() has returned. From here on a call to the old listener would show up
  // in the second take() and fail the test.
  const auto before = listener.take();
  ads->waitUntilDelivered();
  EXPECT_TRUE(listener.take().empty());
  // Wherever the swap falls, the two shares add up to all the loads: 30 heard by the first
  // listener would leave 170 for the second.
  EXPECT_EQ(before.size() + second.take().size(), 200u);
}

TEST(DesktopAdsConfigTest, CommandLineAndSettingsGiveTheIdentifiersAndTheNetworksBehaviour) {
  DesktopAdsConfig config;
  // One text sets five values, parted by commas. What follows "unit." is the key of the ad unit,
  // and a value may hold characters such as ~ and /. On success the error is empty.
  EXPECT_EQ(config
                .apply("fill=never answers,video_seconds=3.5,app_id=ca-app-x~1,"
                       "unit.rewarded=ca-unit/9,worker_thread=off")
                .error(),
            "");
  EXPECT_EQ(config.fill, AdFill::kNeverAnswers);
  EXPECT_FLOAT_EQ(config.videoSeconds, 3.5f);
  EXPECT_EQ(config.appId, "ca-app-x~1");
  EXPECT_EQ(config.adUnits.at("rewarded"), "ca-unit/9");
  EXPECT_FALSE(config.workerThread);
  EXPECT_TRUE(config.apply("").ok());

  struct Bad {
    const char* text;
    const char* error;
  };
  for (const Bad& bad :
       {Bad{"fill=sometimes", "fill must be fills, no-fill or never-answers"},
        Bad{"video_seconds=-1", "video_seconds must be a number of seconds from 0 to 600"},
        Bad{"video_seconds=3s", "video_seconds must be a number of seconds from 0 to 600"},
        Bad{"worker_thread=maybe", "worker_thread must be on or off"},
        Bad{"colour=red", "unknown ads setting 'colour'"},
        Bad{"fill", "'fill' is not key=value"}}) {
    // A fresh config for each row, so that no row depends on what an earlier one left behind. The
    // row "3s" shows that the number must fill the whole value: text after it is refused, not cut
    // off.
    DesktopAdsConfig c;
    EXPECT_EQ(c.apply(bad.text).error(), bad.error) << bad.text;
  }

  // Supplies the settings store for the second source of the same values.
  engine::testing::Harness h;
  h.settings().setString("ads.app_id", "ca-app-settings");
  h.settings().setString("ads.fill", "no-fill");
  h.settings().setFloat("ads.video_seconds", 7.0f);
  h.settings().setBool("ads.worker_thread", false);
  h.settings().setString("ads.unit.rewarded", "unit-r");
  h.settings().setString("ads.unit.banner", "unit-b");
  const DesktopAdsConfig fromStore = DesktopAdsConfig::fromSettings(h.settings());
  EXPECT_EQ(fromStore.appId, "ca-app-settings");
  EXPECT_EQ(fromStore.fill, AdFill::kNoFill);
  EXPECT_FLOAT_EQ(fromStore.videoSeconds, 7.0f);
  EXPECT_FALSE(fromStore.workerThread);
  // The two "ads.unit." keys become two entries, named by the rest of the key; the other "ads."
  // settings do not land among them.
  EXPECT_EQ(fromStore.adUnits.size(), 2u);
  EXPECT_EQ(fromStore.adUnits.at("banner"), "unit-b");
}

}  // namespace
