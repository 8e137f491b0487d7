#pragma once
// The two particle files of the hint overlay and the sparkle texture they share.

#include <string>

namespace assetgen {

/// "Tool_Completion.plist": a short burst of sparkles.
std::string toolCompletionParticles();
/// "PhaseCompleteParticle.plist": a bigger celebration, a fountain of spinning stars.
std::string phaseCompleteParticles();
/// Texture file name both files use.
inline constexpr const char* kParticleTexture = "particle_star.png";

}  // namespace assetgen
