/*
 * Checks particle systems from definition to drawn triangles: reading property lists, emitting and
 * ageing, stopping and resetting, and the quads that come out. Most tests build a definition, call
 * update by hand with a fixed step and then look at the particle count or the captured draw calls,
 * so no scene or clock is involved. One test runs the system inside a scene instead, because
 * removing itself needs a parent. Rates and steps are chosen so that the expected counts can be
 * worked out exactly.
 */
#include "engine/particle_system.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "capture_renderer.h"
#include "display_fixture.h"
#include "engine/debug_log.h"
#include "engine/director.h"
#include "engine/scene.h"

namespace display_test {
namespace {

using engine::ParticleDefinition;
using engine::ParticleSystem;
using engine::Vec2;

// A property list holding one dictionary; each value is the XML of its element.
std::string plist(const std::vector<std::pair<std::string, std::string>>& entries) {
  // The XML declaration has to be the very first text of the document, so the literal starts right
  // after the opening bracket. Keys and values go in unescaped and in order, and a repeated key
  // stays repeated, which the duplicate-key case below relies on.
  std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
)";
  for (const auto& [key, value] : entries) xml += "<key>" + key + "</key>" + value + "\n";
  return xml + "</dict></plist>\n";
}

void step(ParticleSystem& system, int times, float dt) {
  for (int i = 0; i < times; ++i) system.update(dt);
}

// A steady stream: 4 particles a second that live 10 s, so counting is exact with 0.25 s steps.
ParticleDefinition stream() {
  // One step of 0.25 s gives 4 * 0.25 = 1 birth, and both numbers are exact in binary, so no
  // rounding builds up. With speed 0 a particle gets no motion of its own.
  ParticleDefinition d;
  d.maxParticles = 100;
  d.emissionRate = 4;
  d.lifespan = 10;
  d.speed = 0;
  return d;
}

class ParticleSystemTest : public DisplayTest {};

TEST_F(ParticleSystemTest, ReadsEveryKeyAsRealOrInteger) {
  // Whole numbers are given both as real and as integer, and colours both with and without spaces
  // after the commas, since either form has to be read. The last key is unknown and must not make
  // loading fail.
  writeFile("burst.plist", plist({{"texture", "<string>spark.png</string>"},
                                  {"maxParticles", "<integer>50</integer>"},
                                  {"duration", "<real>0.2</real>"},
                                  {"lifespan", "<real>0.8</real>"},
                                  {"lifespanVariance", "<integer>0</integer>"},
                                  {"angle", "<integer>90</integer>"},
                                  {"angleVariance", "<real>360</real>"},
                                  {"speed", "<real>150</real>"},
                                  {"speedVariance", "<real>40.5</real>"},
                                  {"gravityX", "<real>0</real>"},
                                  {"gravityY", "<real>-200</real>"},
                                  {"positionVarianceX", "<real>5</real>"},
                                  {"positionVarianceY", "<real>6</real>"},
                                  {"startSize", "<real>24</real>"},
                                  {"startSizeVariance", "<real>4</real>"},
                                  {"endSize", "<integer>-1</integer>"},
                                  {"endSizeVariance", "<real>1</real>"},
                                  {"startSpin", "<real>10</real>"},
                                  {"startSpinVariance", "<real>11</real>"},
                                  {"endSpin", "<real>720</real>"},
                                  {"endSpinVariance", "<real>12</real>"},
                                  {"startColor", "<string>{1, 0.8, 0.2, 1}</string>"},
                                  {"startColorVariance", "<string>{0.1,0.1,0.1,0}</string>"},
                                  {"endColor", "<string>{1,1,1,0}</string>"},
                                  {"endColorVariance", "<string>{0,0,0,0.25}</string>"},
                                  {"additiveBlending", "<true/>"},
                                  {"someEditorsExtraKey", "<string>ignored</string>"}}));
  auto system = ParticleSystem::create("burst.plist");
  ASSERT_TRUE(system->isLoaded());
  EXPECT_TRUE(system->isActive());
  const ParticleDefinition& d = system->getDefinition();
  EXPECT_EQ(d.texture, "spark.png");
  EXPECT_EQ(d.maxParticles, 50);
  EXPECT_FLOAT_EQ(d.duration, 0.2f);
  // Without a rate in the list, the effective rate is maxParticles / lifespan, here 50 / 0.8 =
  // 62.5 a second, which keeps the pool about full.
  EXPECT_FLOAT_EQ(d.effectiveEmissionRate(), 50 / 0.8f);  // no emissionRate key
  EXPECT_FLOAT_EQ(d.angle, 90);
  EXPECT_FLOAT_EQ(d.angleVariance, 360);
  EXPECT_FLOAT_EQ(d.speedVariance, 40.5f);
  EXPECT_EQ(d.gravity, Vec2(0, -200));
  EXPECT_EQ(d.positionVariance, Vec2(5, 6));
  EXPECT_FLOAT_EQ(d.startSize, 24);
  EXPECT_FLOAT_EQ(d.endSize, -1);
  EXPECT_FLOAT_EQ(d.endSpin, 720);
  EXPECT_FLOAT_EQ(d.startColor.g, 0.8f);
  EXPECT_FLOAT_EQ(d.endColor.a, 0);
  EXPECT_FLOAT_EQ(d.endColorVariance.a, 0.25f);
  EXPECT_TRUE(d.additiveBlending);
}

TEST_F(ParticleSystemTest, UnreadableFilesGiveAnInactiveSystem) {
  // Some of these are well-formed lists with a single unusable value. One bad value rejects the
  // whole list, instead of falling back to a default for that key. The rate 1e300 is a valid
  // double but lies beyond the float range of about 3.4e38.
  const std::pair<const char*, std::string> files[] = {
      {"not XML", "<plist><dict><key>speed"},
      {"no dictionary", R"(<?xml version="1.0"?><plist version="1.0"><array/></plist>)"},
      {"a count that is text", plist({{"maxParticles", "<string>many</string>"}})},
      {"a negative count", plist({{"maxParticles", "<integer>-3</integer>"}})},
      {"a number that is not one", plist({{"lifespan", "<real>1.5s</real>"}})},
      {"a colour with two channels", plist({{"startColor", "<string>{1,0}</string>"}})},
      {"a colour without braces", plist({{"endColor", "<string>1,1,1,1</string>"}})},
      {"a zero lifespan", plist({{"lifespan", "<real>0</real>"}})},
      {"a negative lifespan", plist({{"lifespan", "<integer>-2</integer>"}})},
      {"a rate past any float", plist({{"emissionRate", "<real>1e300</real>"}})},
      {"a key given twice", plist({{"speed", "<real>10</real>"}, {"speed", "<real>20</real>"}})},
  };
  engine::ScopedLogCapture log;
  auto missing = ParticleSystem::create("missing.plist");
  EXPECT_FALSE(missing->isLoaded());
  for (const auto& [name, contents] : files) {
    SCOPED_TRACE(name);
    writeFile("bad.plist", contents);
    auto system = ParticleSystem::create("bad.plist");
    EXPECT_FALSE(system->isLoaded());
    EXPECT_FALSE(system->isActive());
    step(*system, 10, 0.1f);
    // A reset normally starts a system again, so this makes sure that it cannot revive one that
    // never loaded.
    system->resetSystem();
    step(*system, 10, 0.1f);
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_TRUE(drawn(*system).empty());
  }
  // One error for each listed case plus one for the missing list. Updating, resetting and drawing
  // an unloaded system must therefore log nothing more.
  EXPECT_EQ(log.errors().size(), std::size(files) + 1);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
  ParticleDefinition d;
  d.maxParticles = 40;
  d.lifespan = 1;
  d.lifespanVariance = 0.5f;
  d.angleVariance = 180;
  d.speedVariance = 50;
  d.positionVariance = {10, 10};
  d.startSizeVariance = 4;
  d.startSpinVariance = 90;
  d.startColorVariance = {0.5f, 0.5f, 0.5f, 0};
  const auto run = [&](std::uint32_t seed) {
    // The seed is set on the Director before the system exists, so that both creation and stepping
    // draw from the same known sequence. Anything else drawing random numbers in between would
    // shift the result.
    engine::Director::instance().seedRandom(seed);
    auto system = ParticleSystem::create(d);
    // 45 steps of 1/60 s make 0.75 s. Lifespans range from 0.5 to 1.5 s, so the comparison can
    // cover deaths as well as births.
    step(*system, 45, 1.0f / 60);
    const auto calls = drawn(*system);
    std::vector<float> out;
    // Position and red channel are enough to compare, as the definition varies both. at(0) throws
    // when nothing was drawn, so an empty run cannot pass as equal to another empty run.
    for (const auto& v : calls.at(0).vertices) {
      out.insert(out.end(), {v.position.x, v.position.y, static_cast<float>(v.color.r)});
    }
    return out;
  };
  const auto first = run(7);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first);
}

TEST_F(ParticleSystemTest, EmissionOffStopAndReset) {
  auto system = ParticleSystem::create(stream());
  // 10 steps are 2.5 s and give 10 births, the oldest being far from its 10 s limit.
  step(*system, 10, 0.25f);
  EXPECT_EQ(system->getParticleCount(), 10u);

  // Switching emission off halts births but leaves the system active, while stopSystem below also
  // makes it inactive. In both cases the living particles carry on until their time is up.
  system->setEmissionEnabled(false);
  step(*system, 10, 0.25f);
  EXPECT_EQ(system->getParticleCount(), 10u);
  EXPECT_TRUE(system->isActive());

  system->setEmissionEnabled(true);
  system->stopSystem();
  EXPECT_FALSE(system->isActive());
  // About 6 s have now passed in total, so even the oldest particle is still alive and the count
  // must hold at 10.
  step(*system, 4, 0.25f);
  EXPECT_EQ(system->getParticleCount(), 10u);
  step(*system, 40, 0.25f);  // every one has lived its 10 s
  EXPECT_EQ(system->getParticleCount(), 0u);

  system->resetSystem();
  EXPECT_TRUE(system->isActive());
  EXPECT_TRUE(system->isEmissionEnabled());
  step(*system, 2, 0.25f);
  EXPECT_EQ(system->getParticleCount(), 2u);
  // This second reset comes while two particles are alive and shows that they are dropped at once,
  // not left to age out.
  system->resetSystem();
  EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, NeverMoreThanMaxParticles) {
  ParticleDefinition d = stream();
  d.maxParticles = 5;
  d.emissionRate = 1000;
  auto system = ParticleSystem::create(d);
  // At 1000 a second, one step asks for 250 births with room for 5.
  step(*system, 3, 0.25f);
  EXPECT_EQ(system->getParticleCount(), 5u);
}

// Births that cannot happen (no particle would live) or cannot fit are not tried again and again
// within one step: a step stays as short as the pool is large, whatever the rate.
TEST_F(ParticleSystemTest, AStepTriesAtMostThePoolsSizeOfBirths) {
  ParticleDefinition d = stream();
  d.maxParticles = 5;
  // A step of 0.25 s owes 2.5e29 births. Taking 1 from a float that large does not change it, so a
  // loop paying them off one by one would hang the test, not just fail it.
  d.emissionRate = 1e30f;
  // A property list with a negative lifespan is refused, but a definition built in code gets
  // through, so the births themselves have to cope with it. The pool never fills here, which means
  // a full pool cannot be what ends the loop.
  d.lifespan = -1;
  auto stillborn = ParticleSystem::create(d);
  step(*stillborn, 3, 0.25f);
  EXPECT_EQ(stillborn->getParticleCount(), 0u);

  d.lifespan = 10;
  auto full = ParticleSystem::create(d);
  step(*full, 3, 0.25f);
  EXPECT_EQ(full->getParticleCount(), 5u);
}

TEST_F(ParticleSystemTest, FiniteSystemRunsInItsSceneAndRemovesItselfWhenDone) {
  ParticleDefinition d = stream();
  d.duration = 0.5f;
  d.lifespan = 0.5f;
  d.emissionRate = 20;
  auto scene = engine::Scene::create();
  ParticleSystem* system = scene->addChild(ParticleSystem::create(d));
  system->setAutoRemoveOnFinish(true);
  engine::Scene* running = scene.get();
  harness->run(std::move(scene));

  // Emission lasts 0.5 s and the last particles live until about 1.0 s. The check at 0.3 s falls
  // during emission; the one at 0.6 s falls after it, with particles still alive, so the system
  // has not removed itself yet and the pointer is valid.
  harness->seconds(0.3);
  EXPECT_TRUE(system->isActive());
  EXPECT_GT(system->getParticleCount(), 0u);
  harness->seconds(0.3);
  EXPECT_FALSE(system->isActive());
  // By 1.6 s the system has left the scene, so the result is read from the scene and system is not
  // used again.
  harness->seconds(1.0);
  EXPECT_EQ(running->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, LiveParticlesStayWhereTheyWereBornWhenTheEmitterMoves) {
  ParticleDefinition d = stream();
  d.startSize = 10;
  auto parent = engine::Node::create();
  parent->setPosition(1000, 0);  // the parent's own offset still applies
  ParticleSystem* system = parent->addChild(ParticleSystem::create(d));
  system->setPosition(100, 100);
  step(*system, 1, 0.25f);
  system->setPosition(300, 100);
  step(*system, 1, 0.25f);

  const auto calls = drawn(*parent);
  ASSERT_EQ(calls.size(), 1u);
  ASSERT_EQ(calls[0].vertices.size(), 12u);
  std::vector<Vec2> centres;
  // A particle is six vertices, two triangles. Vertices q and q + 2 are opposite corners of the
  // quad, so their midpoint is the centre, however the quad is turned.
  for (std::size_t q = 0; q < 12; q += 6) {
    centres.push_back((calls[0].vertices[q].position + calls[0].vertices[q + 2].position) / 2);
  }
  // Births at x 100 and 300 plus the parent's 1000 give 1100 and 1300. Had the first particle
  // followed the emitter, both would be at 1300.
  EXPECT_EQ(centres, (std::vector<Vec2>{{1100, 100}, {1300, 100}}));
}

TEST_F(ParticleSystemTest, DrawsSizedSpunTintedQuads) {
  writePng("spark.png", 4, 4);
  ParticleDefinition d = stream();
  d.texture = "spark.png";
  d.startSize = 10;
  // Equal start and end values keep spin and colour constant over the particle's life, so its age
  // at drawing does not matter.
  d.startSpin = d.endSpin = 45;
  d.startColor = d.endColor = {1, 0.5f, 0, 1};
  d.additiveBlending = true;
  auto system = ParticleSystem::create(d);
  system->setOpacity(128);
  step(*system, 1, 0.25f);

  const auto calls = drawn(*system);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].blend, engine::BlendMode::kAdditive);
  ASSERT_NE(calls[0].picture, nullptr);
  EXPECT_EQ(calls[0].picture->name, "spark.png");
  // Rotation keeps the area, so a size of 10 must still give 10 * 10 = 100.
  EXPECT_NEAR(area(calls[0].vertices), 100.0f, 1e-3f);
  // Turned by 45 degrees, the square's corners lie on the axes.
  const float reach = 5.0f * std::sqrt(2.0f);
  float top = -1e9f;
  for (const auto& v : calls[0].vertices) {
    top = std::max(top, v.position.y);
    // Green 0.5 becomes 127.5 and rounds to 128; alpha is the particle's 1 times the node's
    // opacity of 128.
    EXPECT_EQ(v.color, (engine::Color4B{255, 128, 0, 128}));
  }
  EXPECT_NEAR(top, reach, 1e-4f);

  // An empty texture name still draws the quads, just without a picture.
  d.texture.clear();
  d.additiveBlending = false;
  auto plain = ParticleSystem::create(d);
  step(*plain, 1, 0.25f);
  EXPECT_EQ(drawn(*plain).at(0).picture, nullptr);
  EXPECT_EQ(drawn(*plain).at(0).blend, engine::BlendMode::kAlpha);
}

}  // namespace
}  // namespace display_test
