#include "shell/StartHook.h"

#include "engine/debug_log.h"
#include "shell/GameApp.h"

namespace {

// The process's one application object; it lives until the process ends.
std::unique_ptr<GameApp> theGameApp;

// What the desktop platform holds: it calls the GameApp that the hook made last.
class GameAppHandle final : public engine::Application {
 public:
  void setDrawingContextAttributes(engine::DrawingContextAttributes& attributes) override {
    theGameApp->setDrawingContextAttributes(attributes);
  }
  bool finishLaunching() override { return theGameApp->finishLaunching(); }
  void enterBackground() override { theGameApp->enterBackground(); }
  void enterForeground() override { theGameApp->enterForeground(); }
};

}  // namespace

GameApp& quillmoorStartHook(void* /*javaEnvironment*/) {
  engine::debugLog("main", "start hook: making the application");
  theGameApp.reset(new GameApp());
  return *theGameApp;
}

std::unique_ptr<engine::Application> startQuillmoor() {
  quillmoorStartHook(nullptr);
  return std::make_unique<GameAppHandle>();
}
