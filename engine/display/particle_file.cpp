/*
 * Turns a property list into a ParticleDefinition. The path version loads the bytes and hands them
 * to the text version, which parses them, insists on a dictionary at the top and lets fromDict
 * copy the values over the defaults. DictReader does not stop at a bad value: it remembers the
 * first error, and fromDict checks for it once, after the last key, so a half-read definition is
 * not returned.
 */
#include "particle_file.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string_view>
#include <vector>

#include "plist_reader.h"

namespace engine {

namespace {

// Past this a file is far more likely damaged than meant: each particle costs memory up front.
constexpr int kMostParticles = 100000;

// The values of one <dict>, by key, with the first error met while reading them.
class DictReader {
 public:
  // Only a reference is kept, so the dictionary must outlive the reader.
  explicit DictReader(const PlistValue& dict) : dict_(dict) {}

  // A missing key is no error and leaves out at its default; a refused value leaves it untouched
  // too.
  void number(const char* key, float& out) {
    const PlistValue* value = dict_.find(key);
    if (!value) return;
    std::optional<double> parsed;
    if (value->kind == Kind::kReal || value->kind == Kind::kInteger) {
      parsed = plistNumber(value->text);
    }
    // parsed is empty for a value of the wrong kind as well as for text that is no number, so one
    // check covers both. The range is tested before the cast because a double beyond a float's
    // range has no defined result there.
    if (!parsed || std::abs(*parsed) > std::numeric_limits<float>::max()) {
      return fail(key, "a number (<real> or <integer>) within a float's range");
    }
    out = static_cast<float>(*parsed);
  }

  // Seconds that must be above zero.
  void duration(const char* key, float& out) {
    number(key, out);
    // The final value is checked, so a default of 0 or less would be refused even when the key is
    // missing.
    if (out <= 0.0f) fail(key, "a number of seconds above 0");
  }

  void count(const char* key, int& out) {
    float value = static_cast<float>(out);
    number(key, value);
    // Checked before the cast to int, so -0.5 is refused rather than cut to 0, while 12.7 passes
    // and becomes 12. Whole counts up to the limit are exact in a float.
    if (value < 0.0f || value > static_cast<float>(kMostParticles)) {
      return fail(key, "a count from 0 to 100000");
    }
    out = static_cast<int>(value);
  }

  void flag(const char* key, bool& out) {
    const PlistValue* value = dict_.find(key);
    if (!value) return;
    if (value->kind == Kind::kBool) {
      out = value->boolean;
      return;
    }
    // Some editors write flags as numbers; 0 is false, anything else true.
    float number = 0;
    // The local variable hides the method of the same name, hence this->. A value that is no
    // number records an error and sets the flag to false.
    this->number(key, number);
    out = number != 0.0f;
  }

  void text(const char* key, std::string& out) {
    const PlistValue* value = dict_.find(key);
    if (!value) return;
    if (value->kind != Kind::kString) return fail(key, "a <string>");
    out = value->text;
  }

  // "{r,g,b,a}" with channels 0..1; alpha may be left out (opaque).
  void color(const char* key, Color4F& out) {
    std::string raw;
    text(key, raw);
    // A missing key or a value that is not a string ends here, and the colour keeps its default.
    if (raw.empty()) return;
    std::string_view rest(raw);
    if (rest.front() != '{' || rest.back() != '}') return fail(key, "a colour \"{r,g,b,a}\"");
    rest = rest.substr(1, rest.size() - 2);
    std::vector<std::string_view> parts;
    // Splitting stops at five parts, which is enough to know that there are too many. "{1,0.5,0}"
    // gives three, so the alpha preset below stays 1.
    for (std::size_t comma = rest.find(','); parts.size() < 5; comma = rest.find(',')) {
      parts.push_back(rest.substr(0, comma));
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    if (parts.size() < 3 || parts.size() > 4) return fail(key, "a colour \"{r,g,b,a}\"");
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const auto parsed = plistNumber(parts[i]);
      if (!parsed) return fail(key, "a colour \"{r,g,b,a}\"");
      channels[i] = static_cast<float>(*parsed);
    }
    // Written in one go after each part has parsed, so a bad channel never leaves a half-changed
    // colour.
    out = {channels[0], channels[1], channels[2], channels[3]};
  }

  const std::string& error() const { return error_; }

 private:
  using Kind = PlistValue::Kind;

  // Later errors are dropped, so the message names the first bad key in the order fromDict reads
  // them, not in the order of the file.
  void fail(const char* key, const char* expected) {
    if (error_.empty()) error_ = std::string("key ") + key + " should hold " + expected;
  }

  const PlistValue& dict_;
  std::string error_;
};

Result<ParticleDefinition> fromDict(const PlistValue& dict) {
  DictReader read(dict);
  ParticleDefinition d;
  read.text("texture", d.texture);
  read.count("maxParticles", d.maxParticles);
  read.number("duration", d.duration);
  read.number("emissionRate", d.emissionRate);
  read.duration("lifespan", d.lifespan);  // a particle that never lives is never born
  read.number("lifespanVariance", d.lifespanVariance);
  read.number("angle", d.angle);
  read.number("angleVariance", d.angleVariance);
  read.number("speed", d.speed);
  read.number("speedVariance", d.speedVariance);
  read.number("gravityX", d.gravity.x);
  read.number("gravityY", d.gravity.y);
  read.number("positionVarianceX", d.positionVariance.x);
  read.number("positionVarianceY", d.positionVariance.y);
  read.number("startSize", d.startSize);
  read.number("startSizeVariance", d.startSizeVariance);
  read.number("endSize", d.endSize);
  read.number("endSizeVariance", d.endSizeVariance);
  read.number("startSpin", d.startSpin);
  read.number("startSpinVariance", d.startSpinVariance);
  read.number("endSpin", d.endSpin);
  read.number("endSpinVariance", d.endSpinVariance);
  read.color("startColor", d.startColor);
  read.color("startColorVariance", d.startColorVariance);
  read.color("endColor", d.endColor);
  read.color("endColorVariance", d.endColorVariance);
  read.flag("additiveBlending", d.additiveBlending);
  if (!read.error().empty()) return fail(read.error());
  return d;
}

}  // namespace

Result<ParticleDefinition> readParticleFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("no such file");
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return fail("cannot be read");
  return readParticleText(bytes);
}

Result<ParticleDefinition> readParticleText(std::string_view text) {
  const Result<PlistValue> plist = readPlist(text);
  if (!plist) return fail(plist.error());
  if (plist->kind != PlistValue::Kind::kDict) return fail("not a property list holding a <dict>");
  return fromDict(*plist);
}

}  // namespace engine
