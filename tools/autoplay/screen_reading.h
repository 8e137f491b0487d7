#pragma once
// What a player can read on the screen of the running scene: the texts of the labels that are
// shown, and the words painted on the banner pictures. The learner decides from this alone.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}
namespace engine::testing {
class Harness;
}

namespace autoplay {

/// One text on the screen and the node that shows it (to tell one place on the screen from
/// another while it changes).
struct ShownText {
  const engine::Node* where = nullptr;
  std::string text;
};

/// The texts shown now, in drawing order: every label that is visible (it and all its parents
/// visible and not fully transparent), and the words of each banner picture shown.
std::vector<ShownText> readScreen(const engine::testing::Harness& harness);

/// The first whole number in `text` ("48 fish: pour longer" -> 48).
std::optional<int> firstNumber(std::string_view text);
/// Whether `text` is a whole number and nothing else ("57", not "Level : 1").
bool isPlainNumber(std::string_view text);
/// The number N of a "Level : N" text shown now, if one is.
std::optional<int> shownLevel(const std::vector<ShownText>& screen);

/// Which way the words on the screen say the next pour should go.
enum class Hint { kNone, kMore, kLess };
/// The way `text` points: "NOT ENOUGH", "pour longer" ... say more; "OVERFILL", "lift sooner",
/// a spill ... say less.
Hint hintOf(std::string_view text);

}  // namespace autoplay
