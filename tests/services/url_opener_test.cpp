/*
 * Checks that the recording opener, called through the UrlOpener interface, keeps each URL in call
 * order, even an empty one answered with false.
 */
#include "engine/url_opener.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RecordingUrlOpener, KeepsEveryLinkAndGivesTheChosenAnswer) {
  RecordingUrlOpener opener;
  UrlOpener& platform = opener;
  EXPECT_TRUE(platform.openUrl("https://example.org/more-games"));
  opener.setAnswer(false);
  EXPECT_FALSE(platform.openUrl(""));
  EXPECT_EQ(opener.urls(), (std::vector<std::string>{"https://example.org/more-games", ""}));
}

}  // namespace
}  // namespace engine
