#pragma once
// Stands where the time-attack play area will be until it is built: a plain screen that says
// so and goes back to the main menu on a tap or the back key.

#include <memory>

#include "app/ScreenLayer.h"
#include "engine/key_code.h"

namespace engine {
class Scene;
}

class TimeAttackPlaceholder : public ScreenLayer {
 public:
  static std::unique_ptr<engine::Scene> createScene();

  bool init() override;
  void onTouchEnded(engine::Touch& touch) override;
  void onKeyReleased(engine::KeyCode code) override;

 private:
  void backToMenu();
};
