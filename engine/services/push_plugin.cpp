/*
 * Holds the current push plug-in, a recording one at first; installing another swaps it in and
 * returns the previous one to the caller.
 */
#include "engine/push_plugin.h"

#include "engine/recording_push_plugin.h"

namespace engine {

namespace {
std::unique_ptr<PushPlugin>& slot() {
  static std::unique_ptr<PushPlugin> plugin = std::make_unique<RecordingPushPlugin>();
  return plugin;
}
}  // namespace

PushPlugin& pushPlugin() { return *slot(); }

std::unique_ptr<PushPlugin> setPushPlugin(std::unique_ptr<PushPlugin> plugin) {
  slot().swap(plugin);
  return plugin;
}

}  // namespace engine
