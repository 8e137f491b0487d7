#pragma once
// SDL unloads the GL driver stack (EGL, the Mesa driver, D-Bus) when its video part shuts down.
// What those libraries keep in their own globals then looks lost to LeakSanitizer, which can no
// longer even name the library that allocated it. Pinned until the process ends, their memory
// stays reachable, and a real leak is still reported, with its names.

#include <dlfcn.h>
#include <fstream>
#include <set>
#include <string>

namespace sdl_test {

/// Marks every shared library loaded now to stay loaded until the process ends.
inline void pinLoadedLibraries() {
  std::ifstream maps("/proc/self/maps");
  std::set<std::string> pinned;
  for (std::string line; std::getline(maps, line);) {
    const auto slash = line.find('/');
    if (slash == std::string::npos || line.find(".so", slash) == std::string::npos) continue;
    const std::string path = line.substr(slash);
    // A handle that is never closed: the library is not unloaded before exit.
    if (pinned.insert(path).second) ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

}  // namespace sdl_test
