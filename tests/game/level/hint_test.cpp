// What tells a new player what to do: the hand that slides along the spawn line in the first
// play area ever built, with its caption, the overlay that never takes a touch from the play
// area, and the marks printed in every jar's glass where its fill markers wait.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/backends/offscreen_target.h"
#include "engine/label.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "gameplay/JarLayout.h"
#include "gameplay/PlayArea.h"
#include "hints/Hand_Indication.h"
#include "level_fixture.h"

namespace {

using HintTest = LevelTest;

bool parked(const engine::Node* s) {
  return s->getOpacity() == 0 && s->getPosition() == Hand_Indication::kParked;
}

TEST_F(HintTest, FirstPlayAreaSlidesTheHandUntilTheFirstTouch) {
  PlayArea* a = startLevel();
  ASSERT_NE(_hndPA, nullptr);
  EXPECT_EQ(_hndPA->getParent(), a);
  EXPECT_EQ(_hndPA->getLocalZOrder(), 50);
  EXPECT_TRUE(h.settings().getBool("FirstIndication"));
  engine::Sprite* hand = _hndPA->handSprite;
  engine::Label* caption = _hndPA->captionLabel;
  EXPECT_FLOAT_EQ(hand->getScaleX(), 0.9f);

  // Transparent at (230, 500) for the first 0.5 s, then visible and sliding to (550, 500), with
  // its caption under it, across the middle of the slide.
  h.seconds(0.4);
  EXPECT_EQ(hand->getOpacity(), 0);
  EXPECT_EQ(caption->getOpacity(), 0);
  EXPECT_EQ(hand->getPosition(), engine::Vec2(230, 500));
  h.seconds(0.2);
  EXPECT_EQ(hand->getOpacity(), 255);
  EXPECT_EQ(caption->getOpacity(), 255);
  EXPECT_EQ(caption->getString(), "Drag to pour, lift to drop: fill to the marks");
  EXPECT_LT(caption->getBoundingBox().maxY(), hand->getBoundingBox().minY());
  EXPECT_NEAR(caption->getPositionX(), (230 + 550) / 2, 10);
  // Inside the window, whole.
  EXPECT_GE(caption->getBoundingBox().minX(), 0);
  EXPECT_LE(caption->getBoundingBox().maxX(), 768);
  h.seconds(0.9);
  EXPECT_NEAR(hand->getPositionX(), 550, 10);
  h.seconds(1.0);
  EXPECT_NEAR(hand->getPositionX(), 230, 10);
  // Still going after many rounds (-1 repeats is practically for ever).
  h.seconds(30);
  EXPECT_EQ(hand->getOpacity(), 255);

  // The touch goes to the play area beneath the overlay too: the pour starts.
  h.touchDown(onSpawnLine(400));
  EXPECT_TRUE(parked(hand));
  EXPECT_TRUE(parked(caption));
  EXPECT_TRUE(a->isPouring);
  EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
}

TEST_F(HintTest, LaterPlayAreasNeverShowTheHand) {
  startLevel();
  h.seconds(1.5);
  PlayArea* a = startLevel();
  engine::Sprite* hand = _hndPA->handSprite;
  h.seconds(1.5);
  EXPECT_TRUE(parked(hand));
  EXPECT_TRUE(parked(_hndPA->captionLabel));
  EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
  // The first touch still hides the idle hand, harmlessly.
  h.touchDown(onSpawnLine(400));
  EXPECT_TRUE(parked(hand));
  EXPECT_TRUE(a->isPouring);
}

TEST_F(HintTest, HidingDuringTheFirstWaitCancelsTheHint) {
  startLevel();
  h.seconds(0.2);
  _hndPA->HideHand();
  h.seconds(3);
  EXPECT_TRUE(parked(_hndPA->handSprite));
  EXPECT_TRUE(parked(_hndPA->captionLabel));
}

TEST_F(HintTest, OverlayPartsStartParked) {
  startLevel();
  for (engine::Sprite* s : {_hndPA->ringSprite1, _hndPA->ringSprite2, _hndPA->arrowSprite}) {
    EXPECT_TRUE(parked(s));
  }
  EXPECT_EQ(_hndPA->handSprite->getAnchorPoint(), engine::Vec2(0.3f, 1.0f));
  EXPECT_EQ(_hndPA->arrowSprite->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
}

// Changes of brightness (by more than a faint step) going once round the ellipse of
// horizontal radius `radius` about `centre` (window points, y up), as the play area shows a
// circle of the jar picture: 0.78 as high as wide.
int changesRound(const engine::sdl::OffscreenTarget& frame, engine::Vec2 centre, double radius) {
  const auto brightness = [&](double angle) {
    const engine::Color4B c = frame.pixel(
        static_cast<int>(std::lround(centre.x + radius * std::cos(angle))),
        frame.height() - static_cast<int>(std::lround(centre.y + 0.78 * radius * std::sin(angle))));
    return c.r + c.g + c.b;
  };
  constexpr int kSteps = 180;
  int changes = 0;
  int last = 0;
  for (int i = 0; i < kSteps; ++i) {
    const int step = brightness(2 * M_PI * (i + 1) / kSteps) - brightness(2 * M_PI * i / kSteps);
    if (std::abs(step) < 12) continue;
    const int sign = step > 0 ? 1 : -1;
    if (sign != last) ++changes;
    last = sign;
  }
  return changes;
}

// How many more changes of brightness the ellipse round a marker's place (radius 9 to 13,
// where the printed ring lies) has than those just inside it and just outside it. Glass walls,
// highlights and the line across the glass cross all three alike; a dashed ring adds two
// changes a dash.
int ringChanges(const engine::sdl::OffscreenTarget& frame, engine::Vec2 centre) {
  int around = 0;
  for (double radius : {4, 5, 6, 16, 17, 18}) {
    around = std::max(around, changesRound(frame, centre, radius));
  }
  int best = 0;
  for (double radius = 9; radius <= 13; radius += 1) {
    best = std::max(best, changesRound(frame, centre, radius));
  }
  return best - around;
}

TEST_F(HintTest, EveryJarShowsFaintMarksWhereItsMarkersWaitBeforeTheyShow) {
  engine::sdl::OffscreenTarget frame(768, 1024);
  h.setRenderer(&frame.renderer());
  for (int jar = 1; jar <= jars::kLastJar; ++jar) {
    if (!jars::hasRow(jar)) continue;
    SCOPED_TRACE(jar);
    PlayArea* a = startLevel(jar, jar);
    h.frames(1);
    ASSERT_FALSE(a->fillMarkers[0]->isVisible());
    // Over the markers' places (one for markers that share one): a ring of dashes, even where a
    // marker sits up in a mouth and the cap covers part of its ring. Averaged over a jar's
    // places, plain glass scores 3 at most, a printed ring 10 at least.
    std::vector<engine::Vec2> places;
    for (const engine::Sprite* m : a->fillMarkers) {
      const engine::Vec2 at = a->convertToWorldSpace(m->getPosition());
      if (std::find(places.begin(), places.end(), at) == places.end()) places.push_back(at);
    }
    double sum = 0;
    for (engine::Vec2 at : places) sum += ringChanges(frame, at);
    EXPECT_GE(sum / static_cast<double>(places.size()), 6);
  }
  h.setRenderer(nullptr);
}

}  // namespace
