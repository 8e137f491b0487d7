/*
 * Checks the quad a sprite produces: where its corners land, which part of the picture each one
 * shows, its colour, and what happens when the picture changes. Each test sets up a sprite,
 * captures its draw calls and looks for vertices by position and picture coordinates together.
 * Pairing the two catches a picture that is turned or mirrored inside a correctly placed quad.
 * World y points up, while picture rows count down from the top.
 */
#include "engine/sprite.h"

#include <gtest/gtest.h>

#include "capture_renderer.h"
#include "display_fixture.h"

namespace display_test {
namespace {

using engine::Sprite;
using engine::Vec2;

class SpriteTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    writePng("wide.png", 40, 20);
    writePng("tall.png", 8, 30);
  }
};

// True when some vertex sits at `position` (within float noise) with picture coordinates `uv`.
::testing::AssertionResult hasCorner(const DrawCall& call, Vec2 position, Vec2 uv) {
  // The order of vertices within the two triangles is left open: any vertex that matches both
  // values will do.
  for (const auto& v : call.vertices) {
    if (v.position.distance(position) < 1e-3f && v.uv.distance(uv) < 1e-6f) {
      return ::testing::AssertionSuccess();
    }
  }
  return ::testing::AssertionFailure() << "no vertex at (" << position.x << ", " << position.y
                                       << ") with uv (" << uv.x << ", " << uv.y << ")";
}

struct CornerCase {
  const char* name;
  Vec2 anchor;
  Vec2 position;
  Vec2 scale;
  float rotation;
  Vec2 bottomLeft, bottomRight, topRight, topLeft;  // where the picture's corners land
};

TEST_F(SpriteTest, QuadFollowsAnchorScaleAndRotation) {
  // Corners are worked out as offset from the anchor, then scale, then rotation, then position.
  // For the quarter turn, the bottom-left offset (-20, -10) turned clockwise becomes (-10, 20),
  // which lands at (90, 220). For the mirrored case, (-40, -20) becomes (40, -20).
  const CornerCase cases[] = {
      {"default anchor is the centre",
       {0.5f, 0.5f},
       {100, 200},
       {1, 1},
       0,
       {80, 190},
       {120, 190},
       {120, 210},
       {80, 210}},
      {"lower-left anchor, scaled",
       {0, 0},
       {10, 20},
       {2, 3},
       0,
       {10, 20},
       {90, 20},
       {90, 80},
       {10, 80}},
      {"quarter turn clockwise",
       {0.5f, 0.5f},
       {100, 200},
       {1, 1},
       90,
       {90, 220},
       {90, 180},
       {110, 180},
       {110, 220}},
      {"mirrored about the upper-right anchor",
       {1, 1},
       {0, 0},
       {-1, 1},
       0,
       {40, -20},
       {0, -20},
       {0, 0},
       {40, 0}},
  };
  for (const CornerCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto sprite = Sprite::create("wide.png");
    // The centre anchor is not set explicitly, so those cases also check that it is the default.
    if (c.anchor != Vec2(0.5f, 0.5f)) sprite->setAnchorPoint(c.anchor);
    sprite->setPosition(c.position);
    sprite->setScale(c.scale.x, c.scale.y);
    sprite->setRotation(c.rotation);

    const auto calls = drawn(*sprite);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].picture, sprite->getPicture().get());
    ASSERT_EQ(calls[0].vertices.size(), 6u);
    // v = 0 is the picture's top row, and the top of the picture is up on the screen.
    EXPECT_TRUE(hasCorner(calls[0], c.bottomLeft, {0, 1}));
    EXPECT_TRUE(hasCorner(calls[0], c.bottomRight, {1, 1}));
    EXPECT_TRUE(hasCorner(calls[0], c.topRight, {1, 0}));
    EXPECT_TRUE(hasCorner(calls[0], c.topLeft, {0, 0}));
    // The picture is 40 * 20 = 800 pixels. The absolute value is needed because mirroring makes
    // the scale product negative while the area stays positive.
    EXPECT_NEAR(area(calls[0].vertices), 800.0f * std::abs(c.scale.x * c.scale.y), 1e-2f);
  }
}

TEST_F(SpriteTest, ColourIsTintTimesCascadedOpacity) {
  auto parent = engine::Node::create();
  parent->setOpacity(128);
  Sprite* sprite = parent->addChild(Sprite::create("wide.png"));
  sprite->setColor({10, 20, 30});
  sprite->setOpacity(255);

  // The parent draws nothing itself, so the single call is the sprite's. Its alpha is 255 scaled
  // by the parent's 128 / 255, giving 128, and the tint is not darkened by it.
  const auto calls = drawn(*parent);
  ASSERT_EQ(calls.size(), 1u);
  for (const auto& v : calls[0].vertices) EXPECT_EQ(v.color, (engine::Color4B{10, 20, 30, 128}));
}

TEST_F(SpriteTest, FlipsMirrorThePictureNotTheQuad) {
  auto sprite = Sprite::create("wide.png");
  sprite->setAnchorPoint({0, 0});
  sprite->setFlippedX(true);
  sprite->setFlippedY(true);
  const auto calls = drawn(*sprite);
  ASSERT_EQ(calls.size(), 1u);
  // Unflipped, the lower-left corner shows (0, 1). Flipping both ways turns each coordinate into 1
  // minus itself, giving (1, 0), while the corner stays where it was.
  EXPECT_TRUE(hasCorner(calls[0], {0, 0}, {1, 0}));
  EXPECT_TRUE(hasCorner(calls[0], {40, 20}, {0, 1}));
}

TEST_F(SpriteTest, ChangingThePictureResizesAndAMissingOneLeavesItEmpty) {
  auto sprite = Sprite::create("wide.png");
  EXPECT_EQ(sprite->getContentSize(), engine::Size(40, 20));

  sprite->setTexture("tall.png");
  EXPECT_EQ(sprite->getContentSize(), engine::Size(8, 30));
  EXPECT_EQ(sprite->getFileName(), "tall.png");
  ASSERT_EQ(drawn(*sprite).size(), 1u);
  EXPECT_EQ(drawn(*sprite)[0].picture->name, "tall.png");

  // A failed change does not keep the old picture: size and drawing go to nothing, but the
  // requested name is still reported.
  sprite->setTexture("nowhere.png");
  EXPECT_EQ(sprite->getPicture(), nullptr);
  EXPECT_EQ(sprite->getContentSize(), engine::Size(0, 0));
  EXPECT_EQ(sprite->getFileName(), "nowhere.png");
  EXPECT_TRUE(drawn(*sprite).empty());

  // A file that exists but cannot be decoded has to end up the same way as a missing one.
  writeFile("broken.png", "not a picture");
  auto broken = Sprite::create("broken.png");
  EXPECT_EQ(broken->getContentSize(), engine::Size(0, 0));
  EXPECT_TRUE(drawn(*broken).empty());
}

}  // namespace
}  // namespace display_test
