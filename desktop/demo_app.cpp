/*
 * Builds a small animated scene out of coloured and textured rectangles and wraps it in an
 * application for the player to launch. On launch the app sets up the view and then hands the
 * director the scene, which is laid out in fractions of the window size. After that the repeating
 * actions attached to the nodes do the moving, and each node turns its own corners into two
 * triangles when it is drawn. No asset is loaded: the one picture is computed pixel by pixel.
 */
#include "demo_app.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/view.h"

namespace desktop {

namespace {

using namespace engine;

// A rectangle with a colour per corner and an optional picture: the demo's only node type.
class DemoQuad : public Node {
 public:
  // Corner colours run bottom left, bottom right, top right, top left, the order draw() reads them
  // in. The middle anchor makes positions mean the centre and turns go round it.
  DemoQuad(Size size, std::array<Color4B, 4> cornersBlBrTrTl, PicturePtr picture = nullptr)
      : corners_(cornersBlBrTrTl), picture_(std::move(picture)) {
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
  }

  void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override {
    const Size s = getContentSize();
    const Color3B tint = getColor();
    // Builds one corner in world space. The tint scales the colour channels, so 255 leaves them as
    // they are and 128 turns 200 into 100; opacity scales alpha only.
    auto vertex = [&](float x, float y, float u, float v, Color4B c) {
      c.r = static_cast<std::uint8_t>(c.r * tint.r / 255);
      c.g = static_cast<std::uint8_t>(c.g * tint.g / 255);
      c.b = static_cast<std::uint8_t>(c.b * tint.b / 255);
      c.a = static_cast<std::uint8_t>(std::lround(c.a * opacity));
      return Vertex{toWorld.apply({x, y}), {u, v}, c};
    };
    // Node y grows upward while picture rows run down, so v is 1 along the bottom edge and 0 along
    // the top.
    const Vertex bl = vertex(0, 0, 0, 1, corners_[0]);
    const Vertex br = vertex(s.width, 0, 1, 1, corners_[1]);
    const Vertex tr = vertex(s.width, s.height, 1, 0, corners_[2]);
    const Vertex tl = vertex(0, s.height, 0, 0, corners_[3]);
    // Both triangles share the bl-tr diagonal and go round the same way.
    const std::array<Vertex, 6> triangles{bl, br, tr, bl, tr, tl};
    renderer.drawTriangles(picture_.get(), triangles);
  }

 private:
  std::array<Color4B, 4> corners_;
  PicturePtr picture_;
};

std::unique_ptr<DemoQuad> flat(Size size, Color4B c) {
  return std::make_unique<DemoQuad>(size, std::array<Color4B, 4>{c, c, c, c});
}

// A soft round "bubble" drawn in code, so the demo shows a textured, translucent picture
// without needing the asset folder.
PicturePtr bubblePicture() {
  auto p = std::make_shared<Picture>();
  constexpr int kSide = 128;
  p->name = "demo bubble";
  p->width = kSide;
  p->height = kSide;
  p->id = Picture::nextId();
  p->rgba.resize(kSide * kSide * 4);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Pixel centres map to -1..1 with the middle at 0: x = 0 gives about -0.992 and x = 127
      // about 0.992, so the bubble is symmetric.
      const float dx = (static_cast<float>(x) + 0.5f) / kSide * 2 - 1;
      const float dy = (static_cast<float>(y) + 0.5f) / kSide * 2 - 1;
      const float r = std::sqrt(dx * dx + dy * dy);
      // The rim is strongest at radius 0.85 and fades to nothing 0.125 to either side, so it ends
      // at 0.975, inside the picture's edge.
      const float rim = std::clamp(1.0f - std::abs(r - 0.85f) * 8.0f, 0.0f, 1.0f);
      const float body = r < 1.0f ? 0.35f : 0.0f;
      // A highlight of radius 0.25 up and to the left of the middle; it also whitens the colour
      // below.
      const float shine = std::clamp(1.0f - std::hypot(dx + 0.35f, dy + 0.35f) * 4.0f, 0.0f, 1.0f);
      std::uint8_t* px = &p->rgba[static_cast<std::size_t>((y * kSide + x) * 4)];
      px[0] = static_cast<std::uint8_t>(150 + 105 * shine);
      px[1] = static_cast<std::uint8_t>(220 + 35 * shine);
      px[2] = 255;
      // The strongest of the three layers sets alpha rather than their sum: plain body gives 89,
      // the rim's crest 255, and outside the circle 0.
      px[3] = static_cast<std::uint8_t>(255 * std::clamp(std::max({rim, body, shine}), 0.0f, 1.0f));
    }
  }
  return p;
}

// Nodes added without an order are the backdrop, table and blocks; the spinner at 1 and the bubble
// at 2 are given higher ones.
std::unique_ptr<Scene> demoScene() {
  namespace a = actions;
  auto scene = Scene::create();
  const Size win = Director::instance().getWinSize();

  auto sea = std::make_unique<DemoQuad>(
      win, std::array<Color4B, 4>{Color4B{8, 30, 60, 255}, Color4B{8, 30, 60, 255},
                                  Color4B{40, 130, 170, 255}, Color4B{40, 130, 170, 255}});
  sea->setPosition(win.width / 2, win.height / 2);
  scene->addChild(std::move(sea));

  auto table = flat({win.width * 0.8f, 40}, {120, 80, 50, 255});
  table->setPosition(win.width / 2, win.height * 0.12f);
  scene->addChild(std::move(table));

  // Five blocks turning at their own speeds and bobbing out of step.
  const std::array<Color4B, 5> colours{Color4B{240, 90, 60, 255}, Color4B{250, 190, 50, 255},
                                       Color4B{90, 200, 90, 255}, Color4B{70, 160, 240, 255},
                                       Color4B{190, 110, 230, 255}};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const auto f = static_cast<float>(i);
    auto block = flat({70, 70 + 15.0f * f}, colours[i]);
    // Centres go from 0.15 to 0.85 of the width in steps of 0.175, with heights from 70 to 130.
    block->setPosition(win.width * (0.15f + 0.175f * f), win.height * 0.3f);
    // Even blocks turn one way and odd ones the other, taking 2 s a turn for the first and 4 s for
    // the last.
    block->runAction(a::repeatForever(a::rotateBy(2.0f + 0.5f * f, i % 2 == 0 ? 360.0f : -360.0f)));
    // The delay is inside the repeated sequence, so it lengthens every cycle: 1.6 s for the first
    // block, 2.4 s for the last. They keep drifting apart instead of holding a fixed offset. The
    // two moves cancel out, so a block does not wander.
    block->runAction(a::repeatForever(
        a::sequence(a::delay(0.2f * f), a::moveBy(0.8f, {0, 120}), a::moveBy(0.8f, {0, -120}))));
    scene->addChild(std::move(block));
  }

  // A bubble crossing the screen with the game's back-out easing, fading on the way back.
  auto bubble = std::make_unique<DemoQuad>(
      Size{150, 150}, std::array<Color4B, 4>{Color4B{}, Color4B{}, Color4B{}, Color4B{}},
      bubblePicture());
  bubble->setPosition(win.width * 0.2f, win.height * 0.65f);
  // The last two steps bring back the starting position and full opacity, so the repeat begins
  // without a jump.
  bubble->runAction(a::repeatForever(a::sequence(
      a::easeBackOut(a::moveTo(1.2f, {win.width * 0.8f, win.height * 0.65f})), a::fadeTo(0.6f, 90),
      a::moveTo(1.0f, {win.width * 0.2f, win.height * 0.65f}), a::fadeTo(0.6f, 255))));
  scene->addChild(std::move(bubble), 2);

  auto spinner = flat({220, 26}, {255, 255, 255, 200});
  spinner->setPosition(win.width / 2, win.height * 0.85f);
  spinner->setScale(1.0f, 0.6f);
  // A half turn leaves a plain rectangle looking the same, so the repeats join into one steady
  // spin.
  spinner->runAction(a::repeatForever(a::rotateBy(1.5f, 180)));
  scene->addChild(std::move(spinner), 1);
  return scene;
}

class DemoApp final : public Application {
 public:
  // The design size is set before demoScene() runs, because that reads getWinSize() to place and
  // size its nodes.
  bool finishLaunching() override {
    Director& director = Director::instance();
    director.view().setViewName("Quillmoor");
    director.view().setDesignResolutionSize(768, 1024, ResolutionPolicy::kExactFit);
    director.setAnimationInterval(1.0 / 60.0);
    director.runWithScene(demoScene());
    return true;
  }
  // enterForeground() undoes these three steps one for one, so a change here needs its counterpart
  // there.
  void enterBackground() override {
    Director::instance().stopAnimation();
    Director::instance().audio().pauseBackgroundMusic();
    Director::instance().audio().pauseAllEffects();
  }
  void enterForeground() override {
    Director::instance().startAnimation();
    Director::instance().audio().resumeBackgroundMusic();
    Director::instance().audio().resumeAllEffects();
  }
};

}  // namespace

std::unique_ptr<engine::Application> startDemo() { return std::make_unique<DemoApp>(); }

}  // namespace desktop
