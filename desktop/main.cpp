// The Quillmoor desktop player: parses the command line and plays the game in a window or
// headless.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/GameGlobals.h"
#include "command_line.h"
#include "data_folder.h"
#include "engine/backends/sdl_platform.h"
#include "engine/director.h"
#include "engine/settings_store.h"
#include "engine/standins/desktop_standins.h"
#include "folders.h"
#include "play.h"
#include "shell/StartHook.h"
#include "stop_signals.h"

namespace {

// The application the player launches: the game's own start hook.
const desktop::StartHook startGame = startQuillmoor;

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto parsed = desktop::parseCommandLine(args);
  if (!parsed) {
    std::fprintf(stderr, "quillmoor: %s\nTry 'quillmoor --help' for the options.\n",
                 parsed.error().c_str());
    return 2;
  }
  const desktop::CommandLine& options = *parsed;
  if (options.help) {
    std::fputs(desktop::usageText("quillmoor").c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::puts("quillmoor " QUILL_VERSION);
    return 0;
  }

  // From here on a stop signal ends the game as closing its window does.
  const desktop::StopSignals stopSignals;

  // Everything on the command line is checked before anything is written or loaded.
  const auto data =
      desktop::findDataFolder({options.assets, desktop::runningExecutable(),
                               QUILL_DATA_FROM_PROGRAM, QUILL_BUILT_IN, QUILL_BUILD_TREE_DATA});
  if (!data) {
    std::fprintf(stderr, "quillmoor: %s\n", data.error().c_str());
    return 2;
  }
  if (const auto prepared = desktop::prepareFolders(options); !prepared) {
    std::fprintf(stderr, "quillmoor: %s\n", prepared.error().c_str());
    return 2;
  }

  engine::Director& director = engine::Director::instance();
  director.setAssetFolder(*data);
  // The player's progress belongs to one running copy of the game: a second one stops here,
  // before it loads or writes anything. The folder is made first, so that it is held from now.
  const std::filesystem::path storeFile = options.dataDir.empty()
                                              ? engine::SettingsStore::defaultFile()
                                              : options.dataDir / "settings.dat";
  std::error_code ignored;  // a folder that cannot be made is the store's to report
  std::filesystem::create_directories(storeFile.parent_path(), ignored);
  auto store = std::make_unique<engine::SettingsStore>(storeFile);
  if (const std::string& held = store->heldElsewhere(); !held.empty()) {
    std::fprintf(stderr, "quillmoor: %s\n", held.c_str());
    if (!options.headless) engine::sdl::showMessage("Quillmoor is already running", held);
    return 2;
  }
  director.setSettingsStore(std::move(store));
  if (options.seed) director.seedRandom(*options.seed);

  // The platform pieces a phone would have: ads and push plug-ins, the activity's methods.
  const auto standIns =
      engine::standins::installDesktopStandIns({AppActivityClassName, options.ads, {}, {}});
  if (!standIns) {
    std::fprintf(stderr, "quillmoor: %s\n", standIns.error().c_str());
    return 2;
  }

  return options.headless ? desktop::playHeadless(options, startGame)
                          : desktop::playInWindow(options, startGame);
}
