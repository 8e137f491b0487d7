#pragma once
// The game's bridge to what lives outside it: the rewarded video of the ads plug-in (its
// notifications become the two shared flags isVideoRunning and isVideoFlag), and static calls
// into the Android activity (exit prompt, image sharing, version name) plus opening a link.
//
// The screens that offer a video wait for it through RewardedVideoWait.

#include <string>

#include "engine/ads_plugin.h"
#include "engine/layer.h"
#include "engine/push_plugin.h"

class ObjClass : public engine::Layer, public engine::AdsListener, public engine::PushListener {
 public:
  /// isVideoFlag once the video screen closed or no video could be loaded (0: nothing since
  /// the request).
  static constexpr int kVideoClosed = 2;

  /// Makes a new listener object and registers it with the ads plug-in in place of the last
  /// one (the main menu does this each time it is built).
  static void ShowBannerAds();
  /// Starts a request: clears both flags (what an earlier, finished video left never ends
  /// this wait), then asks the ads plug-in to show the placement "rewarded".
  static void rewardAd();
  /// Hands the back key of the main menu to the activity's exit prompt ("exitpopup").
  static void exitGame();
  /// Asks the activity to share "ScreenShot.png" ("ShareImageAndroidJNI").
  static void ShareMyImage();
  /// Opens `url` in the player's browser through the platform (never through a shell).
  static void MoreGameLink(const std::string& url);
  /// The activity's version name ("getVersionName"); "" when the activity has no such method.
  static std::string checkVersion();
  /// Does nothing: the ads plug-in is started at launch.
  static void initalizeAdmob();

  // Ads notifications; any of them may come on the plug-in's own thread.
  void adViewDidReceiveAd(const std::string& name) override;
  void adViewDidFailToReceiveAdWithError(const std::string& name,
                                         const std::string& message) override;
  void adViewDidDismissScreen(const std::string& name) override;
  void adViewWillDismissScreen(const std::string& name) override;
  void adViewWillLeaveApplication(const std::string& name) override;
  void reward(const std::string& name, const std::string& currency, double amount) override;

  // Push notifications: no ObjClass is ever registered with the push plug-in, so these never
  // run.
  void onSendTag(bool success, const std::string& key, const std::string& message) override;
  void onGetTags(const std::string& json) override;
  void onIdsAvailable(const std::string& userId, const std::string& pushToken) override;
  void onPostNotification(bool success, const std::string& message) override;
  void onNotification(bool isActive, const std::string& message,
                      const std::string& additionalData) override;
};
