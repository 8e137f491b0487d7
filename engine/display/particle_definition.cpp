#include "engine/particle_definition.h"

namespace engine {

float ParticleDefinition::effectiveEmissionRate() const {
  if (emissionRate >= 0.0f) return emissionRate;
  // Enough to keep the pool full: one particle born for each one that dies.
  return lifespan > 0.0f ? static_cast<float>(maxParticles) / lifespan
                         : static_cast<float>(maxParticles);
}

}  // namespace engine
