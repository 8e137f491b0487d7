/*
 * Converts a property list tree to and from the compact binary form. Writing takes two passes over
 * the same tree: the first numbers each distinct text, the second emits the values using those
 * numbers, with the text table put out in between. Reading goes once from front to back, loading
 * the table and then building the tree recursively. The reader keeps one position and one error;
 * after a fault its loops stop, and the partly built tree is dropped in favour of the error.
 */
#include "compact_plist.h"

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_set>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view kMagic = "QPLIST1\n";
constexpr int kMaxDepth = 32;  // as the XML reader
// The values are the kind bytes stored in the file, so the order must not change and a new kind
// belongs at the end.
enum Tag : std::uint8_t { kString, kInteger, kReal, kFalse, kTrue, kArray, kDict };

// The high bit says that another byte follows. 300 is written as 0xAC (its low 7 bits, 44, plus
// 0x80) and then 0x02. The loop tests at the end so that 0 still gives one byte.
void putNumber(std::string& out, std::uint32_t n) {
  do {
    const auto low = static_cast<std::uint8_t>(n & 0x7f);
    n >>= 7;
    out.push_back(static_cast<char>(n != 0 ? low | 0x80 : low));
  } while (n != 0);
}

struct Writer {
  // A std::map keeps its keys in place as it grows, so the pointers in `texts` stay valid; a
  // container that moves its elements would break them.
  std::map<std::string, std::uint32_t, std::less<>> index;
  std::vector<const std::string*> texts;

  void collect(const PlistValue& v) {
    auto add = [this](const std::string& s) {
      // The number is the text's coming position in `texts`, and a repeat keeps its first one:
      // "a", "b", "a" gives a = 0, b = 1.
      if (index.emplace(s, static_cast<std::uint32_t>(texts.size())).second)
        texts.push_back(&index.find(s)->first);
    };
    switch (v.kind) {
      case PlistValue::Kind::kString:
      case PlistValue::Kind::kInteger:
      case PlistValue::Kind::kReal:
        add(v.text);
        break;
      case PlistValue::Kind::kBool:
        break;
      case PlistValue::Kind::kArray:
        for (const PlistValue& item : v.items) collect(item);
        break;
      case PlistValue::Kind::kDict:
        for (std::size_t i = 0; i < v.keys.size(); ++i) {
          add(v.keys[i]);
          collect(v.values[i]);
        }
        break;
    }
  }

  // The lookups are not checked, so collect must have seen this same tree, unchanged, beforehand.
  void value(std::string& out, const PlistValue& v) const {
    switch (v.kind) {
      case PlistValue::Kind::kString:
      case PlistValue::Kind::kInteger:
      case PlistValue::Kind::kReal:
        out.push_back(static_cast<char>(v.kind == PlistValue::Kind::kString    ? kString
                                        : v.kind == PlistValue::Kind::kInteger ? kInteger
                                                                               : kReal));
        putNumber(out, index.find(v.text)->second);
        break;
      case PlistValue::Kind::kBool:
        out.push_back(static_cast<char>(v.boolean ? kTrue : kFalse));
        break;
      case PlistValue::Kind::kArray:
        out.push_back(static_cast<char>(kArray));
        putNumber(out, static_cast<std::uint32_t>(v.items.size()));
        for (const PlistValue& item : v.items) value(out, item);
        break;
      case PlistValue::Kind::kDict:
        out.push_back(static_cast<char>(kDict));
        putNumber(out, static_cast<std::uint32_t>(v.keys.size()));
        for (std::size_t i = 0; i < v.keys.size(); ++i) {
          putNumber(out, index.find(v.keys[i])->second);
          value(out, v.values[i]);
        }
        break;
    }
  }
};

// Table entries are views into the input, which must stay alive while reading; the texts put into
// the tree are copies.
class Reader {
 public:
  // Skips the magic without testing it, so the caller must have checked it.
  explicit Reader(std::string_view bytes) : bytes_(bytes), at_(kMagic.size()) {}

  Result<PlistValue> read() {
    const std::uint32_t count = number();
    for (std::uint32_t i = 0; i < count && error_.empty(); ++i) {
      const std::uint32_t length = number();
      if (!error_.empty()) break;
      // Compares with what is left instead of adding to `at_`, which could overflow with a huge
      // length. `at_` does not pass the end, so the subtraction cannot wrap.
      if (length > bytes_.size() - at_) {
        fail("a text runs past the end");
        break;
      }
      texts_.emplace_back(bytes_.substr(at_, length));
      at_ += length;
    }
    PlistValue root;
    if (error_.empty()) value(root, 1);
    if (error_.empty() && at_ != bytes_.size()) fail("bytes follow the top value");
    if (!error_.empty()) return engine::fail(error_);
    return root;
  }

 private:
  void fail(std::string_view what) {
    // The first fault wins, with the position it was found at; later ones are only consequences.
    if (error_.empty())
      error_ = std::string("compact plist: ")
                   .append(what)
                   .append(" at byte ")
                   .append(std::to_string(at_));
  }

  // Returns 0 on a fault, which is also a valid number, so callers have to look at `error_`.
  std::uint32_t number() {
    std::uint32_t n = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      if (at_ >= bytes_.size()) {
        fail("the file ends inside a number");
        return 0;
      }
      const auto byte = static_cast<std::uint8_t>(bytes_[at_++]);
      // The fifth byte starts at bit 28 and has room for 4 bits. Anything in its upper half, the
      // continuation bit included, would go past 32.
      if (shift == 28 && (byte & 0xf0) != 0) break;
      n |= static_cast<std::uint32_t>(byte & 0x7f) << shift;
      if ((byte & 0x80) == 0) return n;
    }
    fail("a number is longer than 32 bits");
    return 0;
  }

  std::optional<std::string> text() {
    const std::uint32_t i = number();
    if (!error_.empty()) return std::nullopt;
    if (i >= texts_.size()) {
      fail("a text number is past the table");
      return std::nullopt;
    }
    return std::string(texts_[i]);
  }

  // A count of items, each at least one byte: never more than the bytes left.
  std::uint32_t count() {
    const std::uint32_t n = number();
    if (error_.empty() && n > bytes_.size() - at_) fail("a count is larger than the file");
    return error_.empty() ? n : 0;
  }

  void value(PlistValue& out, int depth) {
    if (depth > kMaxDepth) return fail("values nested too deeply");
    if (at_ >= bytes_.size()) return fail("the file ends before a value");
    const auto tag = static_cast<std::uint8_t>(bytes_[at_++]);
    switch (tag) {
      case kString:
      case kInteger:
      case kReal:
        out.kind = tag == kString    ? PlistValue::Kind::kString
                   : tag == kInteger ? PlistValue::Kind::kInteger
                                     : PlistValue::Kind::kReal;
        if (auto t = text()) out.text = std::move(*t);
        return;
      case kFalse:
      case kTrue:
        out.kind = PlistValue::Kind::kBool;
        out.boolean = tag == kTrue;
        return;
      case kArray: {
        out.kind = PlistValue::Kind::kArray;
        const std::uint32_t n = count();
        // Allocates before any item is read; the limit in count() keeps a tiny file from asking
        // for billions of items.
        out.items.resize(n);
        for (std::uint32_t i = 0; i < n && error_.empty(); ++i) value(out.items[i], depth + 1);
        return;
      }
      case kDict: {
        out.kind = PlistValue::Kind::kDict;
        const std::uint32_t n = count();
        std::unordered_set<std::string> seen;
        for (std::uint32_t i = 0; i < n && error_.empty(); ++i) {
          std::optional<std::string> key = text();
          if (!key) return;
          if (!seen.insert(*key).second) return fail("key \"" + *key + "\" given twice");
          out.keys.push_back(std::move(*key));
          // The new slot is filled in place. Nested dicts grow their own lists, so the reference
          // stays valid during the call.
          value(out.values.emplace_back(), depth + 1);
        }
        return;
      }
      default:
        // Steps back so that the message names the kind byte itself, not the one after it.
        --at_;
        return fail("unknown kind " + std::to_string(tag));
    }
  }

  std::string_view bytes_;
  std::size_t at_;
  std::vector<std::string_view> texts_;
  std::string error_;
};

}  // namespace

std::string writeCompactPlist(const PlistValue& root) {
  Writer w;
  // Must come before both the table and the values, which rely on its numbering.
  w.collect(root);
  std::string out(kMagic);
  putNumber(out, static_cast<std::uint32_t>(w.texts.size()));
  for (const std::string* t : w.texts) {
    putNumber(out, static_cast<std::uint32_t>(t->size()));
    out.append(*t);
  }
  w.value(out, root);
  return out;
}

bool isCompactPlist(std::string_view bytes) { return bytes.starts_with(kMagic); }

Result<PlistValue> readCompactPlist(std::string_view bytes) {
  if (!isCompactPlist(bytes)) return fail("not a compact plist");
  return Reader(bytes).read();
}

}  // namespace engine
