#pragma once
// A running scene with a touch listener of its own on a full-window layer behind everything, so
// that a test can tell which touches a widget claimed and which went past it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/layer.h"
#include "engine/testing/harness.h"
#include "engine/ui_button.h"

namespace ui_test {

/// Pictures of the project's asset folder: 200 x 240, 212 x 256 and 200 x 240.
inline constexpr const char* kNormal = "ScrollButton.png";
inline constexpr const char* kPressed = "ScrollButtonSelected.png";
inline constexpr const char* kDisabled = "ScrollButtonAds.png";

class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest();

  /// A button of the three pictures that records its events in `events`.
  std::unique_ptr<engine::ui::Button> recordingButton();

  engine::testing::Harness h;
  engine::Layer* layer = nullptr;
  int touchesBehind = 0;
  std::vector<engine::ui::TouchEventType> events;
};

/// The picture a button shows now (the one visible child sprite's file).
std::string shownPicture(const engine::ui::Button* button);

}  // namespace ui_test
