// The settings file, version 1. Text, one record per line, every line ending in '\n':
//
//   quillmoor-settings 1
//   <type> <key> <value>          one line per entry, keys in ascending byte order
//   end <count> <checksum>
//
// <type> is b (bool, value 0 or 1), i (int, decimal), f (float, shortest decimal form that reads
// back to the same bits, or inf/-inf/nan) or s (string). Keys and string values are escaped:
// every byte outside '!'..'~', and the backslash itself, is written as \xHH (two lowercase hex
// digits), so fields never hold a space or a newline and any bytes round-trip; an empty field is
// simply empty. <count> is the number of entry lines, <checksum> the FNV-1a 64-bit hash of every
// byte before the end line, as 16 lowercase hex digits.
//
// The end line is written last, so a file cut short anywhere lacks it or fails its checksum; a
// flipped byte fails the checksum. The reader accepts nothing else: no blank lines, no comments,
// no bytes after the end line, no key out of order or twice. Numbers may be spelled in any way
// from_chars reads ("007"), so a file is not always byte-identical to what we would write again.

#include "settings_file_format.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/parse_number.h"

namespace engine::settings_file {
namespace {

constexpr std::string_view kHeader = "quillmoor-settings 1\n";
constexpr std::string_view kHeaderPrefix = "quillmoor-settings ";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr const char* kNoEndLine = "the file does not finish with an end line (cut short?)";

std::uint64_t fnv1a64(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

bool isPlain(unsigned char c) { return c >= '!' && c <= '~' && c != '\\'; }

void appendEscaped(std::string& out, std::string_view raw) {
  for (const char c : raw) {
    const auto byte = static_cast<unsigned char>(c);
    if (isPlain(byte)) {
      out.push_back(c);
    } else {
      out.append("\\x");
      out.push_back(kHexDigits[byte >> 4]);
      out.push_back(kHexDigits[byte & 0xF]);
    }
  }
}

std::optional<unsigned> hexValue(char c) {
  const auto at = kHexDigits.find(c);
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<unsigned>(at);
}

std::optional<std::string> unescape(std::string_view field) {
  std::string raw;
  raw.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    const auto byte = static_cast<unsigned char>(field[i]);
    if (isPlain(byte)) {
      raw.push_back(field[i]);
      continue;
    }
    if (field[i] != '\\' || i + 3 >= field.size()) return std::nullopt;
    if (field[i + 1] != 'x') return std::nullopt;
    const auto high = hexValue(field[i + 2]);
    const auto low = hexValue(field[i + 3]);
    if (!high || !low) return std::nullopt;
    raw.push_back(static_cast<char>(*high << 4 | *low));
    i += 3;
  }
  return raw;
}

std::optional<std::uint64_t> parseHex64(std::string_view field) {
  if (field.size() != 16) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : field) {
    const auto digit = hexValue(c);
    if (!digit) return std::nullopt;
    value = value << 4 | *digit;
  }
  return value;
}

template <typename Number>
void appendNumber(std::string& out, Number value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

std::string hex64(std::uint64_t value) {
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4)
    out[static_cast<std::size_t>(i)] = kHexDigits[value & 0xF];
  return out;
}

std::optional<SettingsStore::Value> parseValue(char type, std::string_view field) {
  switch (type) {
    case 'b':
      if (field == "0") return SettingsStore::Value{false};
      if (field == "1") return SettingsStore::Value{true};
      return std::nullopt;
    case 'i':
      if (auto n = parseNumber<int>(field)) return SettingsStore::Value{*n};
      return std::nullopt;
    case 'f':
      if (auto f = parseNumber<float>(field, NonFinite::kAccepted)) return SettingsStore::Value{*f};
      return std::nullopt;
    case 's':
      if (auto s = unescape(field)) return SettingsStore::Value{std::move(*s)};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// Splits on single spaces; a line with the wrong number of fields is simply wrong.
std::vector<std::string_view> splitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const auto space = line.find(' ', start);
    fields.push_back(line.substr(start, space - start));
    if (space == std::string_view::npos) return fields;
    start = space + 1;
  }
}

}  // namespace

std::string encode(const Entries& entries) {
  std::string out(kHeader);
  for (const auto& [key, value] : entries) {
    static constexpr char kTypes[] = {'b', 'i', 'f', 's'};
    out.push_back(kTypes[value.index()]);
    out.push_back(' ');
    appendEscaped(out, key);
    out.push_back(' ');
    if (const bool* b = std::get_if<bool>(&value)) out.push_back(*b ? '1' : '0');
    if (const int* n = std::get_if<int>(&value)) appendNumber(out, *n);
    if (const float* f = std::get_if<float>(&value)) appendNumber(out, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) appendEscaped(out, *s);
    out.push_back('\n');
  }
  return seal(std::move(out), entries.size());
}

std::string seal(std::string body, std::size_t entryCount) {
  const std::uint64_t checksum = fnv1a64(body);
  body.append("end ");
  appendNumber(body, entryCount);
  body.push_back(' ');
  body.append(hex64(checksum));
  body.push_back('\n');
  return body;
}

Result<Entries> decode(std::string_view bytes) {
  Entries entries;
  if (bytes.empty()) return fail("the file is empty");
  if (bytes.back() != '\n') return fail(kNoEndLine);

  const auto lastBreak = bytes.rfind('\n', bytes.size() - 2);
  const std::size_t endLineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
  const std::string_view body = bytes.substr(0, endLineStart);
  const auto endFields = splitFields(bytes.substr(endLineStart, bytes.size() - 1 - endLineStart));
  if (endFields.size() != 3 || endFields[0] != "end") return fail(kNoEndLine);
  // The end line is outside the checksum, so only one spelling of the count is allowed.
  const bool canonicalCount = endFields[1].size() == 1 || !endFields[1].starts_with('0');
  const auto count = canonicalCount ? parseNumber<std::size_t>(endFields[1]) : std::nullopt;
  const auto checksum = parseHex64(endFields[2]);
  if (!count || !checksum) return fail("the end line is damaged");
  if (*checksum != fnv1a64(body)) return fail("checksum mismatch");

  if (!body.starts_with(kHeaderPrefix)) return fail("not a settings file (bad first line)");
  if (!body.starts_with(kHeader)) return fail("unknown format version");

  std::size_t lineNumber = 1;
  std::size_t entryLines = 0;
  for (std::size_t at = kHeader.size(); at < body.size();) {
    ++lineNumber;
    const auto lineEnd = body.find('\n', at);  // body ends in '\n', so this always finds one
    const std::string_view line = body.substr(at, lineEnd - at);
    at = lineEnd + 1;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";

    const auto fields = splitFields(line);
    if (fields.size() != 3 || fields[0].size() != 1) return fail(where + "not an entry");
    auto key = unescape(fields[1]);
    if (!key) return fail(where + "bad key");
    auto value = parseValue(fields[0][0], fields[2]);
    if (!value) return fail(where + "bad value");
    // Strictly ascending, as written: this also rules out a key given twice.
    if (!entries.empty() && !(entries.rbegin()->first < *key)) {
      return fail(where + "key out of order or repeated");
    }
    entries.emplace_hint(entries.end(), std::move(*key), std::move(*value));
    ++entryLines;
  }
  if (entryLines != *count) return fail("entry count mismatch");
  return entries;
}

}  // namespace engine::settings_file
