/*
 * Reads a property list into a tree of PlistValue, handing compact input to its own reader and
 * parsing the rest as XML with pugixml. The XML side walks the elements recursively; the first
 * fault stores a message and the false result travels straight up, so no partial tree is returned.
 * Numbers stay as text in the tree, and plistNumber converts them when a caller asks.
 */
#include "plist_reader.h"

#include <unordered_set>

#include <pugixml.hpp>

#include "compact_plist.h"
#include "engine/parse_number.h"

namespace engine {

namespace {

// Deep enough for any shape file (which needs 5), shallow enough for the stack.
constexpr int kMaxDepth = 32;

struct Reader {
  std::string error;

  // Returns false so that callers can report and leave in one statement.
  bool fail(std::string message) {
    if (error.empty()) error = std::move(message);
    return false;
  }

  bool read(const pugi::xml_node& node, int depth, PlistValue& out) {
    if (depth > kMaxDepth) return fail("values nested too deeply");
    const std::string_view name = node.name();
    if (name == "string" || name == "integer" || name == "real") {
      out.kind = name == "string"    ? PlistValue::Kind::kString
                 : name == "integer" ? PlistValue::Kind::kInteger
                                     : PlistValue::Kind::kReal;
      // Taken as written, so a malformed number is not noticed here. An element without text gives
      // an empty string.
      out.text = node.child_value();
      return true;
    }
    if (name == "true" || name == "false") {
      out.kind = PlistValue::Kind::kBool;
      out.boolean = name == "true";
      return true;
    }
    if (name == "array") {
      out.kind = PlistValue::Kind::kArray;
      for (const pugi::xml_node& child : node.children()) {
        // Passes over comments and other nodes that are not elements.
        if (child.type() != pugi::node_element) continue;
        PlistValue item;
        if (!read(child, depth + 1, item)) return false;
        out.items.push_back(std::move(item));
      }
      return true;
    }
    if (name == "dict") return readDict(node, depth, out);
    return fail(std::string("unknown element <").append(name).append(">"));
  }

  bool readDict(const pugi::xml_node& node, int depth, PlistValue& out) {
    out.kind = PlistValue::Kind::kDict;
    // Holds a key still waiting for its value; being empty means that a <key> must come next.
    std::optional<std::string> key;
    std::unordered_set<std::string> seen;
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      if (!key) {
        // Two keys in a row fail elsewhere: the second is read as the first one's value and
        // refused as an unknown element.
        if (std::string_view(child.name()) != "key") return fail("dict value without a <key>");
        key = child.child_value();
        if (!seen.insert(*key).second)
          return fail(std::string("key \"").append(*key).append("\" given twice"));
        continue;
      }
      PlistValue value;
      if (!read(child, depth + 1, value)) return false;
      out.keys.push_back(std::move(*key));
      out.values.push_back(std::move(value));
      // A moved-from optional still counts as filled, so without this the next <key> would be
      // taken for a value.
      key.reset();
    }
    if (key) return fail(std::string("key \"").append(*key).append("\" without a value"));
    return true;
  }
};

}  // namespace

// Gives nullptr both for a missing key and for a value that is not a dict. The pointer leads into
// `values` and holds only while that list is unchanged.
const PlistValue* PlistValue::find(std::string_view key) const {
  if (kind != Kind::kDict) return nullptr;
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) return &values[i];
  return nullptr;
}

// The result is a view into the caller's text, not a copy.
std::string_view trimmed(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<double> plistNumber(std::string_view text) {
  text = trimmed(text);
  // Drops one leading plus, so " +12 " reaches the parser as "12".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return parseNumber<double>(text);
}

Result<PlistValue> readPlist(std::string_view bytes) {
  // Tested first, because the binary form would only fail as XML.
  if (isCompactPlist(bytes)) return readCompactPlist(bytes);
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size());
  if (!parsed) {
    return fail(std::string("not XML: ")
                    .append(parsed.description())
                    .append(" at byte ")
                    .append(std::to_string(parsed.offset)));
  }
  const pugi::xml_node plist = doc.document_element();
  if (std::string_view(plist.name()) != "plist") return fail("the root is not <plist>");
  pugi::xml_node only;
  for (const pugi::xml_node& child : plist.children()) {
    if (child.type() != pugi::node_element) continue;
    // `only` is already set when a second element turns up, so extra values are refused, not
    // ignored.
    if (only) return fail("<plist> holds more than one value");
    only = child;
  }
  if (!only) return fail("<plist> is empty");
  Reader reader;
  PlistValue root;
  // The top value counts as level 1, as in the compact reader, so both forms reach the nesting
  // limit at the same depth.
  if (!reader.read(only, 1, root)) return fail(reader.error);
  return root;
}

}  // namespace engine
