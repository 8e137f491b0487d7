// A puffer is round on the screen: the play area squeezes its layer to 0.78 of its height for a
// tall phone, and the default frame has the shape that undoes it.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/backends/offscreen_target.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/view.h"
#include "gameplay/PlayArea.h"
#include "level_fixture.h"

namespace {

using PufferShapeTest = LevelTest;

struct Box {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  void add(int x, int y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  }
  float aspect() const { return float(maxX - minX + 1) / float(maxY - minY + 1); }
};

// Width over height of the pixels of `p` that are not black (drawn frames) or not clear
// (pictures).
Box boxOf(const engine::Picture& p, bool byAlpha) {
  Box box;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      const std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
      const bool seen = byAlpha ? px[3] > 128 : px[0] + px[1] + px[2] > 3 * 40;
      if (seen) box.add(x, y);
    }
  }
  return box;
}

bool isAncestorOf(const engine::Node* n, const engine::Node* child) {
  for (const engine::Node* p = child->getParent(); p != nullptr; p = p->getParent())
    if (p == n) return true;
  return false;
}

TEST_F(PufferShapeTest, APufferIsDrawnRoundInTheDefaultFrame) {
  PlayArea* a = startLevel();
  waitForInput();
  pour(10);
  waitForChecks();
  engine::Sprite* puffer = a->fish[10];
  ASSERT_NE(puffer->getFileName().find("Puffer_Fish_"), std::string::npos);

  // Only the puffer is drawn, upright in the middle of the play area and enlarged evenly, so that
  // a pixel is a small part of it.
  h.forEachNode([puffer](engine::Node* n) {
    if (n != puffer && !isAncestorOf(n, puffer)) n->setVisible(false);
  });
  puffer->setRotation(0);
  puffer->setPosition(a->convertToNodeSpace({384, 512}));
  puffer->setScaleX(puffer->getScaleX() * 8);
  puffer->setScaleY(puffer->getScaleY() * 8);

  const engine::Size frame = engine::Director::instance().view().getFrameSize();
  EXPECT_EQ(frame, engine::Size(540, 924));
  engine::sdl::OffscreenTarget target =
      engine::sdl::OffscreenTarget::make(static_cast<int>(frame.width),
                                         static_cast<int>(frame.height))
          .value();
  h.setRenderer(&target.renderer());
  engine::Director::instance().drawFrame();
  h.setRenderer(nullptr);

  const Box drawn = boxOf(target.readPixels(), false);
  const Box art = boxOf(*puffer->getPicture(), true);
  ASSERT_GT(drawn.maxY - drawn.minY, 200) << "the puffer is hardly drawn";
  EXPECT_NEAR(drawn.aspect() / art.aspect(), 1.0f, 0.02f)
      << "drawn " << drawn.maxX - drawn.minX + 1 << " x " << drawn.maxY - drawn.minY + 1
      << " pixels, the picture's " << art.aspect() << " wide for 1 high";
}

}  // namespace
