// Mutated shape files, thousands of them, in both forms: the parser answers every one, and whatever
// it accepts builds bodies that Chipmunk steps without tripping over. (The libFuzzer target in
// fuzz/ goes further when the compiler is clang.)

#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "body_builder.h"
#include "compact_plist.h"
#include "physics_test_scene.h"
#include "plist_reader.h"
#include "shape_file.h"

namespace engine {
namespace {

using testing::PhysicsTestScene;

// Byte-level damage of the kinds that break files: flips, cuts, repeats, foreign characters and
// the plist words that change a value's meaning.
std::string mutate(std::string s, std::mt19937& rng) {
  static const char* const kWords[] = {"<array>",
                                       "</array>",
                                       "<dict>",
                                       "</dict>",
                                       "<true/>",
                                       "<key>radius</key>",
                                       "{",
                                       "}",
                                       ",",
                                       "-",
                                       "1e9",
                                       "nan",
                                       "0",
                                       "<string>{0,0}</string>",
                                       "<integer>-1</integer>"};
  const int edits = 1 + static_cast<int>(rng() % 4);
  for (int e = 0; e < edits && !s.empty(); ++e) {
    const std::size_t at = rng() % s.size();
    switch (rng() % 5) {
      case 0:
        s[at] = static_cast<char>(rng() & 0xFF);
        break;
      case 1:
        s.erase(at, 1 + rng() % 16);
        break;
      case 2:
        s.insert(at, s.substr(rng() % s.size(), 1 + rng() % 64));
        break;
      case 3:
        s.insert(at, kWords[rng() % std::size(kWords)]);
        break;
      default:
        s.resize(at);
        break;
    }
  }
  return s;
}

std::string readFixture(const char* name) {
  std::ifstream in(std::string(QUILL_PHYSICS_FIXTURES) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Parses 3000 mutations of `seed` made by `damage` and steps the bodies of each one accepted;
// returns how many were.
template <class Damage>
int stepEveryAcceptedMutation(const std::string& seed, Damage damage, std::uint32_t rngSeed) {
  PhysicsTestScene t;
  std::mt19937 rng(rngSeed);
  int accepted = 0;
  for (int i = 0; i < 3000; ++i) {
    const auto r = parseShapeFile(damage(seed, rng));
    if (!r) continue;
    ++accepted;
    for (const BodyDefinition& def : *r) t.add(buildBody(def), {0.0f, 0.0f});
    t.frames(1);
    t.layer->removeAllChildren();
  }
  return accepted;
}

TEST(ShapeFileFuzz, MutatedFilesNeverCrashTheParserOrTheWorld) {
  const std::string seed = readFixture("small_shapes.plist");
  ASSERT_FALSE(seed.empty());
  const int accepted = stepEveryAcceptedMutation(seed, mutate, 20240601u);
  // Some mutations keep the file valid (a changed digit), so both paths were taken.
  EXPECT_GT(accepted, 10);
  EXPECT_LT(accepted, 3000);
}

// The compact form (engine/plist/compact_plist.h) past its first bytes: flipped and cut.
std::string damageCompact(std::string s, std::mt19937& rng) {
  constexpr std::size_t kMagic = 8;
  for (int e = 1 + static_cast<int>(rng() % 3); e > 0 && s.size() > kMagic; --e) {
    const std::size_t at = kMagic + rng() % (s.size() - kMagic);
    if (rng() % 4 == 0)
      s.resize(at);
    else
      s[at] = static_cast<char>(rng() & 0xff);
  }
  return s;
}

TEST(ShapeFileFuzz, MutatedCompactFilesNeverCrashTheParserOrTheWorld) {
  const Result<PlistValue> plist = readPlist(readFixture("small_shapes.plist"));
  ASSERT_TRUE(plist) << plist.error();
  const int accepted =
      stepEveryAcceptedMutation(writeCompactPlist(*plist), damageCompact, 20261225u);
  EXPECT_GT(accepted, 10);
  EXPECT_LT(accepted, 3000);
}

}  // namespace
}  // namespace engine
