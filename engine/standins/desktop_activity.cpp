/*
 * Answers on the desktop the static Java methods the game calls on its activity: registerMethods
 * binds three names on the bridge to an exit prompt, an image save and a version string. The
 * prompt is an overlay whose callback ends the director. Image saving and the version string rely
 * on options_, which the constructor completes.
 */
#include "engine/standins/desktop_activity.h"

#include "engine/debug_log.h"
#include "engine/director.h"
#include "engine/java_bridge.h"
#include "engine/renderer.h"
#include "engine/settings_store.h"
#include "exit_prompt.h"

namespace engine::standins {

DesktopActivity::DesktopActivity(DesktopActivityOptions options)
    : options_(std::move(options)),
      exitPrompt_(std::make_unique<ExitPrompt>([] { Director::instance().end(); })) {
  // Left empty, the name would reach the game as an empty version string.
  if (options_.versionName.empty()) options_.versionName = QUILL_VERSION;
}

// The prompt is taken off the director's overlays before exitPrompt_ frees it.
DesktopActivity::~DesktopActivity() { Director::instance().removeOverlay(exitPrompt_.get()); }

// The handlers capture this, so the bridge must not call them once this object is gone.
void DesktopActivity::registerMethods(JavaBridge& bridge) {
  bridge.registerStaticMethod(options_.classPath, "exitpopup", "()V",
                              [this](std::span<const JavaValue>) -> JavaValue {
                                exitPrompt_->show();
                                return {};
                              });
  bridge.registerStaticMethod(options_.classPath, "ShareImageAndroidJNI", "(Ljava/lang/String;)V",
                              [this](std::span<const JavaValue> args) -> JavaValue {
                                // A call without arguments, or whose first one is not a string,
                                // does nothing.
                                const auto* name =
                                    args.empty() ? nullptr : std::get_if<JavaString>(&args[0]);
                                if (name) shareImage(JavaBridge::toStdString(*name));
                                return {};
                              });
  bridge.registerStaticMethod(options_.classPath, "getVersionName", "()Ljava/lang/String;",
                              [this](std::span<const JavaValue>) -> JavaValue {
                                return JavaBridge::newStringUTF(options_.versionName);
                              });
}

bool DesktopActivity::isExitPromptShowing() const { return exitPrompt_->isActive(); }

Rect DesktopActivity::exitPromptPanel() const { return exitPrompt_->panel(); }

Rect DesktopActivity::quitButton() const { return exitPrompt_->quitRect(); }

Rect DesktopActivity::stayButton() const { return exitPrompt_->stayRect(); }

// With the folder /data, a request for "shots/a.png" is saved as /data/a.png. An empty dataFolder
// means the folder of the settings file. lastSharedImage_ changes after a successful save, so a
// failed one leaves the earlier path in place.
void DesktopActivity::shareImage(const std::string& fileName) {
  Director& director = Director::instance();
  const std::filesystem::path folder =
      options_.dataFolder.empty() ? director.settings().file().parent_path() : options_.dataFolder;
  // Only the name is taken from the caller: the image always lands in the data folder.
  const std::filesystem::path file = folder / std::filesystem::path(fileName).filename();
  Renderer* renderer = director.getRenderer();
  if (renderer && renderer->saveFrame(file)) {
    lastSharedImage_ = file;
    debugLog("activity", "image to share saved as " + file.string());
    if (options_.onImageSaved) options_.onImageSaved(file);
  } else {
    debugLog("activity", "no image to share: nothing is being drawn");
  }
}

}  // namespace engine::standins
