/*
 * Logs each push request and does nothing more, so the game can make its usual calls without a
 * push service behind them.
 */
#include "engine/standins/desktop_push.h"

#include "engine/debug_log.h"

namespace engine::standins {

namespace {
void say(const std::string& what) { debugLog("push", what + " (no push service on the desktop)"); }
}  // namespace

void DesktopPush::init() { say("init"); }

void DesktopPush::setSubscription(bool enable) {
  say(std::string("subscription ") + (enable ? "on" : "off"));
}

void DesktopPush::idsAvailable() { say("device identifiers asked for"); }

void DesktopPush::enableInAppAlertNotification(bool enable) {
  say(std::string("in-app alerts ") + (enable ? "on" : "off"));
}

// The pointer is not kept, so no notification or identifier reaches the listener from here.
void DesktopPush::setListener(PushListener* /*listener*/) { say("listener set"); }

}  // namespace engine::standins
