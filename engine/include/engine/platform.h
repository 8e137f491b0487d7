#pragma once
// What a platform gives the host (engine/host.h) that runs the game on it. The host does
// everything that is the same everywhere: the launch, the fixed frames and their pacing, the
// scheduled shots, the window's part in the foreground and background, the end-of-run save. A
// platform does only what differs: it has a drawing surface or none, a sound device or none,
// turns its events into the director's queued input, shows the frames it draws, saves a shot,
// and tells the time.
//
// A new platform, in the order the host calls it:
//
//   class PhonePlatform final : public engine::Platform {
//    public:
//     static Result<std::unique_ptr<PhonePlatform>> open();   // the surface, or why there is none
//     Renderer* renderer() override;                           // draws and shows each frame
//     std::unique_ptr<AudioEngine> openAudio() override;       // the sound the game plays
//     void launched() override;                                // the game has launched
//     bool handleEvents(Host& host) override;                  // touches, back key, host.setHidden
//     Result<std::filesystem::path> saveShot(std::uint64_t frame) override;
//     double now() override;                                   // only for a paced loop
//     void waitFor(double seconds, bool forEvents) override;   // only for a paced loop
//   };
//
//   auto platform = PhonePlatform::open();      // no surface: say why, exit 1
//   engine::Host host(**platform);
//   host.launch(app);                           // false: the game refused to launch
//   host.play();                                // or host.advance() from the system's own loop
//
// What a platform lacks has a safe answer: no surface (renderer() nullptr, the game runs
// undrawn), no sound (openAudio() nullptr, the director's silent recording engine stays), no
// events (handleEvents() true), no clock (the host is driven by runFrames()).

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/audio_engine.h"
#include "engine/result.h"

namespace engine {

class Host;
class Renderer;

class Platform {
 public:
  virtual ~Platform() = default;

  /// What the game is drawn with while it plays, presenting each frame it ends (not owned);
  /// nullptr when nothing is shown (headless: only shots are drawn).
  virtual Renderer* renderer() = 0;
  /// The sound the game plays through, asked for once when the host is made; the host closes it
  /// when the run ends or the host goes, while the platform is still up. nullptr: no sound
  /// device (the director keeps its silent recording engine).
  virtual std::unique_ptr<AudioEngine> openAudio() { return nullptr; }
  /// Called once the application has finished launching (the window takes the view's name).
  virtual void launched() {}
  /// Handles every pending event: touches and keys go into the director's queue, a window
  /// hidden or shown again goes to host.setHidden(). False once the player has closed it.
  virtual bool handleEvents(Host& host) = 0;
  /// Draws the current frame and saves it as a new file for game frame `frame`: the file it
  /// made, or why there is none (said in the log too).
  virtual Result<std::filesystem::path> saveShot(std::uint64_t frame) = 0;
  /// Seconds of wall time from any fixed start; a paced loop's clock.
  virtual double now() { return 0.0; }
  /// Waits `seconds`, or, when `forEvents`, until an event comes but at most `seconds`.
  virtual void waitFor(double seconds, bool forEvents) {
    static_cast<void>(seconds);
    static_cast<void>(forEvents);
  }
  /// How long the work of the frame just run took in wall time (a frame-time display's figure).
  virtual void noteFrameWork(double seconds) { static_cast<void>(seconds); }

 protected:
  Platform() = default;
  Platform(const Platform&) = default;
  Platform& operator=(const Platform&) = default;
};

}  // namespace engine
