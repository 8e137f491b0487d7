// What tells a new player what to do: the hand that slides along the spawn line in the first
// play area ever built, with its caption and the rings and arrow on the marks, shown again
// after a fresh install's first two failed jars; the overlay that never takes a touch from the
// play area; and the marks printed in every jar's glass where its fill markers wait.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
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
#include "screens/GameOver.h"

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
  // The rule the jar is judged by, in two short lines.
  EXPECT_EQ(caption->getString(),
            "Drag to pour once, lift: they puff up\nFill to the 3 top marks, spill none");
  EXPECT_LT(caption->getBoundingBox().maxY(), hand->getBoundingBox().minY());
  EXPECT_NEAR(caption->getPositionX(), (230 + 550) / 2, 10);
  // Inside the window, whole, on its plate, and clear of the buttons.
  EXPECT_GE(caption->getBoundingBox().minX(), 0);
  EXPECT_LE(caption->getBoundingBox().maxX(), 768);
  engine::Sprite* plate = _hndPA->captionPlate;
  ASSERT_EQ(plate->getParent(), caption);
  EXPECT_LT(plate->getLocalZOrder(), 0);
  const engine::Rect plateBox = plate->getBoundingBox();  // in the caption's space
  const engine::Vec2 plateLow = caption->convertToWorldSpace({plateBox.minX(), plateBox.minY()});
  const engine::Vec2 plateHigh = caption->convertToWorldSpace({plateBox.maxX(), plateBox.maxY()});
  const engine::Rect onScreen{plateLow.x, plateLow.y, plateHigh.x - plateLow.x,
                              plateHigh.y - plateLow.y};
  EXPECT_TRUE(onScreen.containsPoint(worldOf(caption)));
  EXPECT_GT(onScreen.size.width, caption->getBoundingBox().size.width);
  for (engine::Sprite* button : {a->fishButton, a->backButton}) {
    const engine::Rect b = button->getBoundingBox();
    const engine::Vec2 low = world({b.minX(), b.minY()});
    const engine::Vec2 high = world({b.maxX(), b.maxY()});
    EXPECT_FALSE(onScreen.intersectsRect({low.x, low.y, high.x - low.x, high.y - low.y}));
  }
  h.seconds(0.9);
  EXPECT_NEAR(hand->getPositionX(), 550, 10);
  // The marks pointed at: a ring pulsing on each outer marker, the arrow under the middle one,
  // pointing up at it, its tip clear of the marker.
  engine::Sprite* rings[] = {_hndPA->ringSprite1, _hndPA->ringSprite2};
  engine::Sprite* arrow = _hndPA->arrowSprite;
  EXPECT_EQ(rings[0]->getPosition(), a->fillMarkers[0]->getPosition());
  EXPECT_EQ(rings[1]->getPosition(), a->fillMarkers[2]->getPosition());
  for (engine::Sprite* ring : rings) EXPECT_EQ(ring->getOpacity(), 255);
  EXPECT_EQ(arrow->getOpacity(), 255);
  EXPECT_EQ(arrow->getRotation(), 0);
  EXPECT_NEAR(arrow->getPositionX(), a->fillMarkers[1]->getPositionX(), 0.01);
  const float arrowTip = arrow->getBoundingBox().maxY();
  const float markerFoot = a->fillMarkers[1]->getBoundingBox().minY();
  EXPECT_LT(arrowTip, markerFoot);
  EXPECT_GT(arrowTip, markerFoot - 20);
  h.seconds(1.0);
  EXPECT_NEAR(hand->getPositionX(), 230, 10);
  // Still going after many rounds (-1 repeats is practically for ever).
  h.seconds(30);
  EXPECT_EQ(hand->getOpacity(), 255);

  const double pulse = rings[0]->getScaleX();
  h.seconds(0.3);
  EXPECT_NE(rings[0]->getScaleX(), pulse);  // still pulsing

  // The touch goes to the play area beneath the overlay too: the pour starts.
  h.touchDown(onSpawnLine(400));
  for (engine::Node* part :
       std::initializer_list<engine::Node*>{hand, caption, rings[0], rings[1], arrow}) {
    EXPECT_TRUE(parked(part));
    EXPECT_EQ(part->getNumberOfRunningActions(), 0u);
  }
  EXPECT_TRUE(a->isPouring);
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

// Whether the play area now running shows the first-play hint.
bool showsTheHint() {
  return _hndPA->handSprite->getNumberOfRunningActions() > 0 &&
         _hndPA->ringSprite1->getNumberOfRunningActions() > 0 &&
         _hndPA->arrowSprite->getNumberOfRunningActions() > 0;
}

TEST_F(HintTest, AFreshInstallsFirstTwoFailedJarsBringTheHintBack) {
  // Played as a new player would: fail, replay from the game-over popup, and so on.
  const bool shownAfterFailures[] = {true, true, true, false, false};
  PlayArea* a = startLevel();
  for (int failures = 0; failures < 5; ++failures) {
    SCOPED_TRACE(failures);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(showsTheHint(), shownAfterFailures[failures]);
    EXPECT_TRUE(h.settings().getBool("FirstIndication"));
    waitForInput();
    pour(10);
    ASSERT_TRUE(waitFor<GameOver>(12.0));
    h.seconds(1.1);
    h.tap(worldOf(h.findFirst<GameOver>()->replayButton));
    ASSERT_TRUE(h.advanceUntil([this] { return area() != nullptr; }, 2.0));
    a = area();
  }
}

TEST_F(HintTest, AnInstallThatShowedTheHintBeforeIsNotTaughtAgain) {
  // A store from before the failures taught again: the hint seen, no count of failures left.
  h.settings().setBool("FirstIndication", true);
  h.settings().flush();
  startLevel();
  waitForInput();
  pour(10);
  ASSERT_TRUE(waitFor<GameOver>(12.0));
  startLevel();
  EXPECT_FALSE(showsTheHint());
  EXPECT_FALSE(h.settings().has("FailHintsLeft"));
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
  h.settings().setBool("FirstIndication", true);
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
  engine::sdl::OffscreenTarget frame = engine::sdl::OffscreenTarget::make(768, 1024).value();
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
