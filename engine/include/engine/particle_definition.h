#pragma once
// Everything that describes a particle effect, as read from a particle file (see
// engine/display/PARTICLE_FILE.md for the keys). The defaults give a small white puff.

#include <string>

#include "engine/geometry.h"

namespace engine {

/// Emitter settings. Angles in degrees (0 = right, 90 = up, spins clockwise), lengths in the
/// emitter's own units, times in seconds; each *Variance adds a uniform random -v..+v.
struct ParticleDefinition {
  std::string texture;         ///< picture in the asset folder; empty or unreadable: flat squares
  int maxParticles = 100;      ///< most particles alive at once (0..100000)
  float duration = -1.0f;      ///< seconds of emission; -1 emits until stopped
  float emissionRate = -1.0f;  ///< particles per second; negative: maxParticles / lifespan
  float lifespan = 1.0f;       ///< seconds
  float lifespanVariance = 0.0f;           ///< seconds
  float angle = 90.0f;                     ///< start direction, degrees (0 right, 90 up)
  float angleVariance = 0.0f;              ///< degrees
  float speed = 100.0f;                    ///< units per second
  float speedVariance = 0.0f;              ///< units per second
  Vec2 gravity;                            ///< units per second squared
  Vec2 positionVariance;                   ///< units
  float startSize = 16.0f;                 ///< diameter in units
  float startSizeVariance = 0.0f;          ///< units
  float endSize = -1.0f;                   ///< diameter in units; -1 keeps the start size
  float endSizeVariance = 0.0f;            ///< units
  float startSpin = 0.0f;                  ///< rotation at birth, degrees clockwise
  float startSpinVariance = 0.0f;          ///< degrees
  float endSpin = 0.0f;                    ///< rotation at death, degrees clockwise
  float endSpinVariance = 0.0f;            ///< degrees
  Color4F startColor;                      ///< channels 0..1
  Color4F startColorVariance{0, 0, 0, 0};  ///< per channel
  Color4F endColor;                        ///< channels 0..1
  Color4F endColorVariance{0, 0, 0, 0};    ///< per channel
  bool additiveBlending = false;  ///< colours add up on screen (glows) instead of alpha blending

  /// The rate actually used: emissionRate, or maxParticles / lifespan when it is negative.
  float effectiveEmissionRate() const;
};

}  // namespace engine
