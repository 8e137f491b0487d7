#pragma once
// A compact binary form of a property list, for the web page, where the shape file's XML would
// be 1.16 MB: every text once in a table, then the value tree pointing into it. readPlist
// reads either form into the same tree, under the same rules (a key given twice and nesting
// past 32 levels are faults), so a file says the same in both.
//
//   "QPLIST1\n"
//   count, then each text: its length and its bytes
//   the top value: a kind byte (0 string, 1 integer, 2 real: then the text's number; 3 false,
//   4 true; 5 array: the count, then the items; 6 dict: the count, then each key's text number
//   and its value)
//
// Counts, lengths and numbers are unsigned LEB128 (7 bits a byte, low first), 32 bits at most.

#include <string>
#include <string_view>

#include "engine/result.h"
#include "plist_reader.h"

namespace engine {

/// The compact form of `root`.
std::string writeCompactPlist(const PlistValue& root);
/// True when `bytes` start as a compact property list does.
bool isCompactPlist(std::string_view bytes);
/// Reads a compact property list; a fault names the byte where it went wrong.
Result<PlistValue> readCompactPlist(std::string_view bytes);

}  // namespace engine
