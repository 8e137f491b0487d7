// The hand's other hints: the one-way slide, the blink, and the hand only placed.

#include "hints/Hand_Indication.h"

#include "engine/actions.h"
#include "engine/sprite.h"

namespace act = engine::actions;

void Hand_Indication::OneWayMove(engine::Vec2 from, engine::Vec2 to, int angle, float delay,
                                 float moveTime, float scale, int repeats) {
  placeHand(from, angle, scale);
  // Added to whatever the hand runs already: started over a slide, both move the hand.
  handSprite->runAction(
      act::sequence(act::delay(delay),
                    act::repeat(act::sequence(act::setOpacity(255), act::moveTo(moveTime, to),
                                              act::fadeTo(0.5f, 0), act::place(from)),
                                rounds(repeats)),
                    act::setOpacity(0), act::place(kParked)));
}

void Hand_Indication::TowMove(engine::Vec2 a, engine::Vec2 /*b*/, engine::Vec2 /*c*/, int angle,
                              float /*delay*/, float scale, int /*repeats*/) {
  // A three-point hint that was never animated: it only places the hand, which stays as
  // transparent as it was.
  placeHand(a, angle, scale);
}

void Hand_Indication::Blink(engine::Vec2 pos, int angle, float delay, float scale, int repeats) {
  handSprite->stopAllActions();
  // The stopped hint may have left the hand visible; the blink has to start from nothing, or the
  // hand would sit shown at `pos` through the wait and its first fade-in would show nothing.
  handSprite->setOpacity(0);
  placeHand(pos, angle, scale);
  handSprite->runAction(act::sequence(
      act::delay(delay),
      act::repeat(act::sequence(act::fadeTo(0.5f, 255), act::fadeTo(0.5f, 0)), rounds(repeats)),
      act::setOpacity(0), act::place(kParked)));
}
