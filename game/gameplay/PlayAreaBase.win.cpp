// A win that reads as one: at the tick, a fountain of stars with a cheer from the jar's marks
// and a banner with the jar's count over the jar, held until the next jar comes.

#include "gameplay/PlayAreaBase.h"

#include "app/LayoutScale.h"
#include "app/ScreenParts.h"
#include "engine/actions.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "hints/Hand_Indication.h"

namespace {

// White on the banner's deep green, large enough to read from across the room.
constexpr engine::Color4B kBannerInk{255, 255, 255, 255};
constexpr float kBannerTextSize = 48;
// Under the overlay (z-order 50), so the stars fall over the banner.
constexpr int kBannerZ = 40;

}  // namespace

void PlayAreaBase::celebrateWin() {
  hintSlot()->Particle(fillMarkers[1]->getPosition(), 0, true);

  winBanner = screen::addSprite(this, "PA_WinBanner.png", {jarPlace.jarX, jarPlace.jarY}, kBannerZ);
  auto label = engine::Label::create(screen::format("Jar filled! %d fish", puffedCount),
                                     screen::kFont, kBannerTextSize, true);
  label->setTextColor(kBannerInk);
  // On the band, which takes the upper four fifths of the picture.
  const engine::Size band = winBanner->getContentSize();
  label->setPosition(band.width / 2, band.height * 0.6f);
  winLabel = winBanner->addChild(std::move(label));

  // It springs up from nothing to its size.
  namespace act = engine::actions;
  const engine::Vec2 size{winBanner->getScaleX(), winBanner->getScaleY()};
  winBanner->setScale(0);
  winBanner->runAction(act::easeBackOut(act::scaleTo(0.3f, size.x, size.y)));
}
