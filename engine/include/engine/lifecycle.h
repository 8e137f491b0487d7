#pragma once
// Whether the application holds the foreground, and the one path that tells it when that
// changes. It is in the background while anything hides it: its window minimised or without
// focus, or a full-screen platform screen laid over it (an ad's video, as on a phone). The
// application hears enterBackground() when the first reason arises and enterForeground() when
// the last one goes.

namespace engine {

class Application;

/// What can hide the application; several may hold at once.
enum class HiddenBy : unsigned {
  kWindow = 1u << 0,          ///< the window is minimised or has lost the focus
  kPlatformScreen = 1u << 1,  ///< a platform screen (a rewarded video) covers the game
};

class Lifecycle {
 public:
  /// The application that hears the moves (not owned; nullptr: nobody). The platform attaches
  /// the application it launches and detaches it before it goes.
  void attach(Application* app) { app_ = app; }
  Application* application() const { return app_; }

  /// Says whether `reason` hides the application now; calls the application when the
  /// foreground is lost or regained by it.
  void setHidden(HiddenBy reason, bool hidden);
  bool isHidden(HiddenBy reason) const { return (hidden_ & bit(reason)) != 0; }
  bool isInForeground() const { return hidden_ == 0; }

 private:
  static unsigned bit(HiddenBy reason) { return static_cast<unsigned>(reason); }

  Application* app_ = nullptr;
  unsigned hidden_ = 0;
};

}  // namespace engine
