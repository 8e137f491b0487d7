/*
 * Holds back a screen change until the files it needs are there. When they all are, or no scene is
 * running, the move runs on the spot. Otherwise a sprite takes over the file list and the
 * callback, repeats the check in its update, and takes itself out of the scene before it runs the
 * move. A fixed node name lets a new wait find an older one and remove it.
 */
#include "app/AssetWait.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/LayoutScale.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace assets {

namespace {

// Above every screen's own children, below the platform's overlays.
constexpr int kSpinnerZ = 1000;
constexpr const char* kSpinnerPicture = "LF_loading.png";  // in the page's first pack

// An empty list counts as arrived, since all_of is true for no elements, so such a move does not
// wait.
bool allArrived(const std::vector<std::string>& files) {
  const engine::Director& director = engine::Director::instance();
  return std::all_of(files.begin(), files.end(),
                     [&director](const std::string& f) { return director.assetArrived(f); });
}

class AssetWaitSpinner final : public engine::Sprite {
 public:
  AssetWaitSpinner(std::vector<std::string> files, std::function<void()> move)
      : files_(std::move(files)), move_(std::move(move)) {}

  void update(float) override {
    if (!allArrived(files_)) return;
    // Taken out of the member first, so the call below no longer depends on this node, which
    // leaves its scene on the next line.
    const std::function<void()> move = std::move(move_);
    removeFromParent();  // kept alive to the frame's end by the director
    move();
  }

 private:
  std::vector<std::string> files_;
  std::function<void()> move_;
};

}  // namespace

void moveWhenArrived(std::vector<std::string> files, std::function<void()> move) {
  engine::Scene* scene = engine::Director::instance().getRunningScene();
  if (allArrived(files) || scene == nullptr) {
    move();
    return;
  }
  if (engine::Node* older = scene->getChildByName(kWaitName)) older->removeFromParent();
  auto spinner = std::make_unique<AssetWaitSpinner>(std::move(files), std::move(move));
  spinner->setTexture(kSpinnerPicture);
  spinner->setName(kWaitName);
  spinner->setPosition(layout::design(384, 230));  // under the menu's buttons
  layout::setNormalScale(spinner.get());
  spinner->runAction(engine::actions::repeatForever(engine::actions::rotateBy(2.0f, 720.0f)));
  spinner->scheduleUpdate();
  scene->addChild(std::move(spinner), kSpinnerZ);
}

}  // namespace assets
