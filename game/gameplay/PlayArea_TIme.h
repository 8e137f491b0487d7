#pragma once
// Time attack: jars played one after another against one shared clock of ProgressTime seconds.
// Each jar is a fresh PlayArea_TIme scene played like a level-mode jar; a filled jar counts
// towards HowMuchJarFill and brings the next one, the first failed jar or the end of the clock
// ends the run. What it adds to a play area (PlayAreaBase): the clock, shown as a shrinking bar
// at the bottom, and the jar count at the top; it has no level label, failure counter, video
// offer, pour and marker sounds or contact listener.

#include <memory>

#include "gameplay/PlayAreaBase.h"

namespace engine {
class Scene;
}

class PlayArea_TIme : public PlayAreaBase {
 public:
  PlayArea_TIme();
  /// A scene with a physics world (gravity (0, -300)) holding a new time-attack play area.
  static std::unique_ptr<engine::Scene> createScene();

  /// The clock: every 1.0 s one second less; at 0 the run ends.
  void ReduceProgress();

  engine::Sprite* timePanel = nullptr;       ///< "PAT_TimeProgress.png"
  engine::Sprite* timeBarBack = nullptr;     ///< "PAT_Progress_back.png", the bar's frame
  engine::ProgressTimer* timeBar = nullptr;  ///< "PAT_Progress.png" bar, child of the frame
  engine::Sprite* jarIcon = nullptr;         ///< "PAT_JarIcon.png"
  engine::Label* jarFillLabel = nullptr;     ///< HowMuchJarFill when the jar opened

 private:
  Hand_Indication*& hintSlot() override;
  engine::PhysicsShapeCache*& shapeCacheSlot() override;
  /// The jar count, the time bar and its panel, and the clock.
  void addModeDisplay() override;
  void placeForTallScreen() override;
  /// One more jar filled in this run.
  void countWin() override;
  /// The run is over: the time-mode game-over screen.
  void routeFailure() override;
};
