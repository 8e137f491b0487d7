/*
 * Declares a screen whose factory returns it inside a new scene.
 */
#pragma once

#include <memory>

#include "app/ScreenLayer.h"

class Main_Screen : public ScreenLayer {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  bool init() override;
};
