// Bytes in: the particle-file reader must answer (accept or refuse) without crashing, and a
// system made from what it accepts must run a second of steps in bounded time (run with
// -timeout to catch a step that never ends).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/director.h"
#include "engine/particle_system.h"
#include "particle_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace engine;
  auto definition = readParticleText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!definition) return 0;
  // The picture is not what is read here, and a file name from the input could be any path.
  definition->texture.clear();
  Director::instance().seedRandom(1);
  auto system = ParticleSystem::create(*definition);
  for (int frame = 0; frame < 60; ++frame) system->update(1.0f / 60.0f);
  system->resetSystem();
  system->update(0.5f);
  return 0;
}
