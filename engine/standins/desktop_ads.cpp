/*
 * Plays ads without an ad network: cache and show answer as config_.fill dictates, and a simulated
 * video stands in for the ad. cache marks a placement as loaded, show spends that mark and starts
 * the video, and the video's callback ends the showing. Listener calls travel through queue_,
 * which runs in worker-thread or caller-thread mode. stateMutex_ guards the loaded marks and the
 * placement on screen.
 */
#include "engine/standins/desktop_ads.h"

#include <algorithm>
#include <cctype>

#include "engine/debug_log.h"
#include "engine/director.h"
#include "engine/parse_number.h"
#include "engine/settings_store.h"
#include "notification_queue.h"
#include "simulated_video.h"

namespace engine::standins {

namespace {

// Lower-cases and turns spaces and underscores into dashes, so "No_Fill" and "no fill" both match
// "no-fill".
std::string normalised(std::string_view text) {
  std::string out;
  for (char c : text) {
    out +=
        c == ' ' || c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

std::optional<bool> parseSwitch(std::string_view text) {
  const std::string v = normalised(text);
  if (v == "on" || v == "true" || v == "1" || v == "yes") return true;
  if (v == "off" || v == "false" || v == "0" || v == "no") return false;
  return std::nullopt;
}

std::optional<float> parseSeconds(std::string_view text) {
  const auto v = parseNumber<float>(text);
  if (!v || *v < 0.0f || *v > 600.0f) return std::nullopt;
  return v;
}

constexpr std::string_view kUnitPrefix = "unit.";
constexpr std::string_view kSettingsPrefix = "ads.";

}  // namespace

std::optional<AdFill> parseAdFill(std::string_view text) {
  const std::string v = normalised(text);
  if (v == "fills") return AdFill::kFills;
  if (v == "no-fill") return AdFill::kNoFill;
  if (v == "never-answers") return AdFill::kNeverAnswers;
  return std::nullopt;
}

const char* adFillName(AdFill fill) {
  switch (fill) {
    case AdFill::kFills:
      return "fills";
    case AdFill::kNoFill:
      return "no-fill";
    case AdFill::kNeverAnswers:
      return "never-answers";
  }
  return "fills";
}

// Starts from the defaults and overrides what the store holds; an ads.fill that does not parse
// leaves the default. The key "ads.unit.bonus" becomes adUnits["bonus"], while a bare "ads.unit."
// names no placement and is skipped.
DesktopAdsConfig DesktopAdsConfig::fromSettings(const SettingsStore& store) {
  DesktopAdsConfig config;
  config.appId = store.getString("ads.app_id", config.appId);
  if (auto fill = parseAdFill(store.getString("ads.fill"))) config.fill = *fill;
  config.videoSeconds = store.getFloat("ads.video_seconds", config.videoSeconds);
  config.workerThread = store.getBool("ads.worker_thread", config.workerThread);
  const std::string unitKeys = std::string(kSettingsPrefix) + std::string(kUnitPrefix);
  for (const std::string& key : store.keys()) {
    if (key.size() > unitKeys.size() && key.compare(0, unitKeys.size(), unitKeys) == 0)
      config.adUnits[key.substr(unitKeys.size())] = store.getString(key);
  }
  return config;
}

// Items apply from left to right, so a repeated key takes its last value and a failure leaves the
// earlier items applied. "fill=no-fill,unit.bonus=a=b" sets the fill and maps bonus to "a=b",
// since an item splits at its first equals sign. One trailing comma is accepted, but an empty item
// elsewhere fails for lacking an equals sign.
Result<> DesktopAdsConfig::apply(std::string_view text) {
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    const std::size_t equals = item.find('=');
    if (equals == std::string_view::npos)
      return fail("'" + std::string(item) + "' is not key=value");
    const std::string_view key = item.substr(0, equals);
    const std::string_view value = item.substr(equals + 1);
    if (key == "app_id") {
      appId = value;
    } else if (key == "fill") {
      auto parsed = parseAdFill(value);
      if (!parsed) return fail("fill must be fills, no-fill or never-answers");
      fill = *parsed;
    } else if (key == "video_seconds") {
      auto parsed = parseSeconds(value);
      if (!parsed) return fail("video_seconds must be a number of seconds from 0 to 600");
      videoSeconds = *parsed;
    } else if (key == "worker_thread") {
      auto parsed = parseSwitch(value);
      if (!parsed) return fail("worker_thread must be on or off");
      workerThread = *parsed;
    } else if (key.size() > kUnitPrefix.size() &&
               key.substr(0, kUnitPrefix.size()) == kUnitPrefix) {
      adUnits[std::string(key.substr(kUnitPrefix.size()))] = value;
    } else {
      return fail("unknown ads setting '" + std::string(key) + "'");
    }
  }
  return {};
}

// The listener is looked up when the notification runs, not when it is posted, so one set in
// between receives it; with none set, it is dropped.
template <class Notify>
void DesktopAds::notify(Notify fn) {
  queue_->post([this, fn = std::move(fn)] {
    if (listener_) fn(*listener_);
  });
}

DesktopAds::DesktopAds(DesktopAdsConfig config)
    : config_(std::move(config)),
      video_(std::make_unique<SimulatedVideo>(
          [this](bool watchedToEnd) {
            // Taking and clearing the placement under the lock lets show accept another ad. The
            // lock is released before the game is resumed and the listener notified.
            std::string placement;
            {
              std::lock_guard lock(stateMutex_);
              placement = showingPlacement_;
              showingPlacement_.clear();
            }
            setGameHidden(false);
            videoClosed(placement, watchedToEnd);
          },
          [this] {
            std::string placement;
            {
              std::lock_guard lock(stateMutex_);
              placement = showingPlacement_;
            }
            notify([placement](AdsListener& l) { l.adViewWillLeaveApplication(placement); });
          })),
      queue_(std::make_unique<NotificationQueue>(config_.workerThread
                                                     ? NotificationQueue::Mode::kWorkerThread
                                                     : NotificationQueue::Mode::kCallerThread)) {}

// Queued notifications use this object, so the queue goes first. A running video has hidden the
// game, which would stay hidden unless undone here, and the overlay is removed before video_ is
// freed.
DesktopAds::~DesktopAds() {
  queue_.reset();  // no notification runs from here on
  if (video_->isActive()) setGameHidden(false);
  Director::instance().removeOverlay(video_.get());
}

void DesktopAds::setGameHidden(bool hidden) {
  // A phone's full-screen ad sends the game to the background: its clock and sound stop until
  // the ad closes. The simulated one does the same through the same path.
  Director::instance().lifecycle().setHidden(HiddenBy::kPlatformScreen, hidden);
}

void DesktopAds::init() {
  debugLog("ads", "desktop stand-in: application " +
                      (config_.appId.empty() ? std::string("(test)") : config_.appId) +
                      ", network " + adFillName(config_.fill));
}

// Loading sets a flag, not a count: two calls before a show still give one ad. kNeverAnswers
// neither marks nor notifies, so the game is left waiting.
void DesktopAds::cache(const std::string& placement) {
  switch (config_.fill) {
    case AdFill::kFills: {
      {
        std::lock_guard lock(stateMutex_);
        loaded_[placement] = true;
      }
      notify([placement](AdsListener& l) { l.adViewDidReceiveAd(placement); });
      break;
    }
    case AdFill::kNoFill:
      notify([placement](AdsListener& l) {
        l.adViewDidFailToReceiveAdWithError(placement, "No fill");
      });
      break;
    case AdFill::kNeverAnswers:
      break;
  }
}

// When ads fill, one cache("bonus") lets the first show play; a second during it fails with "An ad
// is already showing", and one after it closes with "No ad loaded".
void DesktopAds::show(const std::string& placement) {
  if (config_.fill == AdFill::kNeverAnswers) return;
  std::string unitId;
  {
    std::lock_guard lock(stateMutex_);
    const bool busy = !showingPlacement_.empty();
    auto ready = loaded_.find(placement);
    if (busy || ready == loaded_.end() || !ready->second) {
      const std::string why = busy ? "An ad is already showing" : "No ad loaded";
      notify([placement, why](AdsListener& l) {
        l.adViewDidFailToReceiveAdWithError(placement, why);
      });
      return;
    }
    ready->second = false;  // an ad is shown once; the next one has to be loaded
    // The check and this claim share one lock, so two calls cannot both start a video.
    showingPlacement_ = placement;
    if (auto unit = config_.adUnits.find(placement); unit != config_.adUnits.end())
      unitId = unit->second;
  }
  // Posted before the video starts, so it is queued ahead of what the video's callbacks post.
  notify([placement](AdsListener& l) { l.adViewWillPresentScreen(placement); });
  video_->start(placement, unitId, config_.videoSeconds);
  setGameHidden(true);
}

// The pointer is swapped through the queue because queued notifications read it; null turns
// delivery off.
void DesktopAds::setListener(AdsListener* listener) {
  queue_->exclusive([this, listener] { listener_ = listener; });
}

bool DesktopAds::isShowingVideo() const { return video_->isActive(); }

float DesktopAds::videoSecondsLeft() const { return video_->secondsLeft(); }

Rect DesktopAds::closeButton() const { return video_->closeRect(); }

Rect DesktopAds::learnMoreButton() const { return video_->learnMoreRect(); }

void DesktopAds::waitUntilDelivered() { queue_->waitUntilDelivered(); }

// A video closed early earns no reward. Otherwise the reward is posted ahead of both dismissal
// notices, so the game hears of it before the ad is reported gone.
void DesktopAds::videoClosed(const std::string& placement, bool watchedToEnd) {
  if (watchedToEnd) {
    notify([placement, currency = config_.rewardCurrency, amount = config_.rewardAmount](
               AdsListener& l) { l.reward(placement, currency, amount); });
  }
  notify([placement](AdsListener& l) { l.adViewWillDismissScreen(placement); });
  notify([placement](AdsListener& l) { l.adViewDidDismissScreen(placement); });
}

}  // namespace engine::standins
