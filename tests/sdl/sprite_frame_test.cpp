// Frames of small sprite scenes, read back pixel by pixel: where a transformed sprite lands, how
// opacity blends and cascades, and which sprite is in front.

#include <memory>

#include <gtest/gtest.h>

#include "engine/backends/debug_overlay.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "offscreen_fixture.h"

namespace sdl_test {
namespace {

using engine::Color4B;

class SpriteFrameTest : public OffscreenFrameTest {
 protected:
  std::unique_ptr<engine::Scene> scene_ = engine::Scene::create();
  engine::Scene* run() {
    engine::Scene* raw = scene_.get();
    harness_->run(std::move(scene_));
    harness_->frames(1);
    return raw;
  }
};

TEST_F(SpriteFrameTest, FullScreenPictureFillsTheWholeStretchedTarget) {
  addPicture("bg.png", 768, 1024, kGreen);
  auto bg = engine::Sprite::create("bg.png");
  bg->setPosition(384, 512);
  scene_->addChild(std::move(bg));
  run();
  for (auto [x, y] :
       {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}}) {
    EXPECT_TRUE(near(target_.pixel(x, y), kGreen)) << x << "," << y;
  }
}

TEST_F(SpriteFrameTest, PictureTopRowIsDrawnAtTheTop) {
  // Top half red, bottom half blue: a renderer that flips v would swap them.
  engine::Picture p = solidPicture(64, 64, kBlue);
  for (std::size_t i = 0; i < p.rgba.size() / 2; i += 4) {
    p.rgba[i] = 255;
    p.rgba[i + 2] = 0;
  }
  addPicture("split.png", p);
  auto sprite = engine::Sprite::create("split.png");
  sprite->setPosition(384, 512);
  sprite->setScale(4);
  scene_->addChild(std::move(sprite));
  run();
  EXPECT_TRUE(near(atDesign(384, 512 + 64), kRed)) << atDesign(384, 512 + 64);
  EXPECT_TRUE(near(atDesign(384, 512 - 64), kBlue)) << atDesign(384, 512 - 64);
}

TEST_F(SpriteFrameTest, RotatedAnchoredScaledSpriteInAMovedParentLandsWhereItShould) {
  // A 100 x 40 sprite, anchor (0.25, 0.5), scale (2, 0.5), 90 degrees clockwise, at (300, 500)
  // in a parent at (100, 0). Worked by hand: the anchor-relative box x -25..75, y -20..20
  // scales to x -50..150, y -10..10; the clockwise quarter turn maps (x, y) to (y, -x): x -10..10,
  // y -150..50; moved to world x 390..410, y 350..550. On the 384 x 768 target (0.5 and 0.75
  // pixels per unit, y flipped) that is columns 195..205 and rows 355.5..505.5.
  addPicture("bar.png", 100, 40, kRed);
  auto parent = engine::Node::create();
  parent->setPosition(100, 0);
  auto sprite = engine::Sprite::create("bar.png");
  sprite->setAnchorPoint({0.25f, 0.5f});
  sprite->setScale(2.0f, 0.5f);
  sprite->setRotation(90);
  sprite->setPosition(300, 500);
  parent->addChild(std::move(sprite));
  scene_->addChild(std::move(parent));
  run();

  struct Probe {
    int x, y;
    Color4B expected;
  };
  const Probe probes[] = {
      {200, 430, kRed},    // middle
      {200, 358, kRed},    // just inside the top end (the short, 50-unit arm)
      {200, 503, kRed},    // just inside the bottom end (the long, 150-unit arm)
      {197, 430, kRed},    // just inside the left side
      {203, 430, kRed},    // just inside the right side
      {200, 352, kBlack},  // above the top end
      {200, 509, kBlack},  // below the bottom end
      {192, 430, kBlack},  // left of it
      {208, 430, kBlack},  // right of it
  };
  for (const Probe& p : probes) {
    EXPECT_TRUE(near(target_.pixel(p.x, p.y), p.expected))
        << "pixel " << p.x << "," << p.y << " is " << target_.pixel(p.x, p.y);
  }
}

TEST_F(SpriteFrameTest, OpacityBlendsOverWhatIsBehindAndCascadesToChildren) {
  struct Case {
    std::uint8_t parentOpacity;
    std::uint8_t ownOpacity;
    Color4B expected;  // blue over red
  };
  const Case cases[] = {
      {255, 255, {0, 0, 255, 255}},  {255, 128, {127, 0, 128, 255}}, {128, 255, {127, 0, 128, 255}},
      {128, 128, {191, 0, 64, 255}}, {0, 255, {255, 0, 0, 255}},
  };
  addPicture("red.png", 768, 1024, kRed);
  addPicture("blue.png", 100, 100, kBlue);
  for (const Case& c : cases) {
    auto scene = engine::Scene::create();
    auto bg = engine::Sprite::create("red.png");
    bg->setPosition(384, 512);
    scene->addChild(std::move(bg));
    auto parent = engine::Node::create();
    parent->setOpacity(c.parentOpacity);
    auto top = engine::Sprite::create("blue.png");
    top->setPosition(384, 512);
    top->setOpacity(c.ownOpacity);
    parent->addChild(std::move(top));
    scene->addChild(std::move(parent));
    harness_->run(std::move(scene));
    harness_->frames(1);
    EXPECT_TRUE(near(atDesign(384, 512), c.expected, 4))
        << "parent " << int{c.parentOpacity} << ", own " << int{c.ownOpacity} << ": "
        << atDesign(384, 512);
  }
}

TEST_F(SpriteFrameTest, HigherZOrderIsInFrontWhateverTheInsertionOrder) {
  addPicture("red.png", 100, 100, kRed);
  addPicture("green.png", 100, 100, kGreen);
  addPicture("blue.png", 100, 100, kBlue);
  auto add = [this](const char* file, float x, int z) {
    auto s = engine::Sprite::create(file);
    s->setPosition(x, 512);
    scene_->addChild(std::move(s), z);
  };
  add("red.png", 340, 2);    // x 290..390: added first, yet in front of both
  add("green.png", 350, 1);  // x 300..400
  add("blue.png", 360, 1);   // x 310..410: same z as green, added later, so in front of it
  run();
  EXPECT_TRUE(near(atDesign(370, 512), kRed));   // all three overlap
  EXPECT_TRUE(near(atDesign(395, 512), kBlue));  // green and blue overlap
}

TEST_F(SpriteFrameTest, FrameDrawnInBandsEqualsTheFrameDrawnWhole) {
  // Rotated, scaled, translucent sprites crossing band edges everywhere: any seam, gap or
  // misplaced row between bands shows up as a pixel that differs.
  addPicture("bg.png", 768, 1024, {30, 60, 120, 255});
  addPicture("fish.png", 90, 60, {250, 160, 40, 180});
  auto bg = engine::Sprite::create("bg.png");
  bg->setPosition(384, 512);
  scene_->addChild(std::move(bg));
  for (int i = 0; i < 40; ++i) {
    auto s = engine::Sprite::create("fish.png");
    s->setPosition(static_cast<float>(30 + i * 71 % 700), static_cast<float>(40 + i * 97 % 950));
    s->setRotation(static_cast<float>(i * 23));
    s->setScale(1.0f + static_cast<float>(i % 3) * 0.4f, 1.0f);
    s->setOpacity(static_cast<std::uint8_t>(100 + i * 3));
    scene_->addChild(std::move(s));
  }
  // Unrotated ones too, magnified and shrunk by odd factors, flipped and tinted, which are
  // copied as rectangles.
  addPicture("dot.png", 4, 4, {200, 255, 200, 255});
  const float scales[][2] = {{20, 13}, {0.7f, 0.7f}, {1.3f, 0.55f}, {3.1f, 2.9f}};
  for (int i = 0; i < 4; ++i) {
    auto s = engine::Sprite::create(i == 0 ? "dot.png" : "fish.png");
    s->setPosition(100.0f + 170.0f * static_cast<float>(i),
                   300.0f + 131.0f * static_cast<float>(i));
    s->setScale(scales[i][0], scales[i][1]);
    s->setFlippedX(i % 2 == 1);
    s->setFlippedY(i >= 2);
    if (i == 3) s->setColor({90, 200, 255});
    scene_->addChild(std::move(s));
  }
  run();
  const engine::Picture banded = target_.readPixels();
  // One band, and bands of uneven heights that start on other rows.
  for (int bands : {1, 7}) {
    engine::sdl::OffscreenTarget other =
        engine::sdl::OffscreenTarget::make(kWidth, kHeight, bands).value();
    harness_->setRenderer(&other.renderer());
    engine::Director::instance().drawFrame();
    const engine::Picture drawn = other.readPixels();
    ASSERT_EQ(banded.rgba.size(), drawn.rgba.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < banded.rgba.size(); ++i)
      differing += banded.rgba[i] != drawn.rgba[i];
    EXPECT_EQ(differing, 0u) << bands << " bands";
  }
  harness_->setRenderer(&target_.renderer());
}

}  // namespace
}  // namespace sdl_test

namespace sdl_test {
namespace {

TEST_F(SpriteFrameTest, AClippingNodeDrawsItsSubtreeOnlyInsideItsBounds) {
  // A 200 x 200 window at (200, 300) onto a full-screen red picture: red inside, black outside,
  // and the clip is gone again for a sprite drawn after it.
  addPicture("red.png", 768, 1024, kRed);
  addPicture("blue.png", 40, 40, kBlue);
  auto window = engine::Node::create();
  window->setPosition(200, 300);
  window->setContentSize({200, 200});
  window->setClippingEnabled(true);
  auto red = engine::Sprite::create("red.png");
  red->setPosition(184, 212);  // centred on the screen, in the window's space
  window->addChild(std::move(red));
  scene_->addChild(std::move(window));
  auto after = engine::Sprite::create("blue.png");
  after->setPosition(700, 900);
  scene_->addChild(std::move(after));
  run();
  EXPECT_TRUE(near(atDesign(300, 400), kRed)) << atDesign(300, 400);
  EXPECT_TRUE(near(atDesign(210, 310), kRed)) << atDesign(210, 310);
  EXPECT_TRUE(near(atDesign(100, 400), kBlack)) << atDesign(100, 400);
  EXPECT_TRUE(near(atDesign(300, 700), kBlack)) << atDesign(300, 700);
  EXPECT_TRUE(near(atDesign(700, 900), kBlue)) << atDesign(700, 900);

  // The same through the frame-time overlay that a window draws with: it hands the clip on.
  engine::sdl::DebugOverlay overlay(target_.renderer(), assets_.path() / "no-font.ttf");
  harness_->setRenderer(&overlay);
  harness_->frames(1);
  EXPECT_TRUE(near(atDesign(300, 400), kRed)) << atDesign(300, 400);
  EXPECT_TRUE(near(atDesign(100, 400), kBlack)) << atDesign(100, 400);
  EXPECT_TRUE(near(atDesign(300, 700), kBlack)) << atDesign(300, 700);
  harness_->setRenderer(&target_.renderer());
}

}  // namespace
}  // namespace sdl_test
