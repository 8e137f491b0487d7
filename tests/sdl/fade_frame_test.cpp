// The scene change through black, as drawn.

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "offscreen_fixture.h"

namespace sdl_test {
namespace {

class FadeFrameTest : public OffscreenFrameTest {
 protected:
  std::unique_ptr<engine::Scene> filledScene(const char* file) {
    auto scene = engine::Scene::create();
    auto bg = engine::Sprite::create(file);
    bg->setPosition(384, 512);
    scene->addChild(std::move(bg));
    return scene;
  }
};

TEST_F(FadeFrameTest, HalfSecondFadeIsBlackAtItsMidpointAndShowsBothScenesAroundIt) {
  addPicture("red.png", 768, 1024, kRed);
  addPicture("green.png", 768, 1024, kGreen);
  harness_->run(filledScene("red.png"));
  harness_->frames(1);
  ASSERT_TRUE(near(atDesign(384, 512), kRed));

  engine::Director::instance().replaceScene(filledScene("green.png"),
                                            engine::Transition::fade(0.5f));
  harness_->frames(8);  // 0.133 s: the old scene, darkened about half way
  const engine::Color4B early = atDesign(384, 512);
  EXPECT_GT(early.r, 60);
  EXPECT_LT(early.r, 200);
  EXPECT_EQ(early.g, 0);

  harness_->frames(7);  // 0.25 s: the midpoint
  for (auto [x, y] : {std::pair{5.0f, 5.0f}, {384.0f, 512.0f}, {760.0f, 1018.0f}}) {
    EXPECT_TRUE(near(atDesign(x, y), kBlack, 1)) << x << "," << y << " " << atDesign(x, y);
  }

  harness_->frames(8);  // 0.383 s: the new scene, coming up from black
  const engine::Color4B late = atDesign(384, 512);
  EXPECT_EQ(late.r, 0);
  EXPECT_GT(late.g, 60);
  EXPECT_LT(late.g, 200);

  harness_->frames(7);  // 0.5 s: done
  EXPECT_TRUE(near(atDesign(384, 512), kGreen));
}

}  // namespace
}  // namespace sdl_test
