/*
 * Builds the scene a widget test runs in: the constructor hangs a counting listener on the layer
 * before the scene starts, and recorded buttons append their events to the fixture's list.
 */
#include "widget_scene.h"

#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace ui_test {

WidgetTest::WidgetTest() {
  auto scene = engine::Scene::create();
  layer = scene->addChild(engine::Layer::create());
  auto behind = std::make_unique<engine::TouchListener>();
  behind->onTouchBegan = [this](engine::Touch&) {
    ++touchesBehind;
    return true;
  };
  engine::Director::instance().dispatcher().addTouchListener(std::move(behind), layer);
  h.run(std::move(scene));
}

std::unique_ptr<engine::ui::Button> WidgetTest::recordingButton() {
  auto button = engine::ui::Button::create(kNormal, kPressed, kDisabled);
  button->addTouchEventListener(
      [this](engine::ui::Button*, engine::ui::TouchEventType type) { events.push_back(type); });
  return button;
}

// Joins the file names of the visible sprite children, so two pictures showing at once give a
// string that equals neither name, and none gives an empty one.
std::string shownPicture(const engine::ui::Button* button) {
  std::string shown;
  for (const engine::Node* child : button->getChildren()) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
    if (sprite && sprite->isVisible()) shown += sprite->getFileName();
  }
  return shown;
}

}  // namespace ui_test
