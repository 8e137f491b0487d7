#pragma once
// Collects what is written to file descriptor 2 while it lives, so tests can read the store's
// reports without them cluttering the test output.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "temp_folder.h"

namespace engine::testing {

/// Redirects stderr into a file until text() is called or the object dies.
class StderrCapture {
 public:
  StderrCapture() : file_(folder_ / "stderr") {
    std::fflush(stderr);
    saved_ = ::dup(2);
    std::FILE* sink = std::fopen(file_.c_str(), "w");
    ::dup2(::fileno(sink), 2);
    std::fclose(sink);
  }
  ~StderrCapture() { restore(); }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  /// Stops capturing and returns everything written since construction.
  std::string text() {
    restore();
    std::ifstream in(file_);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    saved_ = -1;
  }

  TempFolder folder_;
  std::filesystem::path file_;
  int saved_ = -1;
};

}  // namespace engine::testing
