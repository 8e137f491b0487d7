#pragma once
// The push-notification plug-in: the game switches it on at launch and relies on no answer.

#include <memory>
#include <string>

namespace engine {

/// What the push plug-in can tell the game; every notification may arrive on any thread.
class PushListener {
 public:
  virtual ~PushListener() = default;

  /// A tag was sent (or not).
  virtual void onSendTag(bool /*success*/, const std::string& /*key*/,
                         const std::string& /*message*/) {}
  /// The device's tags, as the service's JSON text.
  virtual void onGetTags(const std::string& /*json*/) {}
  /// The answer to PushPlugin::idsAvailable().
  virtual void onIdsAvailable(const std::string& /*userId*/, const std::string& /*pushToken*/) {}
  /// A notification was posted (or not).
  virtual void onPostNotification(bool /*success*/, const std::string& /*message*/) {}
  /// A notification arrived; `isActive` tells whether the game was in front.
  virtual void onNotification(bool /*isActive*/, const std::string& /*message*/,
                              const std::string& /*additionalData*/) {}
  /// A notification was received while the game was in front (the service's JSON text).
  virtual void onNotificationReceived(const std::string& /*json*/) {}
  /// The player opened a notification (the service's JSON text).
  virtual void onNotificationOpened(const std::string& /*json*/) {}

 protected:
  PushListener() = default;
  PushListener(const PushListener&) = default;
  PushListener& operator=(const PushListener&) = default;
};

/// The push-notification plug-in; called on the main thread.
class PushPlugin {
 public:
  virtual ~PushPlugin() = default;

  /// Starts the plug-in with its own configuration (the service's application id).
  virtual void init() = 0;
  /// Subscribes the device to notifications (true) or unsubscribes it.
  virtual void setSubscription(bool enable) = 0;
  /// Asks for the device's identifiers; the answer is PushListener::onIdsAvailable.
  virtual void idsAvailable() = 0;
  /// Shows notifications that arrive while the game is in front as alerts (true) or not.
  virtual void enableInAppAlertNotification(bool enable) = 0;
  /// Notifications go to `listener` from now on (not owned; nullptr: nowhere).
  virtual void setListener(PushListener* listener) = 0;

 protected:
  PushPlugin() = default;
  PushPlugin(const PushPlugin&) = default;
  PushPlugin& operator=(const PushPlugin&) = default;
};

/// The process's push plug-in: a recording one (engine/recording_push_plugin.h) until the
/// platform installs its own.
PushPlugin& pushPlugin();
/// Installs `plugin` (not null) and hands back the one it replaces.
std::unique_ptr<PushPlugin> setPushPlugin(std::unique_ptr<PushPlugin> plugin);

}  // namespace engine
