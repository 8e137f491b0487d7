#pragma once
// Reading particle files: XML property lists with the keys listed in PARTICLE_FILE.md.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/particle_definition.h"
#include "engine/result.h"

namespace engine {

/// The definition in the particle file at `path`; keys it does not name keep their defaults and
/// keys it does not know are ignored. Fails when the file is missing, is not a property list
/// holding a dictionary, or gives a known key a value of the wrong kind.
Result<ParticleDefinition> readParticleFile(const std::filesystem::path& path);

/// The same for the file's bytes already in memory.
Result<ParticleDefinition> readParticleText(std::string_view text);

}  // namespace engine
