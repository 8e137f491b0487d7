// The compact form of a shape file (engine/plist/compact_plist.h), which the web page reads in
// place of the XML: the game's own file says the same bodies in both forms, and a damaged
// compact file is refused with the byte where it went wrong, never read half (the fuzz test
// mutates it by the thousand).

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "compact_plist.h"
#include "plist_reader.h"
#include "shape_file.h"

namespace engine {
namespace {

// Turns a shape file's XML into the compact form, feeds both texts to the same parser and compares
// the resulting bodies field by field. The damage test goes the other way: it builds small compact
// files byte by byte, breaks each in one way and looks for the expected words in the reader's
// error. The parser is not told which form it gets, so it has to tell them apart from the bytes.
std::string readFile(const std::string& path) {
  // Binary mode keeps line ends as stored. A file that cannot be opened gives an empty string and
  // raises no failure here.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string compactOf(const std::string& xml) {
  const Result<PlistValue> plist = readPlist(xml);
  // An EXPECT, since an ASSERT needs a function returning void; the empty string below keeps a
  // failed result from being dereferenced.
  EXPECT_TRUE(plist) << plist.error();
  return plist ? writeCompactPlist(*plist) : std::string();
}

void expectSameBodies(const std::vector<BodyDefinition>& a, const std::vector<BodyDefinition>& b) {
  // The sizes must match before the loop indexes both lists. Numbers are compared without
  // tolerance, so the compact form may not round them.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(a[i].name);
    EXPECT_EQ(a[i].name, b[i].name);
    EXPECT_EQ(a[i].anchorPoint, b[i].anchorPoint);
    EXPECT_EQ(a[i].size.width, b[i].size.width);
    EXPECT_EQ(a[i].size.height, b[i].size.height);
    EXPECT_EQ(a[i].dynamic, b[i].dynamic);
    EXPECT_EQ(a[i].rotationEnabled, b[i].rotationEnabled);
    EXPECT_EQ(a[i].category, b[i].category);
    EXPECT_EQ(a[i].collision, b[i].collision);
    EXPECT_EQ(a[i].contactTest, b[i].contactTest);
    ASSERT_EQ(a[i].fixtures.size(), b[i].fixtures.size());
    for (std::size_t f = 0; f < a[i].fixtures.size(); ++f) {
      const FixtureDefinition& x = a[i].fixtures[f];
      const FixtureDefinition& y = b[i].fixtures[f];
      EXPECT_EQ(x.kind, y.kind);
      EXPECT_EQ(x.material.density, y.material.density);
      EXPECT_EQ(x.material.restitution, y.material.restitution);
      EXPECT_EQ(x.material.friction, y.material.friction);
      EXPECT_EQ(x.points, y.points);
      EXPECT_EQ(x.radius, y.radius);
      EXPECT_EQ(x.closed, y.closed);
    }
  }
}

TEST(CompactShapeFile, TheGamesShapeFileSaysTheSameBodiesInBothForms) {
  for (const std::string& path : {std::string(QUILL_ASSET_DIR) + "/PufferFish.plist",
                                  std::string(QUILL_PHYSICS_FIXTURES) + "/small_shapes.plist"}) {
    SCOPED_TRACE(path);
    const std::string xml = readFile(path);
    const auto fromXml = parseShapeFile(xml);
    const auto fromCompact = parseShapeFile(compactOf(xml));
    ASSERT_TRUE(fromXml) << fromXml.error();
    ASSERT_TRUE(fromCompact) << fromCompact.error();
    expectSameBodies(*fromXml, *fromCompact);
  }
}

// A compact list by hand: the magic, the texts, then the value bytes.
std::string handMade(std::initializer_list<std::string_view> texts, std::string_view value) {
  // Counts and lengths take one byte each, enough for the short tables here. With the one text
  // "format" the value would start at byte 16: 8 of magic, 1 count, 1 length, 6 letters.
  std::string out = "QPLIST1\n";
  out.push_back(static_cast<char>(texts.size()));
  for (std::string_view t : texts) {
    out.push_back(static_cast<char>(t.size()));
    out.append(t);
  }
  return out.append(value);
}

TEST(CompactShapeFile, DamageIsRefusedNamingTheByte) {
  std::string deep;
  for (int i = 0; i < 40; ++i) deep += "\x05\x01";
  // The cut at 12 bytes leaves "fo" of "format". Values holding a zero byte are passed as a
  // std::string with a length, since a plain literal would end at the zero. In the repeated-key
  // case both entries name text 0, "k", as their key.
  const struct {
    const char* what;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"a cut inside the texts", handMade({"format"}, "").substr(0, 12), "past the end"},
      {"no top value", handMade({"format"}, ""), "ends before a value"},
      {"a text past the table", handMade({"a"}, std::string("\x00\x07", 2)), "past the table"},
      {"a key twice", handMade({"k", "1"}, std::string("\x06\x02\x00\x00\x01\x00\x00\x01", 8)),
       "given twice"},
      {"an unknown kind", handMade({}, "\x09"), "unknown kind 9"},
      {"nesting too deep", handMade({}, deep), "nested too deeply"},
      {"a count beyond the file", handMade({}, "\x05\x7f"), "larger than the file"},
      {"a number past 32 bits", handMade({}, "\x05\xff\xff\xff\xff\x7f"), "longer than 32 bits"},
      {"bytes after the value", handMade({}, "\x03\x03"), "follow the top value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto read = readCompactPlist(c.bytes);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find(c.says), std::string::npos) << read.error();
    EXPECT_NE(read.error().find("at byte "), std::string::npos) << read.error();
    EXPECT_FALSE(parseShapeFile(c.bytes));
  }
}

}  // namespace
}  // namespace engine
