/*
 * Hands out picture ids counting up from 1, distinct even across threads because the counter is
 * atomic.
 */
#include "engine/picture.h"

#include <atomic>

namespace engine {

std::uint64_t Picture::nextId() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

}  // namespace engine
