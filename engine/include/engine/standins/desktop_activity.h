#pragma once
// The desktop's stand-in for the Android activity's static Java methods that the game calls
// through the Java bridge:
//   "exitpopup" "()V"                                shows an exit prompt (Quit / Stay)
//   "ShareImageAndroidJNI" "(Ljava/lang/String;)V"   saves the last drawn frame in the
//                                                    player's data folder and says where
//   "getVersionName" "()Ljava/lang/String;"          the project's version

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/geometry.h"

namespace engine {
class JavaBridge;
}

namespace engine::standins {

class ExitPrompt;

struct DesktopActivityOptions {
  /// Slash-separated class path the game looks the methods up on.
  std::string classPath;
  /// What "getVersionName" answers; empty: the version of this build.
  std::string versionName;
  /// Where shared images go; empty: the folder of the settings file.
  std::filesystem::path dataFolder;
  /// Hands each saved image on (a web page offers it as a download); none: it stays in the folder.
  std::function<void(const std::filesystem::path&)> onImageSaved;
};

class DesktopActivity {
 public:
  explicit DesktopActivity(DesktopActivityOptions options);
  /// Takes the exit prompt down. Register again on a bridge that outlives this object: the
  /// registered methods call it.
  ~DesktopActivity();
  DesktopActivity(const DesktopActivity&) = delete;
  DesktopActivity& operator=(const DesktopActivity&) = delete;

  /// Makes the three methods findable on `bridge` under the class path.
  void registerMethods(JavaBridge& bridge);

  /// True while the exit prompt covers the game.
  bool isExitPromptShowing() const;
  /// The prompt's panel and buttons in world space (design units).
  Rect exitPromptPanel() const;
  Rect quitButton() const;
  Rect stayButton() const;
  /// Where the last shared image was saved (empty until one was).
  const std::filesystem::path& lastSharedImage() const { return lastSharedImage_; }

 private:
  void shareImage(const std::string& fileName);

  DesktopActivityOptions options_;
  std::unique_ptr<ExitPrompt> exitPrompt_;
  std::filesystem::path lastSharedImage_;
};

}  // namespace engine::standins
