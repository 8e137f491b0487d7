#pragma once
// The host runs the game on a platform (engine/platform.h), the same way on every one: it
// launches the application, runs the fixed 1/60 s frames, saves the shots asked for at given
// frames, and saves the player's progress when the run ends. The game hears the platform's sound
// from the host's making until the run ends. The desktop window, the web page, the headless
// player and the test harness all run on it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <vector>

#include "engine/frame_pacer.h"
#include "engine/platform.h"

namespace engine {

class Application;

/// When a run ends besides the window closing or the game ending itself.
struct RunLimits {
  /// The run ends after this many frames: game frames in a paced run, turns of the loop in an
  /// unpaced one (counted whether the game plays or stands still).
  std::uint64_t frames = std::numeric_limits<std::uint64_t>::max();
  /// Looked at between frames; true ends the run (a stop signal).
  std::function<bool()> stopAsked;
};

class Host {
 public:
  /// A host on `platform` (not owned, outliving the host). The platform's sound, when it has
  /// one, is what the game plays through from now on: the application hears it from its
  /// launch, and scenes run without one (the harness) hear it too.
  explicit Host(Platform& platform);
  /// Detaches the application from the lifecycle and the platform's renderer from the director,
  /// and closes the platform's sound (finish()).
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  /// Launches `app` as every platform does: its drawing-context attributes are asked for, it is
  /// attached to the director's lifecycle (what hides the game sends it to the background), the
  /// platform's renderer (when it has one) draws from now on, then finishLaunching(). False
  /// when the application refused to launch. `app` must outlive the host.
  bool launch(Application& app);

  /// Game frame numbers after which a shot is saved by itself; shots asked for the same frame
  /// share one file.
  void scheduleShots(std::vector<std::uint64_t> frames);
  /// The frame numbers of shot times in seconds (frame n ends at n / 60 s), ascending, once each.
  static std::vector<std::uint64_t> shotFrames(const std::vector<double>& seconds);
  /// The scheduled shots saved so far, oldest first.
  const std::vector<std::filesystem::path>& savedShots() const { return saved_; }
  /// How many scheduled shots could not be saved.
  int lostShots() const { return lost_; }

  /// Runs one frame now, regardless of the clock, draws it with the platform's renderer and
  /// saves the shots it made due.
  void runFrame();
  /// Runs frames one after the other as fast as the CPU allows (no clock: headless) until
  /// `limits` or the game ends the run, then saves the player's progress.
  void runFrames(const RunLimits& limits);
  /// Plays paced to the platform's clock until `limits`, the player or the game ends the run,
  /// then saves the player's progress. Frames are run as the clock makes them due; after a
  /// stall a few are caught up (only the last of them drawn); while nothing plays (wantsFrames)
  /// none run and the platform waits for events.
  void play(const RunLimits& limits = {});
  /// One turn of a loop that the platform's system owns (a browser's animation frames): the
  /// pending events, then the frames that `elapsedSeconds` of wall time made due. False once
  /// the player or the game ended the run; finish() then saves the progress.
  bool advance(double elapsedSeconds);
  /// Whether frames are due at all: while the game plays, and while only a platform screen
  /// over it (a rewarded video) hides it, since that screen still plays.
  bool wantsFrames() const;

  /// The platform hides the game (its window minimised, without the focus, paused) or shows it
  /// again: the game goes to the background or comes back, and the clock forgets the time it
  /// was away.
  void setHidden(bool hidden);

  /// The end of every run: the player's progress is saved and the platform's sound closes (the
  /// director gets a silent recording engine), so that nothing plays on once the game is over.
  void finish();

 private:
  // Saves the scheduled shots due at or before `frame`.
  void takeDueShots(std::uint64_t frame);
  // Runs the frames that `elapsed` seconds of wall time made due (none while nothing plays),
  // at most up to frame `lastFrame`; returns how many were due.
  int runDueFrames(double elapsed, std::uint64_t lastFrame);
  // Runs one frame and tells the platform how long its work took.
  void timedFrame();
  // The platform's events; false once the player or the game ended the run.
  bool handleEvents();
  // Gives the director a silent recording engine in place of the platform's sound, if that is
  // still the one it plays through.
  void closeAudio();

  Platform& platform_;
  Application* app_ = nullptr;
  AudioEngine* audio_ = nullptr;  // the platform's sound, owned by the director while it plays
  std::vector<std::uint64_t> shotFrames_;
  std::size_t nextShot_ = 0;
  std::vector<std::filesystem::path> saved_;
  int lost_ = 0;
  FramePacer pacer_;
};

}  // namespace engine
