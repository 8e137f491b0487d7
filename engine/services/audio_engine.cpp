#include "engine/audio_engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

float clampVolume(float volume) {
  // std::clamp lets NaN through, and a NaN volume would silence a real mixer unpredictably.
  if (std::isnan(volume)) return 0.0f;
  return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
