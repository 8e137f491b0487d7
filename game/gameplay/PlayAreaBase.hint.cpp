// The first-play hint: the hand sliding along the pour, the caption that states the rule the
// jar is judged by, and the two rings and the arrow on the marks to fill to. It shows in the
// first play area ever built and again after each of a fresh install's first two failed jars,
// and goes at the first touch.

#include "gameplay/PlayAreaBase.h"

#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "engine/director.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "hints/Hand_Indication.h"

namespace {

engine::SettingsStore& saved() { return engine::Director::instance().settings(); }

// What a new player cannot guess: the small fish puff up only once the finger lifts (so the
// pile must stay well below the marks), a jar takes one pour, and a fish that falls out loses.
constexpr const char* kCaption =
    "Drag to pour once, lift: they puff up\nFill to the 3 top marks, spill none";
// The hint's parts show together, half a second after the play area is built.
constexpr float kShowDelay = 0.5f;
// The arrow at this share of its picture, and its tip this far below the middle mark (design
// units), clear of the mark's ring.
constexpr float kArrowScale = 0.6f;
constexpr float kArrowGap = 8.0f;
// A new player's failed jars that bring the hint back.
constexpr int kFailHints = 2;

}  // namespace

void PlayAreaBase::showFirstPlayHint() {
  engine::SettingsStore& store = saved();
  if (store.getBool(SavedKey::kFirstIndication)) return;
  // The install's very first hint: its first two failed jars will bring it back.
  if (!store.has(SavedKey::kFailHintsLeft)) store.setInt(SavedKey::kFailHintsLeft, kFailHints);
  Hand_Indication* hint = hintSlot();
  hint->TowWayMove(layout::design(230, 500), layout::design(550, 500), 0, kShowDelay, 0.9f, -1);
  // Under the hand's slide, in the glass: what to do, and what for.
  hint->ShowCaption(kCaption, layout::design(390, 340), kShowDelay);

  // The marks: a ring pulsing on each outer one, and under the middle one an arrow bouncing up
  // towards it (fill up to here). Jars whose marks share a place get their rings on one spot.
  const engine::Vec2 left = fillMarkers[0]->getPosition();
  const engine::Vec2 middle = fillMarkers[1]->getPosition();
  const engine::Vec2 right = fillMarkers[2]->getPosition();
  hint->Round1Indi1(left, kShowDelay, -1);
  hint->Round1Indi2(right, kShowDelay, -1);
  const float markHalf = fillMarkers[1]->getBoundingBox().size.height / 2;
  const float arrowLength =
      hint->arrowSprite->getContentSize().height * Hand_Indication::meanScale() * kArrowScale;
  hint->Arrow({middle.x, middle.y - markHalf - kArrowGap * ScaleY() - arrowLength}, 0, kShowDelay,
              kArrowScale, -1);

  store.setBool(SavedKey::kFirstIndication, true);
  store.flush();
}

void PlayAreaBase::hideFirstPlayHint() {
  Hand_Indication* hint = hintSlot();
  hint->HideHand();
  hint->HideRound1();
  hint->HideRound2();
  hint->ArrowHide();
}

void PlayAreaBase::teachAgainIfNew() {
  // The first failures of a new player are when the rule is still unclear: the next play area
  // shows the whole hint again. Later failures leave "FirstIndication" as it is.
  engine::SettingsStore& store = saved();
  const int left = store.getInt(SavedKey::kFailHintsLeft);
  if (left <= 0) return;
  store.setInt(SavedKey::kFailHintsLeft, left - 1);
  store.setBool(SavedKey::kFirstIndication, false);
  store.flush();
}
