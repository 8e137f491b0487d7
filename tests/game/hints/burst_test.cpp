// The two particle bursts: when each fires, which sound it plays and when, and that every call
// adds a burst of its own that fires.

#include <string>
#include <vector>

#include "engine/particle_system.h"
#include "engine/recording_audio_engine.h"
#include "hint_fixture.h"

namespace {

using hint_test::HintOverlayTest;
using Vec2 = engine::Vec2;

// One row for each value of the `phase` flag. The pointer to member tells the test where Particle
// leaves the burst it has just added, so it is read only after the call.
struct Burst {
  bool phase;
  engine::ParticleSystem* Hand_Indication::*member;
  std::string sound, otherSound;
  bool soundAtOnce;  // otherwise as the burst fires
};

// The two sounds are swapped between the rows, so that each burst is also checked not to play the
// other's.
const std::vector<Burst> kBursts{
    {false, &Hand_Indication::toolParticle, "tool_particle.mp3", "cheer.mp3", false},
    {true, &Hand_Indication::phaseParticle, "cheer.mp3", "tool_particle.mp3", true},
};

using BurstTest = HintOverlayTest;

TEST_F(BurstTest, EachBurstFiresAfterItsWaitWithItsSound) {
  for (const Burst& b : kBursts) {
    SCOPED_TRACE(b.sound);
    h.audio().clearLog();
    // Counted anew for each row: the burst of the row before is burnt out but still a child, so a
    // number fixed before the loop would be wrong for the second.
    const std::size_t children = hint->getChildrenCount();
    const Vec2 pos{200, 600};
    hint->Particle(pos, 0.5f, b.phase);

    engine::ParticleSystem* burst = hint->*b.member;
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(hint->getChildrenCount(), children + 1);
    EXPECT_EQ(burst->getParent(), hint);
    EXPECT_TRUE(burst->isLoaded());
    EXPECT_EQ(burst->getPosition(), pos);
    EXPECT_FLOAT_EQ(burst->getScaleX(), S());
    EXPECT_FLOAT_EQ(burst->getScaleY(), S());
    EXPECT_EQ(h.audio().countEffects(b.sound), b.soundAtOnce ? 1u : 0u);

    // The wait is 0.5 s, so the looks at 0.4 s and 0.6 s fall a tenth of a second on each side of
    // it.
    h.seconds(0.4);  // held back through the wait
    EXPECT_EQ(burst->getParticleCount(), 0u);
    EXPECT_EQ(h.audio().countEffects(b.sound), b.soundAtOnce ? 1u : 0u);
    h.seconds(0.2);
    EXPECT_GT(burst->getParticleCount(), 0u);
    EXPECT_EQ(h.audio().countEffects(b.sound), 1u);
    EXPECT_EQ(h.audio().countEffects(b.otherSound), 0u);
    for (const engine::AudioEvent& e : h.audio().log()) {
      EXPECT_FALSE(e.loop);
      EXPECT_EQ(e.pitch, 1.0f);
      EXPECT_EQ(e.pan, 0.0f);
      EXPECT_EQ(e.gain, 1.0f);
    }

    h.seconds(10);  // burnt out but kept
    EXPECT_EQ(burst->getParticleCount(), 0u);
    EXPECT_EQ(hint->getChildrenCount(), children + 1);
    EXPECT_EQ(h.audio().countEffects(b.sound), 1u);
  }
}

TEST_F(BurstTest, TwoCallsInsideOneWaitFireBothBursts) {
  for (const Burst& b : kBursts) {
    SCOPED_TRACE(b.sound);
    h.audio().clearLog();
    hint->Particle({100, 100}, 0.5f, b.phase);
    // Kept before the second call, which puts its own burst in the same member.
    engine::ParticleSystem* first = hint->*b.member;
    h.seconds(0.2);
    hint->Particle({600, 100}, 0.5f, b.phase);
    engine::ParticleSystem* second = hint->*b.member;
    ASSERT_NE(first, second);

    // The first burst is due at 0.5 s and the second, asked for at 0.2 s, at 0.7 s. The looks come
    // at 0.6 s, between the two, and at 0.8 s, after both.
    h.seconds(0.4);  // the first has fired, the second not yet
    EXPECT_GT(first->getParticleCount(), 0u);
    EXPECT_EQ(second->getParticleCount(), 0u);
    h.seconds(0.2);
    EXPECT_GT(second->getParticleCount(), 0u);
    EXPECT_EQ(h.audio().countEffects(b.sound), 2u);
  }
}

}  // namespace
