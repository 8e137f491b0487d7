#pragma once
// Saves frames of the levels the bot plays, every so many seconds of game time, drawn offscreen.

#include <filesystem>
#include <memory>

namespace engine::sdl {
class OffscreenTarget;
}
namespace engine::testing {
class Harness;
}

namespace autoplay {

class Autoplayer;

class FrameSaver {
 public:
  /// Saves nothing when `folder` is empty.
  FrameSaver(std::filesystem::path folder, double everySeconds);
  ~FrameSaver();
  FrameSaver(const FrameSaver&) = delete;
  FrameSaver& operator=(const FrameSaver&) = delete;

  /// Saves frames of what `bot` plays in `harness` from now on.
  void attach(engine::testing::Harness& harness, Autoplayer& bot);
  /// Saves the current frame now.
  void save(engine::testing::Harness& harness);

 private:
  std::filesystem::path folder_;
  double every_;
  double next_ = 0.0;
  std::unique_ptr<engine::sdl::OffscreenTarget> target_;
};

}  // namespace autoplay
