#pragma once
// The game's door to static methods of the Android activity, found by class path, name and JNI
// signature. Off Android nothing is registered, so lookups fail and callers do nothing.

#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/java_value.h"

namespace engine {

/// A static method found by JavaBridge::getStaticMethodInfo(); pass it to callStaticMethod().
struct JavaMethodInfo {
  std::string classPath;  ///< slash-separated, e.g. "org/quillmoor/AppActivity"
  std::string name;       ///< method name
  std::string signature;  ///< JNI signature, e.g. "(Ljava/lang/String;)V"
  bool operator==(const JavaMethodInfo&) const = default;
};

/// One call made through the bridge, kept for tests.
struct JavaCallRecord {
  JavaMethodInfo method;        ///< which method
  std::vector<JavaValue> args;  ///< the arguments passed
  JavaValue result;             ///< what the method returned (void when it was not registered)
};

/// Registry of static methods; every member may be called from any thread.
class JavaBridge {
 public:
  /// The code standing in for one static Java method.
  using StaticMethod = std::function<JavaValue(std::span<const JavaValue> args)>;

  /// Makes a method findable, replacing one registered under the same three strings.
  void registerStaticMethod(std::string classPath, std::string name, std::string signature,
                            StaticMethod method);
  /// The method registered under exactly these strings, or nullopt (the caller then does nothing).
  std::optional<JavaMethodInfo> getStaticMethodInfo(std::string_view classPath,
                                                    std::string_view name,
                                                    std::string_view signature) const;
  /// Calls the method and records the call; a method gone since the lookup returns void.
  /// The method runs outside the bridge's lock, so it may call the bridge itself.
  JavaValue callStaticMethod(const JavaMethodInfo& method, std::span<const JavaValue> args);

  /// UTF-8 to a Java string; each invalid UTF-8 sequence becomes one U+FFFD.
  static JavaString newStringUTF(std::string_view utf8);
  /// A Java string to UTF-8; an unpaired surrogate becomes U+FFFD.
  static std::string toStdString(const JavaString& text);

  /// Every call so far, oldest first.
  std::vector<JavaCallRecord> calls() const;
  /// Forgets every registered method and every recorded call.
  void clear();

 private:
  struct Entry {
    JavaMethodInfo info;
    StaticMethod method;
  };
  const Entry* find(std::string_view classPath, std::string_view name,
                    std::string_view signature) const;

  mutable std::mutex mutex_;
  std::vector<Entry> methods_;  // a handful at most: a linear search is the clearest
  std::vector<JavaCallRecord> calls_;
};

}  // namespace engine
