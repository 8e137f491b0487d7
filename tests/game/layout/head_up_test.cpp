// The head-up items of both play areas, on every jar: no two of them touch, no label (nor the
// dial or the jar icon) touches the jar, its caps or its markers, and each one lies inside the
// window, where it can be read or touched. Labels are measured with long texts (three-digit
// level, count and best score). The buttons may lie over the glass of the widest jar (33): they
// are drawn above it and their touches come first.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "autoplayer.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/testing/harness.h"
#include "gameplay/JarLayout.h"
#include "gameplay/PlayArea.h"
#include "gameplay/PlayArea_TIme.h"
#include "launch_state.h"

namespace {

struct Item {
  std::string name;
  const engine::Node* node;
  bool keepsOffTheJar = true;
};

// The jar's own pieces: head-up items keep off them, but they may touch each other.
std::vector<Item> jarPieces(engine::Sprite* jar, engine::Sprite* cap, engine::Sprite* secondCap,
                            const std::array<engine::Sprite*, 3>& markers) {
  std::vector<Item> pieces{{"jar", jar}, {"cap", cap}};
  if (secondCap) pieces.push_back({"second cap", secondCap});
  for (std::size_t m = 0; m < markers.size(); ++m) {
    pieces.push_back({"marker " + std::to_string(m + 1), markers[m]});
  }
  return pieces;
}

engine::Rect worldBox(const engine::Node* node) {
  const engine::Rect box = node->getBoundingBox();
  const engine::Node* parent = node->getParent();
  const engine::Vec2 a = parent->convertToWorldSpace(box.origin);
  const engine::Vec2 b = parent->convertToWorldSpace({box.maxX(), box.maxY()});
  return {a, {b.x - a.x, b.y - a.y}};
}

std::string describe(const engine::Rect& r) {
  return "(" + std::to_string(r.minX()) + ", " + std::to_string(r.minY()) + ")-(" +
         std::to_string(r.maxX()) + ", " + std::to_string(r.maxY()) + ")";
}

void expectApart(const std::vector<Item>& headUp, const std::vector<Item>& pieces) {
  for (std::size_t i = 0; i < headUp.size(); ++i) {
    const engine::Rect a = headUp[i].node->getBoundingBox();
    for (std::size_t j = i + 1; j < headUp.size(); ++j) {
      const engine::Rect b = headUp[j].node->getBoundingBox();
      EXPECT_FALSE(a.intersectsRect(b)) << headUp[i].name << " " << describe(a) << " touches "
                                        << headUp[j].name << " " << describe(b);
    }
    for (const Item& piece : pieces) {
      if (!headUp[i].keepsOffTheJar) break;
      const engine::Rect b = piece.node->getBoundingBox();
      EXPECT_FALSE(a.intersectsRect(b)) << headUp[i].name << " " << describe(a) << " touches "
                                        << piece.name << " " << describe(b);
    }
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Rect seen = worldBox(headUp[i].node);
    EXPECT_TRUE(seen.minX() >= 0 && seen.minY() >= 0 && seen.maxX() <= window.width &&
                seen.maxY() <= window.height)
        << headUp[i].name << " leaves the window: " << describe(seen);
  }
}

class HeadUpTest : public ::testing::Test {
 protected:
  HeadUpTest() {
    autoplay::launchGame();
    LevelCounter = 188;
    HowMuchJarFill = 188;
    h.settings().setInt(SavedKey::kBestScore, 888);
  }

  // Builds the play area of `Area` on every jar a draw can give, lets it draw one frame, and
  // checks the head-up items `headUp` picks from it.
  template <class Area>
  void checkEveryJar(const std::function<std::vector<Item>(Area*)>& headUp) {
    for (int jar = 1; jar <= jars::kLastJar; ++jar) {
      // Jars 8, 16, 19, 25, 29 and 30 are never drawn (they become jar 27).
      if (!jars::hasRow(jar)) continue;
      SCOPED_TRACE("jar " + std::to_string(jar));
      h.settings().setInt(SavedKey::kWhichJarCome, jar);
      engine::Director::instance().seedRandom(autoplay::seedForDraw(jar, jar));
      h.run(Area::createScene());
      h.frames(1);
      Area* a = h.findFirst<Area>();
      ASSERT_EQ(WhichJarCNT, jar);
      expectApart(headUp(a),
                  jarPieces(a->jarSprite, a->capSprite, a->secondCapSprite, a->fillMarkers));
    }
  }

  engine::testing::Harness h;
};

TEST_F(HeadUpTest, LevelModeItemsKeepApartOnEveryJar) {
  checkEveryJar<PlayArea>([](PlayArea* a) {
    EXPECT_EQ(a->levelLabel->getString(), "Level : 188");
    return std::vector<Item>{{"dial", a->progressBg},
                             {"high score title", a->highScoreTitle},
                             {"best score", a->bestScoreLabel},
                             {"level label", a->levelLabel},
                             {"back button", a->backButton, false},
                             {"fish button", a->fishButton, false}};
  });
}

TEST_F(HeadUpTest, TimeAttackItemsKeepApartOnEveryJar) {
  checkEveryJar<PlayArea_TIme>([](PlayArea_TIme* a) {
    EXPECT_EQ(a->jarFillLabel->getString(), "188");
    return std::vector<Item>{{"dial", a->progressBg},
                             {"high score title", a->highScoreTitle},
                             {"best score", a->bestScoreLabel},
                             {"jar icon", a->jarIcon},
                             {"jar count", a->jarFillLabel},
                             {"back button", a->backButton, false},
                             {"fish button", a->fishButton, false},
                             {"time bar", a->timeBarBack}};
  });
}

}  // namespace
