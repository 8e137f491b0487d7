#pragma once
// Everything the desktop stands in for, installed in one go before the game starts: the ads
// plug-in (configured from the settings store and the command line), the push plug-in and the
// Android activity's Java methods.

#include <memory>
#include <string>

#include "engine/result.h"
#include "engine/standins/desktop_activity.h"
#include "engine/standins/desktop_ads.h"

namespace engine::standins {

struct DesktopStandInOptions {
  /// The activity's class path, as the game looks its methods up.
  std::string activityClassPath;
  /// The command line's ads settings ("key=value,..."; see DesktopAdsConfig::apply), applied
  /// over those of the settings store.
  std::string adsSpec;
  /// Where shared images go and who gets them (see DesktopActivityOptions).
  std::filesystem::path imageFolder;
  std::function<void(const std::filesystem::path&)> onImageSaved;
};

/// Keeps the activity stand-in alive while the game runs; when destroyed, puts the recording
/// ads and push plug-ins back, so that the desktop ones go while the director is still there.
struct DesktopStandIns {
  DesktopStandIns() = default;
  ~DesktopStandIns();
  DesktopStandIns(const DesktopStandIns&) = delete;
  DesktopStandIns& operator=(const DesktopStandIns&) = delete;

  std::unique_ptr<DesktopActivity> activity;
};

/// Installs the desktop ads and push plug-ins and registers the activity's methods on the
/// director's Java bridge. Fails, installing nothing, when adsSpec is wrong.
Result<std::unique_ptr<DesktopStandIns>> installDesktopStandIns(
    const DesktopStandInOptions& options);

}  // namespace engine::standins
