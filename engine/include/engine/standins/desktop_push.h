#pragma once
// The desktop's push plug-in. There is no push service on the desktop: each call is answered
// with one debug line (tag "push") and nothing else, as a device without the service would.

#include "engine/push_plugin.h"

namespace engine::standins {

class DesktopPush final : public PushPlugin {
 public:
  void init() override;
  void setSubscription(bool enable) override;
  void idsAvailable() override;
  void enableInAppAlertNotification(bool enable) override;
  void setListener(PushListener* listener) override;
};

}  // namespace engine::standins
