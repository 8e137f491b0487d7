#pragma once
// The application object the platform drives: launch (first-launch defaults, the ads and push
// plug-ins, the design resolution, the music, the splash) and the moves between foreground and
// background. It holds no game logic of its own.

#include "engine/application.h"

class GameApp : public engine::Application {
 public:
  GameApp() = default;
  ~GameApp() override;
  /// Always true.
  bool finishLaunching() override;
  /// Stops the frame loop, pauses the music and every effect.
  void enterBackground() override;
  /// Starts the frame loop, resumes the music and every effect.
  void enterForeground() override;
  /// 8 bits per colour channel and alpha, 24 of depth, 8 of stencil.
  void setDrawingContextAttributes(engine::DrawingContextAttributes& attributes) override;
};
