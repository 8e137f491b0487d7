#pragma once
// Apple-style XML property lists (and their compact form), read into a small value tree.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/result.h"

namespace engine {

struct PlistValue {
  enum class Kind { kString, kInteger, kReal, kBool, kArray, kDict };

  Kind kind = Kind::kString;
  /// kString: the text; kInteger and kReal: the number as written.
  std::string text;
  bool boolean = false;
  /// kArray: the items in order.
  std::vector<PlistValue> items;
  /// kDict: the keys in file order (unique) and their values, side by side. (A vector of
  /// pairs would need PlistValue complete here.)
  std::vector<std::string> keys;
  std::vector<PlistValue> values;

  /// The dict entry `key`, or nullptr (also for a value that is not a dict).
  const PlistValue* find(std::string_view key) const;
};

/// Reads `bytes` as a property list: <plist> holding one value, or its compact form
/// (compact_plist.h). Nesting deeper than 32 levels, duplicate dict keys and unknown elements
/// are errors.
Result<PlistValue> readPlist(std::string_view bytes);

/// `text` without the white space (spaces, tabs, line ends) around it.
std::string_view trimmed(std::string_view text);
/// A number as property lists are written by hand and by tools: the text of an <integer> or a
/// <real>, or a part of a "{x,y}" string, with white space around it and a leading '+' allowed.
/// Nothing unless it is a finite number.
std::optional<double> plistNumber(std::string_view text);

}  // namespace engine
