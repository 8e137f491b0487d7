#pragma once
// The object the platform drives: launch, and the moves between foreground and background.

namespace engine {

/// Bits per channel the application asks of the drawing surface before it is created.
struct DrawingContextAttributes {
  int red = 8;      ///< bits of red
  int green = 8;    ///< bits of green
  int blue = 8;     ///< bits of blue
  int alpha = 8;    ///< bits of alpha
  int depth = 0;    ///< bits of the depth buffer (0 = none)
  int stencil = 0;  ///< bits of the stencil buffer (0 = none)
};

/// The game's application object; the platform owns it and calls it on its main thread.
class Application {
 public:
  virtual ~Application() = default;

  /// Called before the drawing surface exists; edit `attributes` to ask for other bit depths.
  virtual void setDrawingContextAttributes(DrawingContextAttributes& attributes) {
    static_cast<void>(attributes);
  }
  /// Called once the surface exists; false aborts the launch.
  virtual bool finishLaunching() = 0;
  /// Called when the application loses the foreground.
  virtual void enterBackground() = 0;
  /// Called when the application comes back to the foreground.
  virtual void enterForeground() = 0;

 protected:
  Application() = default;
  Application(const Application&) = default;
  Application& operator=(const Application&) = default;
};

}  // namespace engine
