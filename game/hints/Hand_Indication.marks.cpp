// The marks that point at a spot: the two pulsing rings and the bouncing arrow.

#include "hints/Hand_Indication.h"

#include "engine/actions.h"
#include "engine/sprite.h"

namespace act = engine::actions;

void Hand_Indication::pulseRing(engine::Sprite* ring, engine::Vec2 pos, float delay, int repeats) {
  // The ring's own scale is left as it is: the pulse grows it from there to the mean scale's
  // 1.1 and 0.9, worked out in double as the hint was tuned with.
  ring->setPosition(pos);
  const double s = meanScale();
  const auto big = static_cast<float>(s * 1.1);
  const auto small = static_cast<float>(s * 0.9);
  ring->runAction(
      act::sequence(act::delay(delay), act::fadeTo(0.1f, 255),
                    act::repeat(act::sequence(act::scaleTo(0.4f, big), act::scaleTo(0.4f, small)),
                                rounds(repeats)),
                    act::setOpacity(0), act::place(kParked)));
}

void Hand_Indication::Round1Indi1(engine::Vec2 pos, float delay, int repeats) {
  pulseRing(ringSprite1, pos, delay, repeats);
}

void Hand_Indication::HideRound1() { hideAtOnce(ringSprite1); }

void Hand_Indication::Round1Indi2(engine::Vec2 pos, float delay, int repeats) {
  pulseRing(ringSprite2, pos, delay, repeats);
}

void Hand_Indication::HideRound2() { hideAtOnce(ringSprite2); }

void Hand_Indication::Arrow(engine::Vec2 pos, int angle, float delay, float scale, int repeats) {
  arrowSprite->stopAllActions();
  // As with the blink: an arrow stopped mid-bounce must not stay shown at `pos` through the wait.
  arrowSprite->setOpacity(0);
  arrowSprite->setPosition(pos);
  arrowSprite->setRotation(static_cast<float>(angle));
  arrowSprite->setScale(meanScale() * scale);
  // The bounce height is in window points and does not follow the layout scale.
  arrowSprite->runAction(
      act::sequence(act::delay(delay), act::setOpacity(255),
                    act::repeat(act::jumpBy(0.5f, {0.0f, 0.0f}, 5.0f, 1), rounds(repeats)),
                    act::setOpacity(0), act::place(kParked)));
}

void Hand_Indication::ArrowHide() { hideAtOnce(arrowSprite); }
