/*
 * Declares a screen that comes ready wrapped in its own scene.
 */
#pragma once

#include <memory>

#include "app/ScreenLayer.h"

class GameOver : public ScreenLayer {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  bool init() override;
};
