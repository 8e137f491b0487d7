#pragma once

#include <memory>

#include "app/ScreenLayer.h"

class PlayArea : public ScreenLayer {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  bool init() override;
};
