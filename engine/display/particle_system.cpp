/*
 * Simulates and draws a particle emitter. apply takes over a definition and resets the system;
 * after that, update turns the emission rate into births, moves the living particles and drops the
 * expired ones, and draw builds one quad per particle for a single draw call. Stopping ends only
 * the births, so living particles play out. A particle keeps its birth origin in the parent's
 * space and its own motion as an offset in the emitter's space; draw combines the two. Random
 * values come from the director's shared engine, so the number and order of draws matter to seeded
 * runs.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/debug_log.h"
#include "engine/director.h"
#include "engine/picture_cache.h"
#include "particle_file.h"
#include "quad.h"

namespace engine {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// Uniform in -1..1 from the shared engine. Written out rather than through a std distribution,
// whose algorithm differs between standard libraries, so that seeded runs match everywhere.
float spread(std::mt19937& random) {
  // The engine yields 0 to 4294967295, which maps to -1 to 1. The division is done in double
  // because a float cannot hold 32 bits exactly.
  return static_cast<float>(static_cast<double>(random()) / 2147483647.5 - 1.0);
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Draws once per channel in the order r, g, b, a, even where the variance is 0, so the number of
// draws does not depend on the definition.
Color4F varied(Color4F base, Color4F variance, std::mt19937& random) {
  const float r = clamp01(base.r + variance.r * spread(random));
  const float g = clamp01(base.g + variance.g * spread(random));
  const float b = clamp01(base.b + variance.b * spread(random));
  const float a = clamp01(base.a + variance.a * spread(random));
  return {r, g, b, a};
}

// Scales a tint byte by a 0..1 factor: 0.5 of 255 is 127.5 and rounds to 128. The clamp matters
// because advance lets colours drift slightly out of range.
std::uint8_t channel(float unit, std::uint8_t tint) {
  return static_cast<std::uint8_t>(std::lround(clamp01(unit) * static_cast<float>(tint)));
}

}  // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() = default;

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
  auto system = std::make_unique<ParticleSystem>();
  const auto definition = readParticleFile(Director::instance().assetPath(plistFile));
  if (!definition) {
    errorLog("particles", "cannot read " + plistFile + ": " + definition.error());
    // A file that cannot be read still yields a system, not nullptr; apply is skipped, so it gets
    // no definition.
    return system;
  }
  system->apply(*definition);
  return system;
}

std::unique_ptr<ParticleSystem> ParticleSystem::create(const ParticleDefinition& definition) {
  auto system = std::make_unique<ParticleSystem>();
  system->apply(definition);
  return system;
}

void ParticleSystem::apply(const ParticleDefinition& definition) {
  definition_ = definition;
  // Clamped before the rate is worked out, since a negative emissionRate derives it from
  // maxParticles, and before the cast to an unsigned size below.
  definition_.maxParticles = std::max(definition_.maxParticles, 0);
  emissionRate_ = std::max(definition_.effectiveEmissionRate(), 0.0f);
  picture_ = PictureCache::shared().get(definition_.texture);
  particles_.reserve(static_cast<std::size_t>(definition_.maxParticles));
  // Must come before resetSystem, which copies loaded_ into active_.
  loaded_ = true;
  resetSystem();
}

void ParticleSystem::stopSystem() {
  active_ = false;
  emitDebt_ = 0;
}

void ParticleSystem::resetSystem() {
  particles_.clear();
  elapsed_ = 0;
  emitDebt_ = 0;
  emissionEnabled_ = true;
  active_ = loaded_;
}

// Updates run only between onEnter and onExit. Neither resets the particles, so a system that
// comes back carries on from where it was.
void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void ParticleSystem::onExit() {
  unscheduleUpdate();
  Node::onExit();
}

void ParticleSystem::emitOne() {
  std::mt19937& random = Director::instance().random();
  const ParticleDefinition& d = definition_;
  Particle p;
  p.timeToLive = d.lifespan + d.lifespanVariance * spread(random);
  // Such a birth yields no particle but has used one random draw, and update still charges it to
  // the debt. It also keeps the divisions by life below away from zero.
  if (p.timeToLive <= 0.0f) return;

  // Parent space: the particle stays where it was born when the emitter moves on.
  p.origin = getNodeToParentTransform().apply({0, 0});
  p.position = {d.positionVariance.x * spread(random), d.positionVariance.y * spread(random)};
  const float angle = (d.angle + d.angleVariance * spread(random)) * kRadiansPerDegree;
  const float speed = d.speed + d.speedVariance * spread(random);
  p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};

  p.color = varied(d.startColor, d.startColorVariance, random);
  const Color4F end = varied(d.endColor, d.endColorVariance, random);
  const float life = p.timeToLive;
  // Deltas are per second, so the end value is reached as the life runs out: a size from 10 to 30
  // over 2 seconds grows by 10 per second.
  p.colorDelta = {(end.r - p.color.r) / life, (end.g - p.color.g) / life,
                  (end.b - p.color.b) / life, (end.a - p.color.a) / life};

  p.size = std::max(0.0f, d.startSize + d.startSizeVariance * spread(random));
  // Exactly -1 means that there is no end size: sizeDelta is not set, and no random value is drawn
  // for it.
  if (d.endSize != -1.0f) {
    const float endSize = std::max(0.0f, d.endSize + d.endSizeVariance * spread(random));
    p.sizeDelta = (endSize - p.size) / life;
  }
  p.spin = d.startSpin + d.startSpinVariance * spread(random);
  const float endSpin = d.endSpin + d.endSpinVariance * spread(random);
  p.spinDelta = (endSpin - p.spin) / life;
  particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
  // Velocity changes first and the position uses the new value; swapping the two would alter the
  // paths.
  p.velocity += definition_.gravity * dt;
  p.position += p.velocity * dt;
  p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
             p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt};
  p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
  p.spin += p.spinDelta * dt;
  p.timeToLive -= dt;
}

void ParticleSystem::update(float dt) {
  if (active_ && emissionEnabled_) {
    const std::size_t most = static_cast<std::size_t>(definition_.maxParticles);
    // Fractions of a birth carry over: at 90 per second and steps of 1/60 s the debt is 1.5,
    // giving one birth, then 2.0, giving two.
    emitDebt_ += emissionRate_ * dt;
    // At most as many births as there is room for, counting those whose drawn life is not
    // positive: a huge rate of them would otherwise keep one step going for ever.
    for (std::size_t room = most - std::min(most, particles_.size()); emitDebt_ >= 1.0f && room > 0;
         --room) {
      emitOne();
      emitDebt_ -= 1.0f;
    }
    // Births that found no room are not saved up for later: they would come out as a burst.
    emitDebt_ = std::min(emitDebt_, 1.0f);
    elapsed_ += dt;
    // Tested after emitting, so a duration of 0 still emits for one step. A negative duration
    // never ends by itself.
    if (definition_.duration >= 0.0f && elapsed_ >= definition_.duration) stopSystem();
  }

  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    advance(p, dt);
    if (p.timeToLive > 0.0f) {
      ++i;
    } else {
      // The last particle fills the gap and i stays put, so that the moved one is advanced next.
      // This avoids shifting the rest but changes the drawing order.
      p = particles_.back();
      particles_.pop_back();
    }
  }

  // Kept as the last statement, because removal may destroy this system.
  if (autoRemoveOnFinish_ && !active_ && particles_.empty() && getParent()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) {
  if (particles_.empty()) return;
  // Particles keep their birth origin in the parent's space; bring it into the emitter's space as
  // it is now, so that the emitter's current scale and rotation still apply.
  const AffineTransform toParent = getNodeToParentTransform();
  // A scale of 0 makes the transform impossible to invert, and the particles would have no area
  // anyway.
  if (std::abs(toParent.a * toParent.d - toParent.b * toParent.c) < 1e-12f) return;
  const AffineTransform toNode = toParent.inverted();

  const Color3B tint = getColor();
  const UvBox uv = UvBox::whole(false, false);
  // The buffer is a member, so its memory is reused from frame to frame.
  vertices_.clear();
  vertices_.reserve(particles_.size() * 6);
  for (const Particle& p : particles_) {
    // If an unrotated, unscaled emitter moved from x 100 to x 130 since the birth, the origin maps
    // to -30 here and the particle still shows at 100 plus its own offset.
    const Vec2 centre = toNode.apply(p.origin) + p.position;
    const float half = p.size / 2;
    const float turn = p.spin * kRadiansPerDegree;
    const float c = std::cos(turn), s = std::sin(turn);
    // Spin is clockwise, like node rotation.
    const auto corner = [&](float x, float y) {
      // At a spin of 90 degrees the corner offset (1, 0) becomes (0, -1). Turning happens before
      // nodeToWorld, so the node's own rotation and scale come on top.
      return nodeToWorld.apply(centre + Vec2(x * c + y * s, -x * s + y * c));
    };
    const Color4B color{channel(p.color.r, tint.r), channel(p.color.g, tint.g),
                        channel(p.color.b, tint.b), channel(p.color.a * opacity, 255)};
    const auto quad = quadVertices(
        {corner(-half, -half), corner(half, -half), corner(half, half), corner(-half, half)}, uv,
        color);
    vertices_.insert(vertices_.end(), quad.begin(), quad.end());
  }
  renderer.drawTriangles(picture_.get(), vertices_,
                         definition_.additiveBlending ? BlendMode::kAdditive : BlendMode::kAlpha);
}

}  // namespace engine
