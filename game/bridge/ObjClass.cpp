#include "bridge/ObjClass.h"

#include <optional>

#include "app/GameGlobals.h"
#include "engine/debug_log.h"
#include "engine/director.h"
#include "engine/java_bridge.h"
#include "engine/url_opener.h"

namespace {

constexpr const char* kRewardedPlacement = "rewarded";

std::optional<engine::JavaMethodInfo> activityMethod(const char* name, const char* signature) {
  return engine::Director::instance().javaBridge().getStaticMethodInfo(AppActivityClassName, name,
                                                                       signature);
}

// The registered listener lives until the process ends: the plug-in may call it until then,
// from its own thread, so it is never destroyed at exit. A listener replaced by a newer one is
// destroyed, which is safe because setListener() returns only once the plug-in has stopped
// calling it.
ObjClass* registeredListener = nullptr;

}  // namespace

void ObjClass::ShowBannerAds() {
  auto* fresh = new ObjClass();
  engine::adsPlugin().setListener(fresh);
  delete registeredListener;
  registeredListener = fresh;
}

void ObjClass::rewardAd() {
  // Cleared before asking: the plug-in may answer from inside show().
  isVideoFlag = 0;
  isVideoRunning = false;
  engine::adsPlugin().show(kRewardedPlacement);
}

void ObjClass::exitGame() {
  if (auto method = activityMethod("exitpopup", "()V"))
    engine::Director::instance().javaBridge().callStaticMethod(*method, {});
}

void ObjClass::ShareMyImage() {
  engine::debugLog("ObjClass", "Share Image Android JNI");
  engine::debugLog("ObjClass", "Share Image Android");
  if (auto method = activityMethod("ShareImageAndroidJNI", "(Ljava/lang/String;)V")) {
    const engine::JavaValue file = engine::JavaBridge::newStringUTF("ScreenShot.png");
    engine::Director::instance().javaBridge().callStaticMethod(*method, {&file, 1});
  }
}

void ObjClass::MoreGameLink(const std::string& url) {
  engine::Director::instance().urlOpener().openUrl(url);
}

std::string ObjClass::checkVersion() {
  auto method = activityMethod("getVersionName", "()Ljava/lang/String;");
  if (!method) return "";
  const engine::JavaValue result =
      engine::Director::instance().javaBridge().callStaticMethod(*method, {});
  const auto* text = std::get_if<engine::JavaString>(&result);
  return text ? engine::JavaBridge::toStdString(*text) : "";
}

void ObjClass::initalizeAdmob() {}

void ObjClass::adViewDidReceiveAd(const std::string& /*name*/) {}

void ObjClass::adViewDidFailToReceiveAdWithError(const std::string& /*name*/,
                                                 const std::string& /*message*/) {
  isVideoFlag = kVideoClosed;
}

void ObjClass::adViewDidDismissScreen(const std::string& /*name*/) {
  isVideoFlag = kVideoClosed;
  engine::adsPlugin().cache(kRewardedPlacement);
}

void ObjClass::adViewWillDismissScreen(const std::string& /*name*/) {
  isVideoFlag = kVideoClosed;
  engine::adsPlugin().cache(kRewardedPlacement);
}

void ObjClass::adViewWillLeaveApplication(const std::string& /*name*/) {}

void ObjClass::reward(const std::string& /*name*/, const std::string& /*currency*/,
                      double /*amount*/) {
  engine::adsPlugin().cache(kRewardedPlacement);
  isVideoRunning = true;
}

void ObjClass::onSendTag(bool /*success*/, const std::string& /*key*/,
                         const std::string& /*message*/) {}
void ObjClass::onGetTags(const std::string& /*json*/) {}
void ObjClass::onIdsAvailable(const std::string& /*userId*/, const std::string& /*pushToken*/) {}
void ObjClass::onPostNotification(bool /*success*/, const std::string& /*message*/) {}
void ObjClass::onNotification(bool /*isActive*/, const std::string& /*message*/,
                              const std::string& /*additionalData*/) {}
