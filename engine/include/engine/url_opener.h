#pragma once
// Opening a web link in the player's browser.

#include <string>
#include <vector>

namespace engine {

/// Hands a link to the platform's browser.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  /// Opens `url`; true when the platform accepted it.
  virtual bool openUrl(const std::string& url) = 0;

 protected:
  UrlOpener() = default;
  UrlOpener(const UrlOpener&) = default;
  UrlOpener& operator=(const UrlOpener&) = default;
};

/// Opens nothing; keeps every link it was given, for tests and headless runs.
class RecordingUrlOpener final : public UrlOpener {
 public:
  /// Records `url` and returns the answer set by setAnswer() (true until set).
  bool openUrl(const std::string& url) override;
  /// Every link asked for, oldest first.
  const std::vector<std::string>& urls() const { return urls_; }
  /// What openUrl() returns from now on, to play a platform that refuses links.
  void setAnswer(bool accepted) { answer_ = accepted; }

 private:
  std::vector<std::string> urls_;
  bool answer_ = true;
};

}  // namespace engine
