/*
 * Runs a game frame by frame without a window, for tests and tools, by steering the shared
 * Director through a Host. The constructor resets the director and gives it its seed, assets, view
 * and settings before it makes the host; launch() or run() then brings in the content. Input
 * methods translate design coordinates to view coordinates, queue the event and run a frame.
 * Because the director is shared, creating or destroying a harness resets it for any other, so
 * only one can be in use at a time.
 */
#include "engine/testing/harness.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <unistd.h>

#include "engine/application.h"
#include "engine/debug_log.h"
#include "engine/director.h"
#include "engine/host.h"
#include "engine/platform.h"
#include "engine/recording_audio_engine.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/view.h"

namespace engine::testing {

namespace {

std::filesystem::path makeTempDir() {
  static std::atomic<int> counter{0};
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto dir =
        base / ("quillmoor-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    // create_directories returns false for a folder that already exists, so one left by an earlier
    // process with the same id is passed over and the next number is tried.
    if (std::filesystem::create_directories(dir, ec)) return dir;
  }
}

// Visits a node before its children, in list order; this decides which of several matches
// findByName() and findByTag() return.
void visitTree(Node* node, const std::function<void(Node*)>& fn) {
  fn(node);
  for (Node* child : node->getChildren()) visitTree(child, fn);
}

int framesOf(double seconds) {
  // Rounds up, so that at least the asked time is covered. The small subtraction absorbs division
  // noise: 6.0000000001 frames stay 6 instead of becoming 7.
  return static_cast<int>(std::ceil(seconds / Director::kFrameSeconds - 1e-6));
}

}  // namespace

// The harness's platform shows nothing and has no events: a test draws with the renderer it
// sets, saves frames with saveFrame() and gives its input through the harness. Its sound is
// recorded, each call stamped with the frame it came in.
class Harness::Platform final : public engine::Platform {
 public:
  // With no renderer here, the host leaves the director's alone, so the one given to setRenderer()
  // stays in place from frame to frame.
  Renderer* renderer() override { return nullptr; }
  std::unique_ptr<AudioEngine> openAudio() override {
    auto audio = std::make_unique<RecordingAudioEngine>();
    audio->setClock([] { return Director::instance().getFrameCount(); });
    return audio;
  }
  bool handleEvents(Host&) override { return true; }
  Result<std::filesystem::path> saveShot(std::uint64_t) override {
    return fail("the harness saves frames through saveFrame()");
  }
};

std::filesystem::path defaultAssetFolder() { return QUILL_DEFAULT_ASSET_DIR; }

Harness::Harness(const HarnessOptions& options) : platform_(std::make_unique<Platform>()) {
  Director& d = Director::instance();
  d.reset();
  if (options.quiet) quietLog();
  d.seedRandom(options.seed);
  d.setAssetFolder(options.assets.empty() ? defaultAssetFolder() : options.assets);
  d.view().setFrameSize(options.window);
  if (options.designResolution)
    d.view().setDesignResolutionSize(768, 1024, ResolutionPolicy::kExactFit);
  if (options.dataDir.empty()) {
    dataDir_ = makeTempDir();
    // Only a folder made here is deleted by the destructor; one named in the options is kept.
    ownsDataDir_ = true;
  } else {
    dataDir_ = options.dataDir;
  }
  auto store = std::make_unique<SettingsStore>(dataDir_ / "settings.dat");
  // A test or a tool never plays on progress that a running game holds: it stops, as a second
  // copy of the game does.
  if (!store->heldElsewhere().empty()) {
    errorLog("settings", store->heldElsewhere());
    std::exit(2);
  }
  d.setSettingsStore(std::move(store));
  // Made once the director is reset: the host gives it the platform's sound.
  host_ = std::make_unique<Host>(*platform_);
}

Harness::~Harness() {
  // Reset before the folder is removed, as the settings store was opened on a file inside it.
  // host_ is destroyed after this body, so its clean-up meets a director already reset.
  Director::instance().reset();
  if (ownsDataDir_) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

bool Harness::launch(std::unique_ptr<Application> app) {
  if (!app) return false;
  // The host keeps a bare pointer to the application, so app_ takes ownership first.
  app_ = std::move(app);
  return host_->launch(*app_);
}

void Harness::run(std::unique_ptr<Scene> scene) {
  Director& d = Director::instance();
  // A first scene starts without running a frame here, while replacing one runs a frame; a test
  // that counts frames must allow for the difference.
  if (!d.getRunningScene()) {
    d.runWithScene(std::move(scene));
  } else {
    d.replaceScene(std::move(scene));
    host_->runFrame();
  }
}

Scene* Harness::scene() const { return Director::instance().getRunningScene(); }

void Harness::frames(int count) {
  for (int i = 0; i < count; ++i) host_->runFrame();
}

void Harness::seconds(double s) { frames(framesOf(s)); }

// done() is asked before each frame and once more after the last: room for 3 frames means up to 4
// questions. A condition that already holds costs no frame.
bool Harness::advanceUntil(const std::function<bool()>& done, double maxSeconds) {
  // Counted in frames, not game time: game time stands still while the game is hidden.
  for (int left = framesOf(maxSeconds); !done(); --left) {
    if (left <= 0) return false;
    host_->runFrame();
  }
  return true;
}

double Harness::gameTime() const { return Director::instance().getGameTime(); }

Vec2 Harness::toView(Vec2 design) const { return Director::instance().view().worldToView(design); }

// Every touch made by the harness has the id 0, so it can play one finger but not several at once.
void Harness::touchDown(Vec2 p) {
  Director::instance().queueTouchBegan(0, toView(p));
  frames(1);
}

void Harness::touchMove(Vec2 p) {
  Director::instance().queueTouchMoved(0, toView(p));
  frames(1);
}

void Harness::touchUp(Vec2 p) {
  Director::instance().queueTouchEnded(0, toView(p));
  frames(1);
}

void Harness::tap(Vec2 p) {
  touchDown(p);
  touchUp(p);
}

// Takes one frame for the press, framesPerStep for each further point and one for the release: 3
// points at 4 frames a step make 1 + 2 * 4 + 1 = 10 frames. A single point amounts to a tap.
void Harness::drag(const std::vector<Vec2>& path, int framesPerStep) {
  if (path.empty()) return;
  touchDown(path.front());
  for (std::size_t i = 1; i < path.size(); ++i) {
    Director::instance().queueTouchMoved(0, toView(path[i]));
    frames(std::max(1, framesPerStep));
  }
  touchUp(path.back());
}

// Press and release are queued for the same frame, unlike tap(), which spreads them over two.
void Harness::pressBack() {
  Director::instance().queueKey(KeyCode::kBack, true);
  Director::instance().queueKey(KeyCode::kBack, false);
  frames(1);
}

void Harness::scroll(Vec2 p, float notches) {
  Director::instance().queueScroll(toView(p), notches);
  frames(1);
}

void Harness::forEachNode(const std::function<void(Node*)>& fn) const {
  if (Scene* s = scene()) visitTree(s, fn);
}

Node* Harness::findByName(std::string_view name) const {
  Node* found = nullptr;
  forEachNode([&](Node* n) {
    // The walk cannot be stopped early, so the check on `found` keeps the first match from being
    // overwritten.
    if (!found && n->getName() == name) found = n;
  });
  return found;
}

Node* Harness::findByTag(int tag) const {
  Node* found = nullptr;
  forEachNode([&](Node* n) {
    if (!found && n->getTag() == tag) found = n;
  });
  return found;
}

SettingsStore& Harness::settings() { return Director::instance().settings(); }

RecordingAudioEngine& Harness::audio() {
  // The harness's platform records the sound; a test that swapped it for another asks wrongly.
  auto* recording = dynamic_cast<RecordingAudioEngine*>(&Director::instance().audio());
  if (!recording) throw std::logic_error("Harness::audio: the audio engine is not a recording one");
  return *recording;
}

// The renderer is not owned: it must outlive its use both here and in the director.
void Harness::setRenderer(Renderer* renderer) {
  renderer_ = renderer;
  Director::instance().setRenderer(renderer);
}

bool Harness::saveFrame(const std::filesystem::path& pngFile) {
  if (!renderer_) return false;
  // Drawn afresh, so that the file also shows changes made since the last frame.
  Director::instance().drawFrame();
  return renderer_->saveFrame(pngFile);
}

}  // namespace engine::testing
