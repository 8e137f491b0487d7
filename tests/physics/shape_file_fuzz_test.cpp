// Mutated shape files, thousands of them: the parser answers every one, and whatever it accepts
// builds bodies that Chipmunk steps without tripping over. (The libFuzzer target in fuzz/ goes
// further when the compiler is clang.)

#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "body_builder.h"
#include "physics_test_scene.h"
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

TEST(ShapeFileFuzz, MutatedFilesNeverCrashTheParserOrTheWorld) {
  std::ifstream in(std::string(QUILL_PHYSICS_FIXTURES) + "/small_shapes.plist", std::ios::binary);
  const std::string seed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(seed.empty());
  PhysicsTestScene t;
  std::mt19937 rng(20240601u);
  int accepted = 0;
  for (int i = 0; i < 3000; ++i) {
    const auto r = parseShapeFile(mutate(seed, rng));
    if (!r) continue;
    ++accepted;
    for (const BodyDefinition& def : *r) t.add(buildBody(def), {0.0f, 0.0f});
    t.frames(1);
    t.layer->removeAllChildren();
  }
  // Some mutations keep the file valid (a changed digit), so both paths were taken.
  EXPECT_GT(accepted, 10);
  EXPECT_LT(accepted, 3000);
}

}  // namespace
}  // namespace engine
