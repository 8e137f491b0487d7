#pragma once
// The rewarded-video ads plug-in: the game asks it by placement name to load and to show an ad,
// and hears what happened through a listener. Like a real ad network's plug-in, it may deliver
// its notifications on a thread of its own.

#include <memory>
#include <string>

namespace engine {

/// What the ads plug-in tells the game. Any notification may arrive on any thread: whatever a
/// listener shares with the main thread must be safe for that (atomics, no locks held long).
class AdsListener {
 public:
  virtual ~AdsListener() = default;

  /// An ad of placement `name` has been loaded and can be shown.
  virtual void adViewDidReceiveAd(const std::string& /*name*/) {}
  /// Loading or showing an ad of `name` failed; `message` is the plug-in's reason.
  virtual void adViewDidFailToReceiveAdWithError(const std::string& /*name*/,
                                                 const std::string& /*message*/) {}
  /// The ad of `name` is about to cover the game.
  virtual void adViewWillPresentScreen(const std::string& /*name*/) {}
  /// The ad screen of `name` has closed.
  virtual void adViewDidDismissScreen(const std::string& /*name*/) {}
  /// The ad screen of `name` is about to close.
  virtual void adViewWillDismissScreen(const std::string& /*name*/) {}
  /// The player followed the ad of `name` out of the game.
  virtual void adViewWillLeaveApplication(const std::string& /*name*/) {}
  /// The player watched the rewarded ad of `name` through and earned `amount` of `currency`.
  virtual void reward(const std::string& /*name*/, const std::string& /*currency*/,
                      double /*amount*/) {}

 protected:
  AdsListener() = default;
  AdsListener(const AdsListener&) = default;
  AdsListener& operator=(const AdsListener&) = default;
};

/// The ads plug-in. The game calls it on the main thread; cache() may also be called from
/// inside a notification, on the plug-in's own thread.
class AdsPlugin {
 public:
  virtual ~AdsPlugin() = default;

  /// Starts the plug-in with its own configuration (application and placement identifiers).
  virtual void init() = 0;
  /// Starts loading the next ad of `placement` in the background; the answer, if any, is
  /// adViewDidReceiveAd or adViewDidFailToReceiveAdWithError.
  virtual void cache(const std::string& placement) = 0;
  /// Presents the loaded ad of `placement` over the game. With nothing loaded the answer is
  /// adViewDidFailToReceiveAdWithError (or nothing at all, from a network that never answers).
  virtual void show(const std::string& placement) = 0;
  /// Notifications go to `listener` from now on (not owned; nullptr: nowhere). Once this
  /// returns, the previous listener is never called again, so it may be destroyed.
  virtual void setListener(AdsListener* listener) = 0;

 protected:
  AdsPlugin() = default;
  AdsPlugin(const AdsPlugin&) = default;
  AdsPlugin& operator=(const AdsPlugin&) = default;
};

/// The process's ads plug-in: a recording one (engine/recording_ads_plugin.h) until the
/// platform installs its own. Safe to call from any thread.
AdsPlugin& adsPlugin();
/// Installs `plugin` (not null) and hands back the one it replaces. Done by the platform before
/// launch and by tests; the returned plug-in must outlive any call already made on it. The slot
/// lives until after main returns: a plug-in that uses the director when destroyed must be
/// replaced before the director goes.
std::unique_ptr<AdsPlugin> setAdsPlugin(std::unique_ptr<AdsPlugin> plugin);

}  // namespace engine
