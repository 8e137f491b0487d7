// The shape-file parser: what a good file gives, and every kind of fault refusing the file.

#include "shape_file.h"

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Hands text to parseShapeFile and checks either the definitions it returns or that it refuses
// with a message. Good input comes mainly from the fixture file, read whole here. Faulty input is
// mostly put together by small builders that nest: polygon and circleWith fill in a fixture,
// withFixture puts it in a body with a valid head, and fileWithBody adds the plist around that, so
// a table row need spell out little more than its fault. No scene or world takes part, since the
// parser turns text into plain data.
std::string fixtureText(const char* name) {
  // A file that cannot be opened reads as an empty string, which the parser refuses, so a wrong
  // fixture path shows up as a failed parse.
  std::ifstream in(std::string(QUILL_PHYSICS_FIXTURES) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ShapeFile, ReadsBodiesWithPointsMovedToTheAnchorPoint) {
  const auto r = parseShapeFile(fixtureText("small_shapes.plist"));
  // An ASSERT, because the lines below dereference the result, which holds no bodies after a
  // failure.
  ASSERT_TRUE(r.ok()) << r.error();
  ASSERT_EQ(r->size(), 2u);

  // Bodies are reached by index, so this also checks that they come out in file order, Jar before
  // Pebble.
  const BodyDefinition& jar = (*r)[0];
  EXPECT_EQ(jar.name, "Jar");
  EXPECT_EQ(jar.anchorPoint, Vec2(0.5f, 0.0f));
  EXPECT_EQ(jar.size, Size(200, 100));
  EXPECT_FALSE(jar.dynamic);
  EXPECT_TRUE(jar.rotationEnabled);
  EXPECT_EQ(jar.category, 4u);
  EXPECT_EQ(jar.collision, 0xFFFFFFFFu);
  EXPECT_EQ(jar.contactTest, 1u);
  ASSERT_EQ(jar.fixtures.size(), 2u);
  const FixtureDefinition& wall = jar.fixtures[0];
  EXPECT_EQ(wall.kind, FixtureDefinition::Kind::kChain);
  // Points are stored relative to the anchor point, which is 0.5 * 200, 0 * 100 = {100,0} here. A
  // wall top at {0,100} in sprite coordinates therefore becomes {-100,100}.
  EXPECT_EQ(wall.points, (std::vector<Vec2>{{-100, 100}, {-100, 0}, {100, 0}, {100, 100}}));
  EXPECT_EQ(wall.radius, 4.0f);
  EXPECT_FALSE(wall.closed);
  EXPECT_FLOAT_EQ(wall.material.friction, 0.8f);
  EXPECT_FLOAT_EQ(wall.material.density, 0.1f);  // defaults
  EXPECT_FLOAT_EQ(wall.material.restitution, 0.5f);
  EXPECT_EQ(jar.fixtures[1].kind, FixtureDefinition::Kind::kPolygon);
  EXPECT_EQ(jar.fixtures[1].points, (std::vector<Vec2>{{-10, 0}, {10, 0}, {10, 20}, {-10, 20}}));

  const BodyDefinition& pebble = (*r)[1];
  EXPECT_EQ(pebble.name, "Pebble");
  EXPECT_TRUE(pebble.dynamic);
  EXPECT_FALSE(pebble.rotationEnabled);
  EXPECT_EQ(pebble.category, 0xFFFFFFFFu);
  // As a 32-bit pattern, -1 has each bit set, which is the same mask as 0xFFFFFFFF.
  EXPECT_EQ(pebble.collision, 0xFFFFFFFFu);  // written as -1
  EXPECT_EQ(pebble.contactTest, 0u);
  ASSERT_EQ(pebble.fixtures.size(), 1u);
  const FixtureDefinition& disc = pebble.fixtures[0];
  EXPECT_EQ(disc.kind, FixtureDefinition::Kind::kCircle);
  EXPECT_EQ(disc.points, std::vector<Vec2>{Vec2(0, 0)});  // {10,30} less 0.25*40, 0.75*40
  EXPECT_EQ(disc.radius, 10.0f);
  EXPECT_FLOAT_EQ(disc.material.density, 2.0f);
  EXPECT_FLOAT_EQ(disc.material.restitution, 0.0f);
}

// One body "B" whose dict holds `body`; the fixtures are given inside `body`.
std::string fileWithBody(const std::string& body) {
  // The body text is pasted in unescaped, so a caller can pass broken structure, such as a value
  // without a key, as easily as valid keys.
  return "<plist version=\"1.0\"><dict><key>format</key><integer>1</integer>"
         "<key>bodies</key><dict><key>B</key><dict>" +
         body + "</dict></dict></dict></plist>";
}

// Kept apart from kHead so that rows testing a bad anchor point can supply their own without
// repeating the key, which would be a different fault. These strings must stay above kMalformed:
// globals in one source file are initialised from top to bottom, and the table is built from them.
const std::string kSizeAndKind = "<key>size</key><string>{10,10}</string><key>dynamic</key><true/>";
const std::string kHead = "<key>anchorpoint</key><string>{0.5,0.5}</string>" + kSizeAndKind;

// Wraps the contents of one fixture dict in a body that is otherwise complete, leaving the fixture
// as the only place for a fault.
std::string withFixture(const std::string& fixture) {
  return fileWithBody(kHead + "<key>fixtures</key><array><dict>" + fixture + "</dict></array>");
}

// Takes whole elements rather than coordinates, so a row can also slip in a vertex of the wrong
// type.
std::string polygon(const std::string& points) {
  return withFixture("<key>type</key><string>polygon</string><key>vertices</key><array>" + points +
                     "</array>");
}

// Sets no radius: the extra text has to bring one, and an empty extra is itself the case of a
// circle without a radius.
std::string circleWith(const std::string& extra) {
  return withFixture(
      "<key>type</key><string>circle</string><key>center</key>"
      "<string>{5,5}</string>" +
      extra);
}

// All the opening tags come first, then all the closing ones, so a depth of 2 gives one empty
// array inside another and the markup stays balanced.
std::string nested(int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += "<array>";
  for (int i = 0; i < depth; ++i) s += "</array>";
  return s;
}

struct Malformed {
  // Becomes the last part of the test's name, so it must be unique in the table and use only
  // letters, digits and underscores.
  const char* what;
  std::string text;
};

// Rows run from the outer text inwards to fixtures, with masks last. The star turns the same way
// at each corner but winds round twice, so checking turn directions alone would accept it; the
// concave polygon turns back at {2,1}. The mask rows sit one step outside the range: 4294967296 is
// one more than 32 unsigned bits hold, and -2147483649 is one less than the lowest signed value.
// The deep nesting hangs under an unknown key, so skipping a key does not exempt its value from
// the depth limit.
const Malformed kMalformed[] = {
    {"empty", ""},
    {"not_xml", "{ \"bodies\": {} }"},
    {"unclosed_tag", "<plist><dict><key>format</key><integer>1</integer>"},
    {"root_not_plist", "<dict><key>format</key><integer>1</integer></dict>"},
    {"plist_empty", "<plist version=\"1.0\"></plist>"},
    {"two_top_values", "<plist><dict/><dict/></plist>"},
    {"top_not_dict", "<plist><array/></plist>"},
    {"no_format", "<plist><dict><key>bodies</key><dict/></dict></plist>"},
    {"format_2",
     "<plist><dict><key>format</key><integer>2</integer><key>bodies</key><dict/>"
     "</dict></plist>"},
    {"bodies_not_dict",
     "<plist><dict><key>format</key><integer>1</integer><key>bodies</key>"
     "<array/></dict></plist>"},
    {"body_not_dict",
     "<plist><dict><key>format</key><integer>1</integer><key>bodies</key><dict>"
     "<key>B</key><string>x</string></dict></dict></plist>"},
    {"unknown_element", fileWithBody(kHead + "<key>fixtures</key><data>AA==</data>")},
    {"value_without_key", fileWithBody("<string>x</string>")},
    {"key_without_value", fileWithBody(kHead + "<key>fixtures</key>")},
    {"duplicate_key", fileWithBody(kHead + "<key>dynamic</key><true/><key>fixtures</key><array/>")},
    {"too_deep", fileWithBody(kHead + "<key>fixtures</key><array/><key>x</key>" + nested(40))},
    {"no_anchor", fileWithBody("<key>size</key><string>{1,1}</string><key>dynamic</key><true/>"
                               "<key>fixtures</key><array/>")},
    {"anchor_one_number", fileWithBody("<key>anchorpoint</key><string>{0.5}</string>" +
                                       kSizeAndKind + "<key>fixtures</key><array/>")},
    {"anchor_words", fileWithBody("<key>anchorpoint</key><string>{a,b}</string>" + kSizeAndKind +
                                  "<key>fixtures</key><array/>")},
    {"negative_size",
     fileWithBody("<key>anchorpoint</key><string>{0,0}</string><key>size</key>"
                  "<string>{-1,5}</string><key>dynamic</key><true/><key>fixtures</key><array/>")},
    {"no_dynamic", fileWithBody("<key>anchorpoint</key><string>{0,0}</string><key>size</key>"
                                "<string>{1,1}</string><key>fixtures</key><array/>")},
    {"dynamic_as_string",
     fileWithBody("<key>anchorpoint</key><string>{0,0}</string><key>size</key><string>{1,1}"
                  "</string><key>dynamic</key><string>yes</string><key>fixtures</key><array/>")},
    {"no_fixtures", fileWithBody(kHead)},
    {"fixture_not_dict", fileWithBody(kHead + "<key>fixtures</key><array><string/></array>")},
    {"unknown_type", withFixture("<key>type</key><string>blob</string>")},
    {"circle_without_radius", circleWith("")},
    {"circle_radius_zero", circleWith("<key>radius</key><real>0</real>")},
    {"circle_radius_nan", circleWith("<key>radius</key><real>nan</real>")},
    {"circle_radius_huge", circleWith("<key>radius</key><real>1e30</real>")},
    {"circle_radius_text", circleWith("<key>radius</key><string>5</string>")},
    {"negative_density", circleWith("<key>radius</key><real>1</real><key>density</key>"
                                    "<real>-0.1</real>")},
    {"density_trailing_junk", circleWith("<key>radius</key><real>1</real><key>density</key>"
                                         "<real>0.1x</real>")},
    {"two_point_polygon", polygon("<string>{0,0}</string><string>{1,0}</string>")},
    {"concave_polygon", polygon("<string>{0,0}</string><string>{4,0}</string><string>{2,1}"
                                "</string><string>{4,4}</string><string>{0,4}</string>")},
    {"bow_tie", polygon("<string>{0,0}</string><string>{4,4}</string><string>{4,0}</string>"
                        "<string>{0,4}</string>")},
    {"star", polygon("<string>{0,10}</string><string>{6,-8}</string><string>{-9,3}</string>"
                     "<string>{9,3}</string><string>{-6,-8}</string>")},
    {"flat_polygon", polygon("<string>{0,0}</string><string>{1,0}</string><string>{2,0}</string>")},
    {"vertex_not_string", polygon("<real>1</real><string>{1,0}</string><string>{1,1}</string>")},
    {"far_vertex", polygon("<string>{0,0}</string><string>{1e7,0}</string><string>{0,1}</string>")},
    {"one_point_chain", withFixture("<key>type</key><string>chain</string><key>vertices</key>"
                                    "<array><string>{0,0}</string></array>")},
    {"closed_two_point_chain",
     withFixture("<key>type</key><string>chain</string><key>closed</key><true/><key>vertices</key>"
                 "<array><string>{0,0}</string><string>{1,0}</string></array>")},
    {"mask_too_big", fileWithBody(kHead + "<key>categoryMask</key><integer>4294967296</integer>"
                                          "<key>fixtures</key><array/>")},
    {"mask_too_small", fileWithBody(kHead + "<key>categoryMask</key><integer>-2147483649"
                                            "</integer><key>fixtures</key><array/>")},
    {"mask_fraction", fileWithBody(kHead + "<key>collisionMask</key><integer>1.5</integer>"
                                           "<key>fixtures</key><array/>")},
    {"mask_as_real", fileWithBody(kHead + "<key>contactTestMask</key><real>1</real>"
                                          "<key>fixtures</key><array/>")},
};

class MalformedShapeFile : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedShapeFile, IsRefusedWhole) {
  // The message is only required to be non-empty, not to name the fault. A new row should
  // therefore be wrong in one place only, or it may pass for another reason.
  const auto r = parseShapeFile(GetParam().text);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error(), "");
}

// Names each case after its row, for example Faults/MalformedShapeFile.IsRefusedWhole/bow_tie, so
// a failure points at the row and not at an index.
INSTANTIATE_TEST_SUITE_P(Faults, MalformedShapeFile, ::testing::ValuesIn(kMalformed),
                         [](const auto& p) { return std::string(p.param.what); });

TEST(ShapeFile, AFaultAnywhereRefusesTheOtherBodiesToo) {
  std::string text = fixtureText("small_shapes.plist");
  // Must match the fixture's text exactly. If it is not found, replace is given npos and throws,
  // so the test fails instead of parsing an unchanged file.
  const std::string good = "<key>radius</key><integer>10</integer>";
  // The edit hits the first match, which is Pebble's disc of radius 10; the chain in Jar has
  // radius 4. Jar stays valid, yet the whole result must be an error.
  text.replace(text.find(good), good.size(), "<key>radius</key><integer>0</integer>");
  const auto r = parseShapeFile(text);
  EXPECT_FALSE(r.ok());
  // Fixtures are counted from 1 in messages, so the disc at index 0 is reported as fixture 1.
  EXPECT_NE(r.error().find("body \"Pebble\", fixture 1"), std::string::npos) << r.error();
}

TEST(ShapeFile, AcceptsWhatEditorsWrite) {
  // Unknown keys are skipped, numbers may be integers, a straight corner is still convex,
  // and masks may be written as signed numbers.
  const std::string text =
      fileWithBody(kHead +
                   "<key>comment</key><string>drawn by hand</string>"
                   "<key>categoryMask</key><integer>-2147483648</integer>"
                   "<key>fixtures</key><array><dict><key>type</key><string>polygon</string>"
                   "<key>density</key><integer>1</integer><key>vertices</key><array>"
                   "<string>{0,0}</string><string>{5,0}</string><string>{10,0}</string>"
                   "<string>{10,10}</string><string>{0,10}</string><string>{0,10}</string></array>"
                   "</dict></array>");
  // The polygon holds two oddities that must not count as faults: {5,0} lies on the straight edge
  // from {0,0} to {10,0}, and the closing vertex {0,10} is written twice.
  const auto r = parseShapeFile(text);
  ASSERT_TRUE(r.ok()) << r.error();
  ASSERT_EQ(r->size(), 1u);
  // -2147483648 is the lowest signed 32-bit value; its bit pattern has only the top bit set, hence
  // 0x80000000.
  EXPECT_EQ((*r)[0].category, 0x80000000u);
  EXPECT_EQ((*r)[0].fixtures[0].material.density, 1.0f);
}

}  // namespace
}  // namespace engine
