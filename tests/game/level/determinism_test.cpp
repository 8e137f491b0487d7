// Same touches and seed, same game, to the bit. A whole level of each mode is played from a
// fresh launch by one script of touches, and every body of the play area's world (position and
// rotation) is recorded after each frame the level runs. Two runs of the script must match
// exactly. A third run visits the fish shop in the middle of the pour (the fish button, a drag
// over the grid, the back key): a pushed-over level stands still, so once its frames are counted
// without the shop's, that run must match too. In the runs without the shop the fish-button tap
// is a tap on an empty spot of the level, which pours nothing and drops nothing either.

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/director.h"
#include "engine/physics_body.h"
#include "engine/physics_scene.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/testing/harness.h"
#include "gameplay/JarLayout.h"
#include "gameplay/PlayArea.h"
#include "gameplay/PlayArea_TIme.h"
#include "launch_state.h"
#include "screens/ShopScreen.h"

namespace {

engine::Director& director() { return engine::Director::instance(); }

// Every body's position and rotation after one frame, as bits, in the scene's drawing order
// (taken from the nodes, so that it reads the same while a pushed-over level's bodies are out of
// its world).
using Snapshot = std::vector<std::uint32_t>;

void addBodies(const engine::Node* node, Snapshot& out) {
  if (const engine::PhysicsBody* body = engine::physicsBodyOf(node)) {
    const engine::Vec2 p = body->getPosition();
    out.push_back(std::bit_cast<std::uint32_t>(p.x));
    out.push_back(std::bit_cast<std::uint32_t>(p.y));
    out.push_back(std::bit_cast<std::uint32_t>(body->getRotation()));
  }
  for (const engine::Node* child : node->getChildren()) addBodies(child, out);
}

Snapshot snapshotOf(const engine::Scene* scene) {
  Snapshot out;
  addBodies(scene, out);
  return out;
}

struct Run {
  std::vector<Snapshot> frames;  ///< one per frame the level ran
  int fishPoured = 0;            ///< fish in the level after its last frame
  int shopFrames = 0;            ///< frames the shop ran over the level
  bool levelEnded = false;       ///< the level gave way to the next screen
};

// One run of the script on a play area of type Area, from a fresh launch.
template <class Area>
class ScriptedRun {
 public:
  explicit ScriptedRun(bool visitShop) : visitShop_(visitShop) {
    autoplay::launchGame();
    // Every jar unlocked, so that the draw depends on the seed.
    h_.settings().setInt(SavedKey::kWhichJarCome, jars::kLastJar);
    h_.settings().flush();
    ProgressTime = 200;
    HowMuchJarFill = 0;
    CurrentScore = 0;
    h_.run(Area::createScene());
    level_ = h_.scene();
    area_ = h_.findFirst<Area>();
  }

  Run play() {
    idle(70);  // past the first second, when the play area starts taking input
    sweep(20);
    step([&] { h_.touchUp(spawnLine(0)); });
    idle(20);
    // The fish button, or an empty spot of the level.
    const engine::Vec2 spot = visitShop_ ? worldOf(area_->fishButton) : engine::Vec2{384, 620};
    step([&] { h_.touchDown(spot); });
    step([&] { h_.touchUp(spot); });
    idle(40);
    sweep(90);
    step([&] { h_.touchUp(spawnLine(0)); });
    idle(60 * 15);
    return run_;
  }

 private:
  bool levelRunning() const { return director().getRunningScene() == level_; }

  // Runs one frame of the level through `frame` (which runs exactly one) and records it. A shop
  // pushed over the level is visited first; a level that is over records nothing more.
  template <class Frame>
  void step(Frame frame) {
    if (!levelOver_ && !levelRunning()) {
      if (director().sceneStackSize() > 1) {
        visitShop();
      } else {
        levelOver_ = true;
        run_.levelEnded = true;
      }
    }
    if (levelOver_) return;
    frame();
    run_.frames.push_back(snapshotOf(level_));
    run_.fishPoured = area_->fishCount;
  }

  void idle(int frames) {
    for (int i = 0; i < frames; ++i) step([&] { h_.frames(1); });
  }

  // A finger down on the spawn line, then `moves` moves to and fro along it, one per frame.
  void sweep(int moves) {
    step([&] { h_.touchDown(spawnLine(0)); });
    for (int i = 1; i <= moves; ++i) step([&] { h_.touchMove(spawnLine(i)); });
  }

  engine::Vec2 spawnLine(int move) const {
    const float t = static_cast<float>(move % 30) / 30.0f;
    const float x =
        area_->jarPlace.spawnMinX + (area_->jarPlace.spawnMaxX - area_->jarPlace.spawnMinX) * t;
    return area_->convertToWorldSpace({x, area_->jarPlace.spawnY});
  }

  static engine::Vec2 worldOf(const engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
  }

  void visitShop() {
    ASSERT_NE(h_.findFirst<ShopScreen>(), nullptr) << "something other than the shop was pushed";
    const double start = h_.gameTime();
    h_.frames(30);
    h_.drag({{384, 300}, {384, 500}, {384, 700}, {384, 400}}, 4);
    h_.frames(20);
    h_.pressBack();
    ASSERT_TRUE(levelRunning()) << "the back key left the shop somewhere else";
    run_.shopFrames = static_cast<int>((h_.gameTime() - start) / engine::Director::kFrameSeconds);
  }

  static engine::testing::HarnessOptions seeded() {
    engine::testing::HarnessOptions options;
    options.seed = 20240613u;
    return options;
  }

  const bool visitShop_;
  engine::testing::Harness h_{seeded()};
  engine::Scene* level_ = nullptr;
  Area* area_ = nullptr;
  bool levelOver_ = false;
  Run run_;
};

// Where two runs first part: the frame and the body, or nothing when they match to the bit.
std::optional<std::string> firstDifference(const Run& a, const Run& b) {
  const std::size_t frames = std::min(a.frames.size(), b.frames.size());
  for (std::size_t f = 0; f < frames; ++f) {
    const Snapshot& x = a.frames[f];
    const Snapshot& y = b.frames[f];
    if (x.size() != y.size()) {
      return "level frame " + std::to_string(f) + ": " + std::to_string(x.size() / 3) +
             " bodies against " + std::to_string(y.size() / 3);
    }
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (x[i] != y[i]) {
        return "level frame " + std::to_string(f) + ": body " + std::to_string(i / 3) +
               " is elsewhere";
      }
    }
  }
  if (a.frames.size() != b.frames.size()) {
    return "the level ran " + std::to_string(a.frames.size()) + " frames against " +
           std::to_string(b.frames.size());
  }
  return std::nullopt;
}

template <class Area>
class Determinism : public ::testing::Test {};

using BothModes = ::testing::Types<PlayArea, PlayArea_TIme>;
TYPED_TEST_SUITE(Determinism, BothModes);

TYPED_TEST(Determinism, SameTouchesAndSeedGiveTheSameBodiesWithOrWithoutAShopVisit) {
  const Run first = ScriptedRun<TypeParam>(false).play();
  const Run second = ScriptedRun<TypeParam>(false).play();
  const Run withShop = ScriptedRun<TypeParam>(true).play();

  // The script reaches what it means to: a pour dropped, a world full of fish, an outcome.
  EXPECT_GE(first.fishPoured, TypeParam::kFewestFish);
  ASSERT_FALSE(first.frames.empty());
  EXPECT_GT(first.frames.back().size() / 3, static_cast<std::size_t>(first.fishPoured));
  EXPECT_TRUE(first.levelEnded);
  EXPECT_EQ(first.shopFrames, 0);
  EXPECT_GT(withShop.shopFrames, 60);

  const auto again = firstDifference(first, second);
  EXPECT_FALSE(again) << "a second run parts from the first at " << *again;
  const auto shop = firstDifference(first, withShop);
  EXPECT_FALSE(shop) << "the run with a shop visit parts from the first at " << *shop;
}

}  // namespace
