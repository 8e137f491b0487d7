#pragma once
// Runs pieces of work side by side in child processes: the director is one per process, so a
// run of the game that is to go beside others needs a process of its own.

#include <functional>
#include <string>
#include <vector>

namespace autoplay {

/// Runs `work(i)` for i in 0..count-1 in at most `jobs` child processes at once (0: one per
/// processor); each child hands back the text `work` returns. `done(i, text)` is called in the
/// parent as each one ends. An item whose child failed reads as an empty text.
std::vector<std::string> runForked(int count, int jobs, const std::function<std::string(int)>& work,
                                   const std::function<void(int, const std::string&)>& done = {});

}  // namespace autoplay
