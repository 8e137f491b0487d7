// The services bridge: what each ads notification does to the two flags and the placement,
// the listener a menu build registers, the activity's Java methods and the open-URL hand-off.

#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "bridge/ObjClass.h"
#include "engine/debug_log.h"
#include "engine/director.h"
#include "engine/java_bridge.h"
#include "engine/url_opener.h"
#include "shell_fixture.h"

namespace {

using engine::AdsCallKind;
using engine::AdsListener;
using engine::Director;
using shell_test::ShellTest;

// Starts every test with one listener registered through ShowBannerAds and an empty call log, so
// the counts below cover only what the test body causes. `listener` is a borrowed pointer taken
// from the recording plug-in, not owned here.
class ServicesBridgeTest : public ShellTest {
 protected:
  ServicesBridgeTest() {
    ObjClass::ShowBannerAds();
    listener = ads.listener();
    // Drops the calls that registering made. Without this, the exact counts below would include
    // them, such as the single kSetListener after a second menu build.
    ads.clearCalls();
  }
  engine::JavaBridge& bridge() { return Director::instance().javaBridge(); }
  AdsListener* listener = nullptr;
};

// Delivers each notification alone from a clean state and checks both flags and the reloads. A
// reward sets only isVideoRunning and a closure sets only isVideoFlag to 2, so either can arrive
// without erasing the other.
TEST_F(ServicesBridgeTest, EachNotificationSetsTheFlagsAndReloadsAsTheHandshakeSays) {
  struct Case {
    const char* name;
    std::function<void(AdsListener&)> deliver;
    int flag;
    bool rewarded;
    std::size_t reloads;
  };
  // The reward and both dismissals each cache a new video, so one video watched to its end asks
  // for three. A load failure sets the same 2 as a dismissal, which ends a wait, but does not ask
  // for another load.
  const Case cases[] = {
      {"reward", [](AdsListener& l) { l.reward("rewarded", "coins", 5.0); }, 0, true, 1},
      {"will dismiss", [](AdsListener& l) { l.adViewWillDismissScreen("rewarded"); }, 2, false, 1},
      {"did dismiss", [](AdsListener& l) { l.adViewDidDismissScreen("rewarded"); }, 2, false, 1},
      {"load failed",
       [](AdsListener& l) { l.adViewDidFailToReceiveAdWithError("rewarded", "No fill"); }, 2, false,
       0},
      {"received", [](AdsListener& l) { l.adViewDidReceiveAd("rewarded"); }, 0, false, 0},
      {"will present", [](AdsListener& l) { l.adViewWillPresentScreen("rewarded"); }, 0, false, 0},
      {"leaves", [](AdsListener& l) { l.adViewWillLeaveApplication("rewarded"); }, 0, false, 0},
  };
  ASSERT_NE(listener, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The flags are globals, so the 2 or the reward left by one row would otherwise show up in the
    // next.
    isVideoFlag = 0;
    isVideoRunning = false;
    ads.clearCalls();
    c.deliver(*listener);
    EXPECT_EQ(isVideoFlag, c.flag);
    EXPECT_EQ(isVideoRunning, c.rewarded);
    EXPECT_EQ(ads.count(AdsCallKind::kCache, "rewarded"), c.reloads);
    // The total equals the reloads, so a notification makes no plug-in call other than kCache.
    EXPECT_EQ(ads.calls().size(), c.reloads);
  }
}

// Nothing but a request clears the two flags here: they hold until rewardAd resets both and shows
// the video. Without that reset, a new wait could end on an old answer.
TEST_F(ServicesBridgeTest, AStaleRewardOrClosureStaysUntilTheNextRequestWhichStartsClean) {
  listener->reward("rewarded", "coins", 1.0);
  listener->adViewDidDismissScreen("rewarded");
  EXPECT_TRUE(isVideoRunning);
  EXPECT_EQ(isVideoFlag, 2);
  ObjClass::rewardAd();
  EXPECT_EQ(ads.count(AdsCallKind::kShow, "rewarded"), 1u);
  EXPECT_FALSE(isVideoRunning);
  EXPECT_EQ(isVideoFlag, 0);
}

TEST_F(ServicesBridgeTest, EveryMenuBuildRegistersAFreshListenerThatThenHearsTheNotifications) {
  ObjClass::ShowBannerAds();
  AdsListener* second = ads.listener();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, listener);
  // The constructor's own registration was cleared from the log, so this one call belongs to the
  // second build.
  EXPECT_EQ(ads.count(AdsCallKind::kSetListener), 1u);
  second->adViewDidDismissScreen("rewarded");
  EXPECT_EQ(isVideoFlag, 2);
}

// The flags are read with load() after being written on another thread, so they have to stay
// usable across threads, not only on the game's.
TEST_F(ServicesBridgeTest, NotificationsFromThePlugInsOwnThreadReachTheFlags) {
  std::thread network([this] {
    listener->reward("rewarded", "coins", 1.0);
    listener->adViewWillDismissScreen("rewarded");
    listener->adViewDidDismissScreen("rewarded");
  });
  // The join comes before the checks so that all three notifications have finished and their
  // writes are visible to this thread.
  network.join();
  EXPECT_TRUE(isVideoRunning.load());
  EXPECT_EQ(isVideoFlag.load(), 2);
  EXPECT_EQ(ads.count(AdsCallKind::kCache, "rewarded"), 3u);
}

TEST_F(ServicesBridgeTest, ActivityMethodsAreCalledWithTheirSignaturesOnTheActivityClass) {
  std::vector<std::string> heard;
  // Makes one handler per Java method that logs its label and any string arguments, so "share"
  // called with the screenshot's name becomes "share ScreenShot.png". `what` is copied into the
  // handler, but `heard` is held by reference, so no handler may run after this test returns.
  auto record = [&heard](std::string what) {
    return [&heard, what](std::span<const engine::JavaValue> args) -> engine::JavaValue {
      std::string line = what;
      for (const auto& a : args)
        if (auto* s = std::get_if<engine::JavaString>(&a))
          line += " " + engine::JavaBridge::toStdString(*s);
      heard.push_back(line);
      // Only the version method has a result; the void methods return an empty JavaValue.
      if (what == "version") return engine::JavaBridge::newStringUTF("2.4.1");
      return {};
    };
  };
  bridge().registerStaticMethod(AppActivityClassName, "exitpopup", "()V", record("exit"));
  bridge().registerStaticMethod(AppActivityClassName, "ShareImageAndroidJNI",
                                "(Ljava/lang/String;)V", record("share"));
  bridge().registerStaticMethod(AppActivityClassName, "getVersionName", "()Ljava/lang/String;",
                                record("version"));
  engine::ScopedLogCapture log;
  ObjClass::exitGame();
  ObjClass::ShareMyImage();
  EXPECT_EQ(ObjClass::checkVersion(), "2.4.1");
  EXPECT_EQ(heard, (std::vector<std::string>{"exit", "share ScreenShot.png", "version"}));
  // The capture spans all three calls, so exactly two lines in this order are expected from them
  // together.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].message, "Share Image Android JNI");
  EXPECT_EQ(log.lines()[1].message, "Share Image Android");
}

TEST_F(ServicesBridgeTest, MissingOrMismatchedActivityMethodsAreSkippedSilently) {
  // Right names with the wrong signatures, and on another class: none of them is the method.
  bridge().registerStaticMethod(AppActivityClassName, "getVersionName", "()V",
                                [](auto) -> engine::JavaValue { return {}; });
  bridge().registerStaticMethod("org/other/Activity", "exitpopup", "()V",
                                [](auto) -> engine::JavaValue { return {}; });
  ObjClass::exitGame();
  ObjClass::ShareMyImage();
  EXPECT_EQ(ObjClass::checkVersion(), "");
  // A lookup has to match class, name and signature together. The empty call list shows that
  // neither near miss was invoked, and ShareImageAndroidJNI is not registered at all.
  EXPECT_TRUE(bridge().calls().empty());
}

TEST_F(ServicesBridgeTest, MoreGameLinkHandsTheLinkUnchangedToThePlatformOpener) {
  auto opener = std::make_unique<engine::RecordingUrlOpener>();
  // Taken before the move, because afterwards the Director holds the opener and `opener` is null.
  auto* urls = opener.get();
  Director::instance().setUrlOpener(std::move(opener));
  // Spaces, quotes, `$` and `&` would change under any escaping, splitting or shell expansion, so
  // equality proves the string passes through as is.
  const std::string link = "https://example.org/games?a=1&b=$(rm -rf ~);echo `id`";
  ObjClass::MoreGameLink(link);
  EXPECT_EQ(urls->urls(), std::vector<std::string>{link});
}

}  // namespace
