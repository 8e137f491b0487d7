/*
 * Checks that a label measures its text, renders it into a picture and draws that picture as a
 * tinted quad. Text, font, size and boldness decide the picture; colour, opacity and position
 * apply only when drawing, so changing them must not render again. Each test starts with a real
 * font in its temporary asset folder, and the drawing tests read the captured triangles.
 */
#include "engine/label.h"

#include <gtest/gtest.h>

#include "capture_renderer.h"
#include "display_fixture.h"
#include "engine/debug_log.h"
#include "engine/text_renderer.h"

namespace display_test {
namespace {

using engine::Label;
using engine::TextRenderer;

constexpr const char* kFont = "COUTURE-BLD.ttf";

class LabelTest : public DisplayTest {
 protected:
  void SetUp() override {
    // The base must run first, since it creates the folder the font is copied into.
    DisplayTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(installFont(kFont));
  }
};

TEST_F(LabelTest, ContentSizeComesFromTheFontMetrics) {
  auto title = Label::create("HIGH SCORE", kFont, 25, true);
  const engine::Size size = title->getContentSize();
  // A 25-pixel font: a line a little taller than the em, and ten capitals far wider than tall.
  EXPECT_GE(size.height, 25.0f);
  EXPECT_LE(size.height, 40.0f);
  EXPECT_GT(size.width, 4 * size.height);
  EXPECT_EQ(title->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));

  auto shorter = Label::create("HI", kFont, 25, true);
  EXPECT_LT(shorter->getContentSize().width, size.width / 3);
  // The height belongs to the font and not to the letters, so a shorter text on one line is just
  // as high.
  EXPECT_EQ(shorter->getContentSize().height, size.height);

  auto big = Label::create("HIGH SCORE", kFont, 50, true);
  EXPECT_NEAR(big->getContentSize().height / size.height, 2.0f, 0.15f);

  auto twoLines = Label::create("HIGH\nSCORE", kFont, 25, true);
  EXPECT_NEAR(twoLines->getContentSize().height / size.height, 2.0f, 0.15f);
}

TEST_F(LabelTest, GlyphsAreWhiteCoverageForTheTintToColour) {
  auto label = Label::create("07", kFont, 40, true);
  const engine::Picture& picture = *label->getPicture();
  ASSERT_FALSE(picture.empty());
  int solid = 0, clear = 0;
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
    const std::uint8_t alpha = picture.rgba[i + 3];
    if (alpha == 0) ++clear;
    if (alpha == 255) ++solid;
    // The colour of fully clear pixels is left open; wherever there is coverage it must be pure
    // white, or the tint would come out wrong.
    if (alpha > 0) {
      ASSERT_EQ(picture.rgba[i], 255);
      ASSERT_EQ(picture.rgba[i + 1], 255);
      ASSERT_EQ(picture.rgba[i + 2], 255);
    }
  }
  EXPECT_GT(solid, 0);
  EXPECT_GT(clear, 0);
}

TEST_F(LabelTest, DrawsOneTintedQuadCentredOnItsPosition) {
  auto label = Label::create("Level : 3", kFont, 25, true);
  label->setPosition(384, 1002);
  label->setColor({133, 153, 151});
  // 51 of 255 is 0.2, and the text alpha of 128 is about 0.5. Both multiply into the vertex alpha,
  // while the white text colour leaves the tint's red, green and blue as they are.
  label->setOpacity(51);
  label->setTextColor({255, 255, 255, 128});

  const auto calls = drawn(*label);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].picture, label->getPicture().get());
  const engine::Size size = label->getContentSize();
  // The limits start far outside the design space, so the first vertex replaces them all.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const auto& v : calls[0].vertices) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y);
    maxY = std::max(maxY, v.position.y);
    EXPECT_EQ(v.color, (engine::Color4B{133, 153, 151, 26}));  // 255 * 0.2 * 0.5, rounded
  }
  // The anchor is the middle of the label, so the quad's centre must fall on the position and its
  // sides must equal the content size.
  EXPECT_FLOAT_EQ((minX + maxX) / 2, 384.0f);
  EXPECT_FLOAT_EQ((minY + maxY) / 2, 1002.0f);
  EXPECT_FLOAT_EQ(maxX - minX, size.width);
  EXPECT_FLOAT_EQ(maxY - minY, size.height);
}

TEST_F(LabelTest, RendersOnlyWhenTextFontSizeOrBoldChange) {
  const auto renders = [] { return TextRenderer::shared().renderCount(); };
  // The count belongs to the shared text renderer, so the test compares with a starting value and
  // does not expect absolute numbers.
  const std::uint64_t before = renders();
  auto label = Label::create("10", kFont, 40, true);
  EXPECT_EQ(renders(), before + 1);

  // Setting the text it already has must not render, and neither may the tint, the position or
  // five rounds of drawing.
  label->setString("10");
  label->setColor({69, 84, 142});
  label->setTextColor({1, 2, 3, 4});
  label->setPosition(676, 965);
  for (int frame = 0; frame < 5; ++frame) drawn(*label);
  EXPECT_EQ(renders(), before + 1);

  const engine::Size oldSize = label->getContentSize();
  label->setString("100");
  EXPECT_EQ(renders(), before + 2);
  EXPECT_GT(label->getContentSize().width, oldSize.width);

  label->setFontSize(80);
  label->setFontSize(80);
  // Two calls with the same size add one render: one for creation, one for the new text and one
  // for the size.
  EXPECT_EQ(renders(), before + 3);
  label->setBold(false);
  EXPECT_EQ(renders(), before + 4);
  EXPECT_EQ(label->getString(), "100");
}

TEST_F(LabelTest, BoldThickensARegularFace) {
  std::error_code ec;
  std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             assets() / "regular.ttf", ec);
  // The regular face comes from the system, so a machine without it skips the test instead of
  // failing.
  if (ec) GTEST_SKIP() << "no regular DejaVu face here";
  const float plain = Label::create("HIGH SCORE", "regular.ttf", 25)->getContentSize().width;
  const float bold = Label::create("HIGH SCORE", "regular.ttf", 25, true)->getContentSize().width;
  EXPECT_GT(bold, plain);
}

TEST_F(LabelTest, MissingFontOrEmptyTextShowsNothing) {
  engine::ScopedLogCapture log;
  auto missing = Label::create("HIGH SCORE", "NoSuchFont.ttf", 25);
  missing->setString("still nothing");
  EXPECT_EQ(missing->getContentSize(), engine::Size(0, 0));
  EXPECT_TRUE(drawn(*missing).empty());
  // Two texts were tried with the missing font, but it is reported once.
  EXPECT_EQ(log.errors().size(), 1u);

  writeFile("damaged.ttf", "not a font");
  EXPECT_EQ(Label::create("x", "damaged.ttf", 25)->getContentSize(), engine::Size(0, 0));

  auto empty = Label::create("", kFont, 25);
  EXPECT_EQ(empty->getContentSize(), engine::Size(0, 0));
  EXPECT_TRUE(drawn(*empty).empty());
  // An empty label stays usable: giving it text later renders as usual.
  empty->setString("0");
  EXPECT_GT(empty->getContentSize().width, 0.0f);
}

}  // namespace
}  // namespace display_test
