// The shape file holds every body the play areas attach, made from the same outlines as the
// pictures, with masks that give the contacts the game relies on.

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "geom.h"
#include "jar_checks.h"
#include "jar_shape.h"
#include "shape_file_fixture.h"
#include "sizes.h"

namespace {

using assetgen::Pt;

using ShapeFile = assettest::ShapeFileFixture;

TEST_F(ShapeFile, JarsAreTheGeneratedOutlinesAndHoldWhatTheirRowsAsk) {
  for (int n = 1; n <= assetgen::kJarCount; ++n) {
    SCOPED_TRACE("jar " + std::to_string(n));
    const assetgen::JarShape jar = assetgen::buildJar(n);
    EXPECT_TRUE(assetgen::jarProblems(jar).empty());
    const auto it = bodies_.find("Fish_Jar_" + std::to_string(n));
    ASSERT_NE(it, bodies_.end());
    const assettest::BodyDef& body = it->second;
    EXPECT_FALSE(body.dynamic);
    EXPECT_NEAR(body.anchor.x, jar.anchor.x, 1e-6);
    EXPECT_NEAR(body.anchor.y, jar.anchor.y, 1e-6);
    EXPECT_EQ(body.size.x, jar.width);
    EXPECT_EQ(body.size.y, jar.height);
    // The body is the glass's capsules; body space is relative to the row's jar centre.
    ASSERT_EQ(body.fixtures.size(), jar.wallSegments.size());
    for (std::size_t i = 0; i < body.fixtures.size(); ++i) {
      const assettest::Fixture& f = body.fixtures[i];
      const assetgen::WallSegment& s = jar.wallSegments[i];
      ASSERT_TRUE(f.chain);
      ASSERT_EQ(f.points.size(), 2u);
      EXPECT_NEAR(f.radius, s.radius, 1e-6);
      EXPECT_NEAR(f.points[0].x, s.a.x - jar.layout.centre.x, 1e-3);
      EXPECT_NEAR(f.points[0].y, s.a.y - jar.layout.centre.y, 1e-3);
      EXPECT_NEAR(f.points[1].x, s.b.x - jar.layout.centre.x, 1e-3);
      EXPECT_NEAR(f.points[1].y, s.b.y - jar.layout.centre.y, 1e-3);
      // Every capsule lies inside the drawn glass.
      for (const Pt& end : {s.a, s.b}) {
        EXPECT_GE(assetgen::clearance(jar, end), s.radius - 0.05);
        EXPECT_FALSE(assetgen::insidePolygon(end, jar.interior));
      }
    }
    for (const assetgen::CapShape& cap : jar.caps) {
      const auto c = bodies_.find(cap.name);
      ASSERT_NE(c, bodies_.end()) << cap.name;
      EXPECT_TRUE(c->second.dynamic) << cap.name;
    }
  }
  EXPECT_TRUE(bodies_.count("PA_Cap_17_2"));
  EXPECT_TRUE(bodies_.count("PA_Cap_21_2"));
  EXPECT_EQ(assetgen::jarLayout(48).spawnMaxX, 493);  // its row gives no right end
}

TEST_F(ShapeFile, TableTopIsWhereJarsStandAndEndsAtTheStrips) {
  const auto it = bodies_.find("PA_Table");
  ASSERT_NE(it, bodies_.end());
  const auto& top = it->second.fixtures.at(0).points;
  double minX = 1e9, maxX = -1e9, maxY = -1e9;
  for (const Pt& p : top) {  // relative to the sprite at (384, 0)
    minX = std::min(minX, p.x + 384);
    maxX = std::max(maxX, p.x + 384);
    maxY = std::max(maxY, p.y);
  }
  EXPECT_NEAR(minX, assetgen::kTableLeft, 1e-3);
  EXPECT_NEAR(maxX, assetgen::kTableRight, 1e-3);
  EXPECT_NEAR(maxY, assetgen::kTableTop, 1e-3);
  // The strips sit beside the table, below its top.
  EXPECT_LT(assetgen::kStripCentreY + assetgen::kStripHeight / 2.0, assetgen::kTableTop - 11);
}

// The engine's rules: collide when each category meets the other's collision mask; a contact
// event when either category meets the other's contact-test mask.
struct Masks {
  std::uint32_t category, collision, contactTest;
};
bool collide(Masks a, Masks b) { return (a.category & b.collision) && (b.category & a.collision); }
bool contactEvent(Masks a, Masks b) {
  return (a.category & b.contactTest) || (b.category & a.contactTest);
}

TEST_F(ShapeFile, MasksGiveThePlayAreaItsContacts) {
  auto fromFile = [&](const std::string& name, std::uint32_t gameCollision) {
    const auto& b = bodies_.at(name);
    return Masks{b.category, gameCollision ? gameCollision : b.collision, b.contactTest};
  };
  const Masks fish{0xFFFFFFFFu, 0xFFFFFFFFu, 0};
  const Masks jar = fromFile("Fish_Jar_1", 2);  // the play area sets 2 on the jar, 1 on caps
  const Masks cap = fromFile("PA_Cap_1", 1);
  const Masks table = fromFile("PA_Table", 0);
  const struct {
    const char* pair;
    Masks a, b;
    bool collides, raisesContact;
  } cases[] = {
      {"fish-jar", fish, jar, true, true},      {"fish-cap", fish, cap, true, false},
      {"fish-table", fish, table, true, false}, {"fish-fish", fish, fish, true, false},
      {"cap-jar", cap, jar, true, false},       {"cap-table", cap, table, true, false},
      {"cap-cap", cap, cap, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(collide(c.a, c.b), c.collides) << c.pair;
    EXPECT_EQ(contactEvent(c.a, c.b), c.raisesContact) << c.pair;
  }
}

}  // namespace
