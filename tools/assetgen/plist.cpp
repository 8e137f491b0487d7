/*
 * Builds an XML property list as one growing string, appending a line per call, so output order is
 * exactly call order. Containers only move the shared indent depth; the caller must balance begin
 * and end calls and put a key before each dict value.
 */
#include "plist.h"

#include <cmath>
#include <cstdio>

namespace assetgen {

std::string formatReal(double value) {
  // Anything that would round to zero becomes plain 0; otherwise -4e-10 would come out as "-0".
  if (std::abs(value) < 5e-10) value = 0;
  char text[64];
  std::snprintf(text, sizeof text, "%.9f", value);
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // 10 prints as "10.000000000", is trimmed to "10." and ends as "10"; the point shields the
  // integer's own zeros.
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string pointString(double x, double y) {
  return "{" + formatReal(x) + "," + formatReal(y) + "}";
}

std::string xmlEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

PlistWriter::PlistWriter() {
  text_ =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n";
}

void PlistWriter::line(const std::string& text) {
  text_ += std::string(static_cast<std::size_t>(depth_) * 2, ' ') + text + "\n";
}

// The text goes in unescaped, so it must not contain "--", which XML forbids inside comments.
void PlistWriter::comment(const std::string& text) { line("<!-- " + text + " -->"); }
void PlistWriter::beginDict() {
  line("<dict>");
  ++depth_;
}
void PlistWriter::endDict() {
  // Step out first, so the closing tag lines up with its opening one.
  --depth_;
  line("</dict>");
}
void PlistWriter::beginArray() {
  line("<array>");
  ++depth_;
}
void PlistWriter::endArray() {
  --depth_;
  line("</array>");
}
void PlistWriter::key(const std::string& name) { line("<key>" + xmlEscape(name) + "</key>"); }
void PlistWriter::string(const std::string& value) {
  line("<string>" + xmlEscape(value) + "</string>");
}
void PlistWriter::integer(long long value) {
  line("<integer>" + std::to_string(value) + "</integer>");
}
void PlistWriter::real(double value) { line("<real>" + formatReal(value) + "</real>"); }
void PlistWriter::boolean(bool value) { line(value ? "<true/>" : "<false/>"); }

// Call once, last: each call appends another closing tag.
std::string PlistWriter::finish() {
  text_ += "</plist>\n";
  return text_;
}

}  // namespace assetgen
