/*
 * Records each requested URL in order and returns a preset answer.
 */
#include "engine/url_opener.h"

namespace engine {

bool RecordingUrlOpener::openUrl(const std::string& url) {
  urls_.push_back(url);
  return answer_;
}

}  // namespace engine
