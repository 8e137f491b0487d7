/*
 * Pins down that ok() alone tells success from failure, that a plain value and fail() both convert
 * to a Result, and that a value can be moved out.
 */
#include "engine/result.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

Result<int> half(int n) {
  if (n % 2 != 0) return fail(std::to_string(n) + " is odd");
  return n / 2;
}

TEST(Result, HoldsAValueOrTheReasonThereIsNone) {
  const Result<int> even = half(8);
  ASSERT_TRUE(even.ok());
  EXPECT_EQ(*even, 4);
  EXPECT_EQ(even.error(), "");

  const Result<int> odd = half(7);
  EXPECT_FALSE(odd);
  EXPECT_EQ(odd.error(), "7 is odd");

  // A text value and a reason stay apart; so do "nothing there" and "failed".
  const Result<std::string> text = std::string("why");
  ASSERT_TRUE(text.ok());
  EXPECT_EQ(*text, "why");
  const Result<std::optional<int>> missing = std::optional<int>();
  ASSERT_TRUE(missing.ok());
  EXPECT_FALSE(missing->has_value());

  const Result<> done;
  EXPECT_TRUE(done.ok());
  const Result<> notDone = fail("");
  EXPECT_FALSE(notDone.ok()) << "an empty reason still fails";
}

TEST(Result, MovesItsValueOut) {
  Result<std::unique_ptr<int>> made = std::make_unique<int>(3);
  // A unique_ptr cannot be copied, so this compiles only if value() on an expiring Result hands
  // its value over by move.
  const std::unique_ptr<int> taken = std::move(made).value();
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(*taken, 3);
}

#ifndef NDEBUG
// Built only without NDEBUG, since the check is promised for debug builds. EXPECT_DEATH runs the
// statement in a child process, so the abort does not end the test run.
TEST(ResultDeathTest, TakingTheValueOfAFailedResultStopsADebugBuild) {
  EXPECT_DEATH((void)*half(3),
               "engine precondition broken: the value of a failed result was taken");
}
#endif

}  // namespace
}  // namespace engine
