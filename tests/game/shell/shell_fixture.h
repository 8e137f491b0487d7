#pragma once
// A harness with fresh recording ads and push plug-ins and the game's globals at their launch
// values, plus the few steps the shell tests share.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/geometry.h"
#include "engine/recording_ads_plugin.h"
#include "engine/recording_push_plugin.h"
#include "engine/testing/harness.h"

namespace engine {
class Node;
}

namespace shell_test {

/// The centre of `node`'s box in world space (= design coordinates): where a finger taps it.
engine::Vec2 centreOf(const engine::Node* node);

/// Fails the running level for real: waits out its input lock, pours a few fish along the
/// spawn line, lifts the finger and waits for the outcome. True once it failed.
bool pourTooFewAndFail(engine::testing::Harness& h);

class ShellTest : public ::testing::Test {
 protected:
  explicit ShellTest(engine::testing::HarnessOptions options = {});
  ~ShellTest() override;

  /// Taps the centre of `node` (one frame down, one frame up).
  void tapNode(const engine::Node* node) { h.tap(centreOf(node)); }
  /// Runs until the scene holds a `Screen`; false when none came within `seconds`.
  template <class Screen>
  bool waitFor(double seconds = 3.0) {
    return h.advanceUntil([this] { return h.findFirst<Screen>() != nullptr; }, seconds);
  }

  engine::testing::Harness h;
  engine::RecordingAdsPlugin& ads;
  engine::RecordingPushPlugin& push;
};

}  // namespace shell_test
