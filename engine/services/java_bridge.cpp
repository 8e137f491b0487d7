/*
 * Keeps a table of callable static methods, keyed by class path, name and signature together, and
 * a record of the calls made through it. A caller registers a method, looks up its info and passes
 * that info to the call, which searches the table again. One mutex guards both the table and the
 * record.
 */
#include "engine/java_bridge.h"

namespace engine {

// Callers hold mutex_ and use the result only while they do, since a later registration or clear()
// can invalidate the pointer.
const JavaBridge::Entry* JavaBridge::find(std::string_view classPath, std::string_view name,
                                          std::string_view signature) const {
  for (const Entry& entry : methods_) {
    if (entry.info.classPath == classPath && entry.info.name == name &&
        entry.info.signature == signature) {
      return &entry;
    }
  }
  return nullptr;
}

void JavaBridge::registerStaticMethod(std::string classPath, std::string name,
                                      std::string signature, StaticMethod method) {
  std::lock_guard lock(mutex_);
  for (Entry& entry : methods_) {
    if (entry.info.classPath == classPath && entry.info.name == name &&
        entry.info.signature == signature) {
      // Registering the same three-part key again replaces the method, so the table never holds
      // duplicates.
      entry.method = std::move(method);
      return;
    }
  }
  methods_.push_back(
      {{std::move(classPath), std::move(name), std::move(signature)}, std::move(method)});
}

std::optional<JavaMethodInfo> JavaBridge::getStaticMethodInfo(std::string_view classPath,
                                                              std::string_view name,
                                                              std::string_view signature) const {
  std::lock_guard lock(mutex_);
  const Entry* entry = find(classPath, name, signature);
  if (entry == nullptr) return std::nullopt;
  return entry->info;
}

JavaValue JavaBridge::callStaticMethod(const JavaMethodInfo& method,
                                       std::span<const JavaValue> args) {
  // Copied out so that the method runs without the lock and may itself use the bridge.
  StaticMethod target;
  {
    std::lock_guard lock(mutex_);
    if (const Entry* entry = find(method.classPath, method.name, method.signature)) {
      target = entry->method;
    }
  }
  // An unregistered method yields a default JavaValue, and the call is recorded all the same.
  // Recording comes after the call, so a nested call appears before its outer one.
  JavaValue result = target ? target(args) : JavaValue{};
  std::lock_guard lock(mutex_);
  calls_.push_back({method, std::vector<JavaValue>(args.begin(), args.end()), result});
  return result;
}

std::vector<JavaCallRecord> JavaBridge::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

void JavaBridge::clear() {
  std::lock_guard lock(mutex_);
  methods_.clear();
  calls_.clear();
}

}  // namespace engine
