#pragma once
// One overlay alone in a plain scene, driven through the harness. The default window is
// landscape and left without the design resolution, so that ScaleX (1.5) and ScaleY (4/3)
// differ and the mean scale is not 1: a hint that forgot it, or used only one axis, shows.

#include <gtest/gtest.h>

#include "app/LayoutScale.h"
#include "engine/sprite.h"
#include "engine/testing/harness.h"
#include "hints/Hand_Indication.h"

namespace hint_test {

inline engine::testing::HarnessOptions landscape() {
  engine::testing::HarnessOptions o;
  o.window = {1536, 1024};
  o.designResolution = false;
  return o;
}

class HintOverlayTest : public ::testing::Test {
 protected:
  HintOverlayTest() : h(landscape()) {
    h.run(Hand_Indication::createScene());
    hint = h.findFirst<Hand_Indication>();
  }

  static bool parked(const engine::Node* s) {
    return s->getOpacity() == 0 && s->getPosition() == Hand_Indication::kParked;
  }
  static float S() { return (ScaleX() + ScaleY()) * 0.5f; }

  engine::testing::Harness h;
  Hand_Indication* hint = nullptr;
};

}  // namespace hint_test
