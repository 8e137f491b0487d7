// The desktop stand-in for the activity's Java methods, reached the way the game reaches them:
// the exit prompt, the shared image and the version name.

#include <fstream>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "bridge/ObjClass.h"
#include "engine/director.h"
#include "engine/java_bridge.h"
#include "engine/push_plugin.h"
#include "engine/renderer.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/standins/desktop_activity.h"
#include "engine/standins/desktop_push.h"
#include "engine/standins/desktop_standins.h"
#include "screens/Main_Screen.h"
#include "shell/StartHook.h"
#include "shell_fixture.h"

namespace {

using engine::Director;
using engine::standins::DesktopActivity;

// A renderer that keeps a "frame": saving writes a small file where it is asked to.
class KeepingRenderer final : public engine::NullRenderer {
 public:
  // Writes a line of text whatever the file's extension, which is enough for tests that look at
  // the path and whether the file exists. It reports success each time.
  bool saveFrame(const std::filesystem::path& file) override {
    std::ofstream(file) << "frame " << frames;
    return true;
  }
};

class ActivityStandInTest : public shell_test::ShellTest {
 protected:
  ActivityStandInTest()
      : activity(engine::standins::DesktopActivityOptions{AppActivityClassName, "3.1.4", {}, {}}) {
    activity.registerMethods(Director::instance().javaBridge());
  }
  DesktopActivity activity;
};

// Each round raises the prompt anew. The quit round comes last because nothing in the test takes a
// quit request back.
TEST_F(ActivityStandInTest, ExitPromptStaysOnStayAndTheBackKeyAndQuitsOnQuit) {
  ObjClass::exitGame();
  EXPECT_TRUE(activity.isExitPromptShowing());
  h.tap(activity.stayButton().center());
  EXPECT_FALSE(activity.isExitPromptShowing());
  EXPECT_FALSE(Director::instance().isQuitRequested());

  ObjClass::exitGame();
  h.pressBack();
  EXPECT_FALSE(activity.isExitPromptShowing());
  EXPECT_FALSE(Director::instance().isQuitRequested());

  ObjClass::exitGame();
  h.tap({384, 900});  // beside the buttons: the prompt keeps the touch and stays
  EXPECT_TRUE(activity.isExitPromptShowing());
  h.tap(activity.quitButton().center());
  EXPECT_TRUE(Director::instance().isQuitRequested());
}

TEST_F(ActivityStandInTest, TheExitPromptOverTheMenuHidesEachButtonWholeOrLeavesItClear) {
  h.launch(startQuillmoor());
  ASSERT_TRUE(h.advanceUntil([&] { return h.findFirst<Main_Screen>() != nullptr; }, 2.5));
  Main_Screen* menu = h.findFirst<Main_Screen>();
  h.seconds(2.1);  // the buttons have moved in, the back key is on
  h.pressBack();
  ASSERT_TRUE(activity.isExitPromptShowing());
  const engine::Rect panel = activity.exitPromptPanel();
  for (const engine::Node* button : {menu->questButton, menu->timerButton}) {
    const engine::Rect box = button->getBoundingBox();
    // Both rectangles are upright, so two opposite corners inside the panel mean the whole button
    // is inside. With a panel from 400 to 600 in height, a button from 450 to 550 passes as hidden
    // and one from 700 to 800 as clear, but one from 550 to 650 fails.
    const bool whole =
        panel.containsPoint(box.origin) && panel.containsPoint({box.maxX(), box.maxY()});
    EXPECT_TRUE(whole || !panel.intersectsRect(box))
        << "a button's edge shows beside the panel: " << box.minY() << ".." << box.maxY();
  }
}

TEST_F(ActivityStandInTest, VersionNameIsTheOneConfiguredOrThisBuildsOwn) {
  EXPECT_EQ(ObjClass::checkVersion(), "3.1.4");
  DesktopActivity built({AppActivityClassName, {}, {}, {}});
  built.registerMethods(Director::instance().javaBridge());
  EXPECT_FALSE(ObjClass::checkVersion().empty());
  EXPECT_NE(ObjClass::checkVersion(), "3.1.4");
}

TEST_F(ActivityStandInTest, SharingSavesTheDrawnFrameInTheDataFolderAndSaysWhere) {
  ObjClass::ShareMyImage();  // nothing drawn yet: nothing to save
  EXPECT_TRUE(activity.lastSharedImage().empty());

  KeepingRenderer renderer;
  h.setRenderer(&renderer);
  h.frames(1);
  ObjClass::ShareMyImage();
  EXPECT_EQ(activity.lastSharedImage(), h.dataDir() / "ScreenShot.png");
  EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "ScreenShot.png"));
  // The renderer is a local of this test and the harness outlives it, so the harness has to let go
  // of it first.
  h.setRenderer(nullptr);
}

// The web page offers the image as a download: it is handed on once saved, and only then.
TEST_F(ActivityStandInTest, ASavedImageIsHandedOnFromTheFolderAskedFor) {
  std::vector<std::filesystem::path> handed;
  const auto folder = h.dataDir() / "shared";
  std::filesystem::create_directories(folder);
  DesktopActivity web({AppActivityClassName, {}, folder, [&](const std::filesystem::path& file) {
                         // Checked inside the callback, at the moment of handing on: a file
                         // written afterwards would fail here.
                         EXPECT_TRUE(std::filesystem::exists(file));
                         handed.push_back(file);
                       }});
  web.registerMethods(Director::instance().javaBridge());
  ObjClass::ShareMyImage();
  EXPECT_TRUE(handed.empty()) << "nothing drawn, nothing handed on";

  KeepingRenderer renderer;
  h.setRenderer(&renderer);
  h.frames(1);
  ObjClass::ShareMyImage();
  // Exactly one entry: the attempt before the first frame added none, and the path lies in the
  // folder given in the options rather than directly in the data folder.
  EXPECT_EQ(handed, (std::vector<std::filesystem::path>{folder / "ScreenShot.png"}));
  h.setRenderer(nullptr);
}

TEST(DesktopStandInsInstall, InstallsThePlugInsAndRefusesABadAdsSetting) {
  engine::testing::Harness h;
  // The message is the one the ads settings give for a bad fill, with the name of the option put
  // in front.
  const auto refused =
      engine::standins::installDesktopStandIns({AppActivityClassName, "fill=often", {}, {}});
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), "--ads: fill must be fills, no-fill or never-answers");

  // Each source gives one value: the store says no-fill, the text says 2 seconds. Both are found
  // in the installed plug-in, so the text adds to the saved settings and does not replace them.
  h.settings().setString("ads.fill", "no-fill");
  auto installed =
      engine::standins::installDesktopStandIns({AppActivityClassName, "video_seconds=2", {}, {}});
  ASSERT_TRUE(installed.ok()) << installed.error();
  auto standIns = std::move(*installed);
  ASSERT_NE(standIns, nullptr);
  auto* ads = dynamic_cast<engine::standins::DesktopAds*>(&engine::adsPlugin());
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->config().fill, engine::standins::AdFill::kNoFill);
  EXPECT_FLOAT_EQ(ads->config().videoSeconds, 2.0f);
  EXPECT_NE(ObjClass::checkVersion(), "");
  // Gone with its handle: the desktop plug-ins must not outlive the director.
  standIns.reset();
  // adsPlugin() returns a reference, so some plug-in is still there after the reset; the null cast
  // shows that it is no longer the desktop one.
  EXPECT_EQ(dynamic_cast<engine::standins::DesktopAds*>(&engine::adsPlugin()), nullptr);
  EXPECT_EQ(dynamic_cast<engine::standins::DesktopPush*>(&engine::pushPlugin()), nullptr);
}

}  // namespace
