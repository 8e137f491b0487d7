#pragma once
// The desktop's ads plug-in: plays the part of the ad network, so that every path of a
// rewarded video can be played and tested without one. "Showing" a placement lays a simulated
// video over the game (a platform overlay, not a scene): a countdown and a close button.
// While it shows, the game is in the background (its clock and sound stand still), as under a
// phone's full-screen ad. Closing before the end gives only the two dismissals; closing after
// it, however long after, gives `reward`, then the dismissals.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ads_plugin.h"
#include "engine/geometry.h"
#include "engine/result.h"

namespace engine {
class SettingsStore;
}

namespace engine::standins {

class NotificationQueue;
class SimulatedVideo;

/// How the simulated ad network answers a load.
enum class AdFill {
  kFills,         ///< every load succeeds at once
  kNoFill,        ///< every load fails ("No fill"); so does every show
  kNeverAnswers,  ///< loads and shows are never answered at all
};

/// "fills", "no-fill" or "never-answers" (also with spaces or underscores); nullopt otherwise.
std::optional<AdFill> parseAdFill(std::string_view text);
/// The name parseAdFill() reads back.
const char* adFillName(AdFill fill);

/// The ad network's configuration. Identifiers are settings, never built into the code.
struct DesktopAdsConfig {
  /// The ad network's application id; empty: its test application.
  std::string appId;
  /// Ad unit id of each placement; a placement not listed shows the network's test ad.
  std::map<std::string, std::string, std::less<>> adUnits;
  AdFill fill = AdFill::kFills;
  /// Length of the simulated video in seconds.
  float videoSeconds = 5.0f;
  /// What a video watched to the end earns.
  std::string rewardCurrency = "reward";
  double rewardAmount = 1.0;
  /// Notifications come on the plug-in's own thread, as from a real network (default), or on
  /// the thread whose call caused them.
  bool workerThread = true;

  /// Reads "ads.app_id", "ads.fill", "ads.video_seconds", "ads.worker_thread" (bool) and
  /// "ads.unit.<placement>" from `store`; absent keys keep the defaults.
  static DesktopAdsConfig fromSettings(const SettingsStore& store);
  /// Applies a command-line value "key=value[,key=value...]" with the keys app_id, fill,
  /// video_seconds, worker_thread (on/off) and unit.<placement>; fails saying what is wrong.
  Result<> apply(std::string_view text);
};

class DesktopAds final : public AdsPlugin {
 public:
  explicit DesktopAds(DesktopAdsConfig config = {});
  /// Takes the video down; notifications not yet delivered are dropped.
  ~DesktopAds() override;
  DesktopAds(const DesktopAds&) = delete;
  DesktopAds& operator=(const DesktopAds&) = delete;

  void init() override;
  /// Any thread.
  void cache(const std::string& placement) override;
  /// Main thread.
  void show(const std::string& placement) override;
  /// Any thread; waits for a notification being delivered to finish.
  void setListener(AdsListener* listener) override;

  const DesktopAdsConfig& config() const { return config_; }
  /// True while the simulated video covers the game.
  bool isShowingVideo() const;
  /// Seconds of video left to watch (0 once watched, or when none is showing).
  float videoSecondsLeft() const;
  /// The video's close button and its "learn more" button, in world space (design units).
  Rect closeButton() const;
  Rect learnMoreButton() const;
  /// Returns once every notification posted so far has reached the listener.
  void waitUntilDelivered();

 private:
  template <class Notify>
  void notify(Notify fn);
  void videoClosed(const std::string& placement, bool watchedToEnd);
  /// Sends the game to the background while the video covers it, and back.
  static void setGameHidden(bool hidden);

  const DesktopAdsConfig config_;
  mutable std::mutex stateMutex_;
  std::map<std::string, bool, std::less<>> loaded_;  // placement -> an ad is ready
  std::string showingPlacement_;                     // empty while no video shows
  AdsListener* listener_ = nullptr;                  // read and written under the queue's lock
  std::unique_ptr<SimulatedVideo> video_;            // main thread only
  std::unique_ptr<NotificationQueue> queue_;         // last: stops before the rest goes
};

}  // namespace engine::standins
