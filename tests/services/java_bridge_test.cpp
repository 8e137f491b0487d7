/*
 * Exercises the bridge's table of static methods, which are found by class, name and signature
 * together. A test registers a callable, looks it up to get a JavaMethodInfo, and passes that to
 * callStaticMethod, whose calls the bridge also records. The last test has a callable use the
 * bridge itself while several threads call and register at once.
 */
#include "engine/java_bridge.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr const char* kActivity = "org/quillmoor/app/AppActivity";
constexpr const char* kVersionSignature = "()Ljava/lang/String;";

TEST(JavaBridge, LookupNeedsClassNameAndSignatureToMatchExactly) {
  JavaBridge bridge;
  EXPECT_FALSE(bridge.getStaticMethodInfo(kActivity, "getVersionName", kVersionSignature));

  bridge.registerStaticMethod(kActivity, "getVersionName", kVersionSignature,
                              [](auto) { return JavaValue{JavaBridge::newStringUTF("1.4")}; });
  const auto found = bridge.getStaticMethodInfo(kActivity, "getVersionName", kVersionSignature);
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, (JavaMethodInfo{kActivity, "getVersionName", kVersionSignature}));

  EXPECT_FALSE(
      bridge.getStaticMethodInfo("org/quillmoor/app/Other", "getVersionName", kVersionSignature));
  EXPECT_FALSE(bridge.getStaticMethodInfo(kActivity, "getversionname", kVersionSignature));
  EXPECT_FALSE(bridge.getStaticMethodInfo(kActivity, "getVersionName", "()V"));

  bridge.clear();
  EXPECT_FALSE(bridge.getStaticMethodInfo(kActivity, "getVersionName", kVersionSignature));
}

TEST(JavaBridge, CallsPassArgumentsAndAreRecordedWithTheirResult) {
  JavaBridge bridge;
  std::vector<JavaValue> seen;
  bridge.registerStaticMethod(kActivity, "ShareImageAndroidJNI", "(Ljava/lang/String;)V",
                              [&](std::span<const JavaValue> args) {
                                // The span only views the caller's arguments, so they are copied
                                // for the comparison after the call.
                                seen.assign(args.begin(), args.end());
                                return JavaValue{};
                              });
  const auto share =
      bridge.getStaticMethodInfo(kActivity, "ShareImageAndroidJNI", "(Ljava/lang/String;)V");
  ASSERT_TRUE(share);
  const JavaValue args[] = {JavaBridge::newStringUTF("ScreenShot.png")};
  EXPECT_EQ(bridge.callStaticMethod(*share, args), JavaValue{});
  EXPECT_EQ(seen, std::vector<JavaValue>(std::begin(args), std::end(args)));

  // Re-registering replaces the code behind the same method.
  bridge.registerStaticMethod(kActivity, "ShareImageAndroidJNI", "(Ljava/lang/String;)V",
                              [](auto) { return JavaValue{true}; });
  // `share` was looked up before the second registration, yet the call must run the new code: the
  // info names the method and does not pin the callable that was behind it.
  EXPECT_EQ(bridge.callStaticMethod(*share, {}), JavaValue{true});

  const auto calls = bridge.calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].method, *share);
  EXPECT_EQ(calls[0].args, seen);
  EXPECT_EQ(calls[0].result, JavaValue{});
  EXPECT_EQ(calls[1].result, JavaValue{true});
}

TEST(JavaBridge, AMethodGoneSinceTheLookupReturnsVoid) {
  JavaBridge bridge;
  // Returning 1 makes the check meaningful: a void result cannot have come from the old callable.
  bridge.registerStaticMethod(kActivity, "exitpopup", "()V", [](auto) { return JavaValue{1}; });
  const auto exit = bridge.getStaticMethodInfo(kActivity, "exitpopup", "()V");
  ASSERT_TRUE(exit);
  bridge.clear();
  EXPECT_EQ(bridge.callStaticMethod(*exit, {}), JavaValue{});
}

TEST(JavaBridge, AMethodMayCallTheBridgeAndManyThreadsMayCallAtOnce) {
  JavaBridge bridge;
  bridge.registerStaticMethod(kActivity, "inner", "()I", [](auto) { return JavaValue{2}; });
  const auto inner = *bridge.getStaticMethodInfo(kActivity, "inner", "()I");
  // An ad plug-in's callback may land in Java code that calls back into the game's bridge.
  bridge.registerStaticMethod(kActivity, "outer", "()I", [&](auto) {
    // This call runs while the call to outer is still in progress, so a plain mutex held by the
    // bridge around a running method would deadlock here. Inner gives 2, so outer gives 3.
    return JavaValue{std::get<int>(bridge.callStaticMethod(inner, {})) + 1};
  });
  const auto outer = *bridge.getStaticMethodInfo(kActivity, "outer", "()I");
  EXPECT_EQ(bridge.callStaticMethod(outer, {}), JavaValue{3});

  constexpr int kThreads = 4;
  constexpr int kCallsEach = 500;
  // The workers only count mismatches, and the main thread checks the total once they are joined.
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kCallsEach; ++i) {
        // Each thread registers at i = 0, 50 and so on up to 450, ten times under its own name, so
        // the table gains an entry and then has it replaced while other threads look methods up.
        if (i % 50 == 0) {
          bridge.registerStaticMethod(kActivity, "late" + std::to_string(t), "()V",
                                      [](auto) { return JavaValue{}; });
        }
        if (bridge.callStaticMethod(outer, {}) != JavaValue{3}) ++wrong;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
  // A call to outer leaves two records, its own and inner's. The single call before the threads
  // gives 2, and the threads give 2 * 4 * 500 = 4000, so 4002 are expected; a lost record would
  // show here.
  EXPECT_EQ(bridge.calls().size(), 2u + 2u * kThreads * kCallsEach);
}

}  // namespace
}  // namespace engine
