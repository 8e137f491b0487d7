/*
 * Turns the node tree into a list of texts, then draws numbers and pour hints out of such texts.
 * readScreen() builds the list and shownLevel() searches it, while the other functions take one
 * string at a time. Nothing is kept between calls, and the node pointers in the list are borrowed
 * from the scene.
 */
#include "screen_reading.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/label.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/testing/harness.h"

namespace autoplay {

namespace {

// The banners whose words are part of their picture, and those words. The learner cannot read
// pixels, so it is told what each banner says, as anyone looking at it would read.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kBannerWords{{
    {"GO_Not_Enough.png", "NOT ENOUGH"},
    {"GO_OverFill.png", "OVERFILL"},
    {"GO_TimeUp.png", "TIME UP"},
}};

// Climbs to the root because a hidden or fully transparent parent hides its children too. Only
// opacity 0 counts as hidden; a node at opacity 1 is still read.
bool shown(const engine::Node* node) {
  for (; node; node = node->getParent()) {
    if (!node->isVisible() || node->getOpacity() == 0) return false;
  }
  return true;
}

std::string lower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool containsAny(const std::string& text, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](std::string_view w) { return text.find(w) != std::string::npos; });
}

}  // namespace

std::vector<ShownText> readScreen(const engine::testing::Harness& harness) {
  std::vector<ShownText> out;
  harness.forEachNode([&out](engine::Node* node) {
    if (!shown(node)) return;
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
      out.push_back({node, label->getString()});
    } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
      for (const auto& [file, words] : kBannerWords) {
        if (sprite->getFileName() == file) out.push_back({node, std::string(words)});
      }
    }
  });
  return out;
}

std::optional<int> firstNumber(std::string_view text) {
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  const auto begin = std::find_if(text.begin(), text.end(), digit);
  if (begin == text.end()) return std::nullopt;
  long value = 0;
  // The bound is tested before each digit, so at most seven significant digits are taken and the
  // int cannot overflow: "12345678" gives 1234567.
  for (auto it = begin; it != text.end() && digit(*it) && value < 1000000; ++it) {
    value = value * 10 + (*it - '0');
  }
  return static_cast<int>(value);
}

bool isPlainNumber(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

std::optional<int> shownLevel(const std::vector<ShownText>& screen) {
  for (const ShownText& s : screen) {
    // The first text starting with "level" decides, even if it holds no number.
    if (lower(s.text).starts_with("level")) return firstNumber(s.text);
  }
  return std::nullopt;
}

Hint hintOf(std::string_view text) {
  const std::string t = lower(text);
  // The words for more are tried first, so a text matching both lists gives kMore.
  if (containsAny(t, {"not enough", "longer", "more fish", "too few"})) return Hint::kMore;
  if (containsAny(t, {"overfill", "sooner", "spill", "too many", "fewer"})) return Hint::kLess;
  return Hint::kNone;
}

}  // namespace autoplay
