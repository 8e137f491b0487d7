/*
 * Keeps a bit per reason for being hidden, and calls the application only when a change flips
 * whether it is in the foreground.
 */
#include "engine/lifecycle.h"

#include "engine/application.h"

namespace engine {

void Lifecycle::setHidden(HiddenBy reason, bool hidden) {
  const bool wasInForeground = isInForeground();
  hidden_ = hidden ? hidden_ | bit(reason) : hidden_ & ~bit(reason);
  if (app_ == nullptr || wasInForeground == isInForeground()) return;
  if (wasInForeground) {
    app_->enterBackground();
  } else {
    app_->enterForeground();
  }
}

}  // namespace engine
