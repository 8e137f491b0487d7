// The two particle bursts and their sounds.

#include "hints/Hand_Indication.h"

#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/particle_system.h"

namespace {

namespace act = engine::actions;

void playOnce(const char* file) {
  engine::Director::instance().audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

}  // namespace

void Hand_Indication::Particle(engine::Vec2 pos, float delay, bool phase) {
  if (phase) playOnce("cheer.mp3");
  auto made = engine::ParticleSystem::create(phase ? "PhaseCompleteParticle.plist"
                                                   : "Tool_Completion.plist");
  made->setScale(meanScale());
  made->setPosition(pos);
  // Held back until the wait is over; the system stays a child of the overlay once burnt out.
  made->stopSystem();
  engine::ParticleSystem* burst = addChild(std::move(made));
  (phase ? phaseParticle : toolParticle) = burst;
  // Each call fires the burst it made. Fetching the member when the wait ends would fire the
  // latest burst twice, and never the earlier one, when a second call comes inside the wait.
  runAction(act::sequence(act::delay(delay), act::callFunc([burst, phase] {
                            burst->resetSystem();
                            if (!phase) playOnce("tool_particle.mp3");
                          })));
}
