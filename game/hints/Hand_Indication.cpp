#include "hints/Hand_Indication.h"

#include "app/LayoutScale.h"
#include "app/ScreenParts.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/label.h"
#include "engine/sprite.h"

std::unique_ptr<Hand_Indication> Hand_Indication::create() {
  auto overlay = std::make_unique<Hand_Indication>();
  overlay->init();
  return overlay;
}

std::unique_ptr<engine::Scene> Hand_Indication::createScene() {
  auto scene = engine::Scene::create();
  scene->addChild(create());
  return scene;
}

Hand_Indication::~Hand_Indication() = default;

float Hand_Indication::meanScale() { return (ScaleX() + ScaleY()) * 0.5f; }

void Hand_Indication::park(engine::Node* node) {
  node->setOpacity(0);
  node->setPosition(kParked);
}

void Hand_Indication::hideAtOnce(engine::Node* node) {
  node->stopAllActions();
  park(node);
}

void Hand_Indication::placeHand(engine::Vec2 pos, int angle, float scale) {
  handSprite->setPosition(pos);
  handSprite->setRotation(static_cast<float>(angle));
  handSprite->setScale(meanScale() * scale);
}

// -1 becomes 4294967295 rounds as an unsigned count: a hint that runs until it is hidden.
unsigned Hand_Indication::rounds(int repeats) { return static_cast<unsigned>(repeats); }

bool Hand_Indication::init() {
  handSprite = addChild(engine::Sprite::create("Hand_Indication.png"), 0);
  handSprite->setScale(ScaleX() * 0, ScaleY() * 0);
  handSprite->setAnchorPoint({0.3f, 1.0f});
  park(handSprite);

  ringSprite1 = addChild(engine::Sprite::create("round_indication.png"));
  ringSprite1->setScale(ScaleX(), ScaleY());
  park(ringSprite1);

  ringSprite2 = addChild(engine::Sprite::create("round_indication.png"));
  ringSprite2->setScale(ScaleX() * 0, ScaleY() * 0);
  park(ringSprite2);

  arrowSprite = addChild(engine::Sprite::create("arrow.png"));
  arrowSprite->setScale(ScaleX() * 0, ScaleY() * 0);
  park(arrowSprite);
  arrowSprite->setAnchorPoint({0.5f, 0.0f});

  // The caption: the game's font, in a deeper shade of the status bar's number ink, readable
  // over the glass and the sea alike.
  captionLabel = addChild(engine::Label::create("", screen::kFont, 30, true));
  captionLabel->setTextColor({40, 52, 104, 255});
  captionLabel->setScale(meanScale());
  park(captionLabel);
  // Drawn before its label, and shown, moved and parked with it.
  captionPlate = captionLabel->addChild(engine::Sprite::create("Hint_Caption.png"), -1);

  // The overlay only looks: it claims a touch so that it hears the rest of it, but lets it go
  // on to the play area beneath.
  auto listener = std::make_unique<engine::TouchListener>();
  listener->swallowTouches = false;
  listener->onTouchBegan = [this](engine::Touch& t) { return onTouchBegan(t); };
  listener->onTouchMoved = [this](engine::Touch& t) { onTouchMoved(t); };
  listener->onTouchEnded = [this](engine::Touch& t) { onTouchEnded(t); };
  engine::Director::instance().dispatcher().addTouchListener(std::move(listener), this);
  return true;
}

void Hand_Indication::TowWayMove(engine::Vec2 from, engine::Vec2 to, int angle, float delay,
                                 float scale, int repeats) {
  namespace act = engine::actions;
  placeHand(from, angle, scale);
  handSprite->runAction(act::sequence(
      act::delay(delay), act::setOpacity(255),
      act::repeat(act::sequence(act::moveTo(1.0f, to), act::moveTo(1.0f, from)), rounds(repeats)),
      act::setOpacity(0), act::place(kParked),
      act::callFunc([this] { hideAtOnce(captionLabel); })));
}

void Hand_Indication::HideHand() {
  hideAtOnce(handSprite);
  hideAtOnce(captionLabel);
}

void Hand_Indication::ShowCaption(const std::string& text, engine::Vec2 pos, float delay) {
  namespace act = engine::actions;
  captionLabel->stopAllActions();
  captionLabel->setString(text);
  captionLabel->setPosition(pos);
  // The plate reaches a margin beyond the text on every side.
  const engine::Size textSize = captionLabel->getContentSize();
  const engine::Size plateSize = captionPlate->getContentSize();
  constexpr float kMargin = 12;
  if (plateSize.width > 0 && plateSize.height > 0) {
    captionPlate->setScale((textSize.width + 2 * kMargin) / plateSize.width,
                           (textSize.height + 2 * kMargin) / plateSize.height);
  }
  captionPlate->setPosition(textSize.width / 2, textSize.height / 2);
  captionLabel->runAction(act::sequence(act::delay(delay), act::setOpacity(255)));
}

bool Hand_Indication::onTouchBegan(engine::Touch& touch) {
  touchPoint = convertToNodeSpace(touch.getLocation());
  return true;
}

void Hand_Indication::onTouchMoved(engine::Touch& touch) {
  touchPoint = convertToNodeSpace(touch.getLocation());
}

void Hand_Indication::onTouchEnded(engine::Touch& touch) {
  touchPoint = convertToNodeSpace(touch.getLocation());
}
