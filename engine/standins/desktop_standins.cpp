/*
 * Installs the desktop ads and push plug-ins and creates the activity, whose owner is returned to
 * the caller. Destroying that owner puts recording plug-ins in their place.
 */
#include "engine/standins/desktop_standins.h"

#include "engine/director.h"
#include "engine/recording_ads_plugin.h"
#include "engine/recording_push_plugin.h"
#include "engine/standins/desktop_push.h"

namespace engine::standins {

DesktopStandIns::~DesktopStandIns() {
  setAdsPlugin(std::make_unique<RecordingAdsPlugin>());
  setPushPlugin(std::make_unique<RecordingPushPlugin>());
}

Result<std::unique_ptr<DesktopStandIns>> installDesktopStandIns(
    const DesktopStandInOptions& options) {
  Director& director = Director::instance();
  // The stored settings come first and adsSpec overrides them; a bad spec returns before any
  // plug-in is replaced.
  DesktopAdsConfig ads = DesktopAdsConfig::fromSettings(director.settings());
  if (const auto applied = ads.apply(options.adsSpec); !applied) {
    return fail("--ads: " + applied.error());
  }
  setAdsPlugin(std::make_unique<DesktopAds>(std::move(ads)));
  setPushPlugin(std::make_unique<DesktopPush>());

  auto standIns = std::make_unique<DesktopStandIns>();
  // The empty second option makes the activity report the build's own version.
  standIns->activity = std::make_unique<DesktopActivity>(DesktopActivityOptions{
      options.activityClassPath, {}, options.imageFolder, options.onImageSaved});
  standIns->activity->registerMethods(director.javaBridge());
  return standIns;
}

}  // namespace engine::standins
