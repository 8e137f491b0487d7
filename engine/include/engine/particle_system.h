#pragma once
// A node that emits, moves and draws particles: bursts, sparkles, smoke.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/particle_definition.h"
#include "engine/picture.h"
#include "engine/renderer.h"

namespace engine {

/// Emits from its own position: each particle is born at the emitter's origin as it is then, in
/// the parent's space, and stays there when the emitter moves (the emitter's scale and rotation
/// still apply to every live particle). Steps once per frame while running; all randomness comes
/// from the director's shared random engine, so a seeded run repeats exactly.
class ParticleSystem : public Node {
 public:
  /// An inactive system with nothing to emit; create() is the usual way in.
  ParticleSystem();
  ~ParticleSystem() override;

  /// A system from the particle file `plistFile` in the asset folder, emitting at once. A missing
  /// or malformed file gives an inactive system that draws nothing (reported in one log line).
  static std::unique_ptr<ParticleSystem> create(const std::string& plistFile);
  /// A system from settings made in code, emitting at once.
  static std::unique_ptr<ParticleSystem> create(const ParticleDefinition& definition);

  /// False when the particle file could not be read.
  bool isLoaded() const { return loaded_; }
  const ParticleDefinition& getDefinition() const { return definition_; }

  /// Off: no particle is born and the duration clock stands still; live particles go on.
  void setEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }
  bool isEmissionEnabled() const { return emissionEnabled_; }
  /// Ends emission for good (until resetSystem); live particles finish their lives.
  void stopSystem();
  /// Starts over: every particle removed, the clock back to 0, emission on.
  void resetSystem();
  /// True while the system may still emit (not stopped, duration not over, loaded).
  bool isActive() const { return active_; }

  /// Particles alive now.
  std::size_t getParticleCount() const { return particles_.size(); }

  /// When on, a system that has stopped emitting removes itself once its last particle died.
  void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }
  bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

  /// Starts stepping once per frame.
  void onEnter() override;
  /// Stops stepping (particles freeze until the system runs again).
  void onExit() override;
  /// Emits, then moves every particle by `dt` seconds.
  void update(float dt) override;
  /// One quad per particle, in one call, additive or alpha blended as the definition says.
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) override;

 private:
  struct Particle {
    Vec2 origin;    // emitter origin at birth, parent space
    Vec2 position;  // offset from the origin, emitter units
    Vec2 velocity;
    Color4F color;
    Color4F colorDelta;
    float size = 0;
    float sizeDelta = 0;
    float spin = 0;
    float spinDelta = 0;
    float timeToLive = 0;
  };
  void apply(const ParticleDefinition& definition);
  void emitOne();
  void advance(Particle& p, float dt) const;

  ParticleDefinition definition_;
  PicturePtr picture_;
  std::vector<Particle> particles_;
  std::vector<Vertex> vertices_;
  float emissionRate_ = 0;
  float elapsed_ = 0;
  float emitDebt_ = 0;
  bool loaded_ = false;
  bool active_ = false;
  bool emissionEnabled_ = true;
  bool autoRemoveOnFinish_ = false;
};

}  // namespace engine
