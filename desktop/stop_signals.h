#pragma once
// SIGTERM, SIGINT and SIGHUP (a kill, Ctrl+C, a closed terminal or a logout) end the game the
// same way in a window and headless: the loop finishes its frame, the progress is flushed and
// the player exits with 0. A second one while that happens ends the player at once.

namespace desktop {

/// Catches the three signals while it lives (one at a time); the loops poll requested().
class StopSignals {
 public:
  StopSignals();
  /// Puts the handlers that were there before back.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  /// True once one of the signals came.
  static bool requested();
};

}  // namespace desktop
