// The web build's compact property lists: node compact_plist.js <plist.xml> <out>
// Reads an XML property list and writes its compact form (engine/plist/compact_plist.h), which
// the page's engine reads as it reads the XML. Built for node by the web build, so the file it
// writes comes from the very reader that reads it back.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "compact_plist.h"
#include "plist_reader.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: compact_plist <plist.xml> <out>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string xml{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const engine::Result<engine::PlistValue> plist = engine::readPlist(xml);
  if (!in || !plist) {
    std::fprintf(stderr, "compact_plist: %s: %s\n", argv[1],
                 in ? plist.error().c_str() : "cannot be read");
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << engine::writeCompactPlist(*plist);
  if (!out.flush()) {
    std::fprintf(stderr, "compact_plist: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
