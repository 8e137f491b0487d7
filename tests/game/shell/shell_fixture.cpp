#include "shell_fixture.h"

#include "app/GameGlobals.h"
#include "engine/ads_plugin.h"
#include "engine/node.h"
#include "engine/push_plugin.h"

namespace shell_test {

namespace {

template <class Recording, class Install>
Recording& installRecording(Install install) {
  auto plugin = std::make_unique<Recording>();
  Recording& ref = *plugin;
  install(std::move(plugin));
  return ref;
}

}  // namespace

engine::Vec2 centreOf(const engine::Node* node) {
  const engine::Size s = node->getContentSize();
  return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

ShellTest::ShellTest(engine::testing::HarnessOptions options)
    : h(std::move(options)),
      ads(installRecording<engine::RecordingAdsPlugin>(
          [](auto p) { engine::setAdsPlugin(std::move(p)); })),
      push(installRecording<engine::RecordingPushPlugin>(
          [](auto p) { engine::setPushPlugin(std::move(p)); })) {
  resetGameGlobals();
}

ShellTest::~ShellTest() = default;

}  // namespace shell_test
