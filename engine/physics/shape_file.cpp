/*
 * Parses the bytes of a property list into body definitions and checks the values on the way.
 * readPlist() gives a tree; parseShapeFile() checks the format and walks the bodies, and
 * readBody() reads one body and passes each fixture to readFixture() with the body's origin.
 * Fields pairs one dict with a text saying where it stands, so a fault can name its place. Faults
 * travel as a thrown Failure up to parseShapeFile(), which returns the first one, so a single bad
 * value refuses the whole file.
 */
#include "shape_file.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>

#include "engine/parse_number.h"
#include "plist_reader.h"

namespace engine {

namespace {

// Beyond these a file is not a drawing of a game picture; Chipmunk would still take them but
// lose its precision.
constexpr double kMaxCoordinate = 1e6;
// Material values also pass through parseReal(), which stops at kMaxCoordinate, so raising this
// limit alone has no effect.
constexpr double kMaxMaterial = 1e6;

using Kind = PlistValue::Kind;

// Appends rather than prepends: GCC 12 at -O3 warns falsely about "literal" + std::string.
std::string join(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view part : parts) out += part;
  return out;
}

std::optional<double> parseReal(std::string_view s) {
  const auto value = plistNumber(s);
  // The limit holds for both signs, and a number beyond it looks to the caller just like text that
  // is not a number.
  if (!value || std::abs(*value) > kMaxCoordinate) return std::nullopt;
  return value;
}

// "{x,y}" with optional spaces.
std::optional<Vec2> parsePair(std::string_view s) {
  s = trimmed(s);
  // The size is tested first because front() and back() are undefined on an empty view.
  if (s.size() < 2 || s.front() != '{' || s.back() != '}') return std::nullopt;
  s = s.substr(1, s.size() - 2);
  const std::size_t comma = s.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  // "{3,4}" has become "3,4" by now, which splits into "3" and "4". The split is at the first
  // comma, and the rest goes to y whole.
  const auto x = parseReal(s.substr(0, comma));
  const auto y = parseReal(s.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return Vec2(static_cast<float>(*x), static_cast<float>(*y));
}

// Reads the values of one dict; every fault names where it is.
class Fields {
 public:
  // Only a reference to the dict is kept, so the plist tree must outlive this object.
  Fields(const PlistValue& dict, std::string where) : dict_(dict), where_(std::move(where)) {}

  // Never returns, so the readers below can use a value straight after its check.
  [[noreturn]] void fail(std::string_view what) const { throw Failure{join({where_, ": ", what})}; }
  /// A fault of the value under `key`.
  [[noreturn]] void fail(std::string_view key, std::string_view what) const {
    fail(join({"\"", key, "\" ", what}));
  }

  const PlistValue* optional(std::string_view key) const { return dict_.find(key); }

  const PlistValue& required(std::string_view key) const {
    const PlistValue* v = dict_.find(key);
    if (!v) fail(join({"missing \"", key, "\""}));
    return *v;
  }

  Vec2 pair(const PlistValue& v, std::string_view key) const {
    if (v.kind != Kind::kString) fail(key, "is not a <string>");
    const auto p = parsePair(v.text);
    if (!p) fail(key, join({"is not {x,y}: \"", v.text, "\""}));
    return *p;
  }

  Vec2 pair(std::string_view key) const { return pair(required(key), key); }

  double real(std::string_view key, double fallback, double low, double high) const {
    const PlistValue* v = optional(key);
    // The fallback is returned without a range check. A key that is present but wrong is a fault
    // and does not fall back.
    if (!v) return fallback;
    if (v->kind != Kind::kReal && v->kind != Kind::kInteger) fail(key, "is not a number");
    const auto value = parseReal(v->text);
    if (!value || *value < low || *value > high)
      fail(key, join({"is out of range: \"", v->text, "\""}));
    return *value;
  }

  bool flag(std::string_view key, std::optional<bool> fallback) const {
    // An empty fallback makes the key mandatory: required() throws when it is missing, so the null
    // case below arises only with a fallback to return.
    const PlistValue* v = fallback ? optional(key) : &required(key);
    if (!v) return *fallback;
    if (v->kind != Kind::kBool) fail(key, "is not <true/> or <false/>");
    return v->boolean;
  }

  // 32 bits, written unsigned or as the signed number with the same bits (-1 for all).
  std::uint32_t mask(std::string_view key, std::uint32_t fallback) const {
    const PlistValue* v = optional(key);
    if (!v) return fallback;
    const auto value = parseNumber<long long>(trimmed(v->text));
    if (v->kind != Kind::kInteger || !value || *value < -2147483648LL || *value > 4294967295LL)
      fail(key, "is not a 32-bit <integer>");
    // Conversion to unsigned is modulo 2^32, so -1 becomes 4294967295 and -2147483648 becomes
    // 2147483648, each with the same bits as the signed number.
    return static_cast<std::uint32_t>(*value);
  }

  std::string text(std::string_view key) const {
    const PlistValue& v = required(key);
    if (v.kind != Kind::kString) fail(key, "is not a <string>");
    return std::string(trimmed(v.text));
  }

  std::vector<Vec2> points(std::string_view key, std::size_t least) const {
    const PlistValue& v = required(key);
    if (v.kind != Kind::kArray) fail(key, "is not an <array>");
    std::vector<Vec2> out;
    for (const PlistValue& item : v.items) out.push_back(pair(item, key));
    // Repeated points count here, so a polygon can pass with 3 and still fail in isConvex(), which
    // drops the repeats.
    if (out.size() < least) fail(key, join({"needs at least ", std::to_string(least), " points"}));
    return out;
  }

 private:
  const PlistValue& dict_;
  std::string where_;
};

// Convex and simple: every corner turns the same way and the turns add up to one full turn.
// Repeated points are dropped first; a straight corner is allowed, a U-turn is not.
bool isConvex(const std::vector<Vec2>& p) {
  std::vector<Vec2> q;
  for (Vec2 v : p)
    if (q.empty() || !(q.back() == v)) q.push_back(v);
  while (q.size() > 1 && q.front() == q.back()) q.pop_back();
  if (q.size() < 3) return false;
  const std::size_t n = q.size();
  int sign = 0;
  double total = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 e1 = q[(i + 1) % n] - q[i];
    const Vec2 e2 = q[(i + 2) % n] - q[(i + 1) % n];
    // Worked out in double, because products of large float coordinates would lose the small
    // differences that decide the sign.
    const double cross = double(e1.x) * e2.y - double(e1.y) * e2.x;
    const double dot = double(e1.x) * e2.x + double(e1.y) * e2.y;
    const double scale = double(e1.length()) * e2.length();
    // Cross over scale is the sine of the turn, so the tolerance is the same for small and large
    // drawings. Near zero the edges are parallel, and the dot product tells straight on from
    // turning back.
    if (std::abs(cross) <= 1e-9 * scale) {
      if (dot < 0.0) return false;
      continue;
    }
    const int turn = cross > 0.0 ? 1 : -1;
    if (sign != 0 && turn != sign) return false;
    sign = turn;
    // A square adds four turns of 90 degrees, 360 in all. A five-pointed star drawn in one stroke
    // also turns one way throughout, but five times 144 degrees makes 720, and the final test
    // refuses it.
    total += std::atan2(cross, dot);
  }
  return sign != 0 && std::abs(std::abs(total) - 2.0 * std::numbers::pi) < 1e-3;
}

FixtureDefinition readFixture(const PlistValue& value, const std::string& where, Vec2 origin) {
  if (value.kind != Kind::kDict) throw Failure{join({where, ": not a <dict>"})};
  const Fields f(value, where);
  FixtureDefinition out;
  out.material.density = static_cast<float>(f.real("density", 0.1, 0.0, kMaxMaterial));
  out.material.restitution = static_cast<float>(f.real("restitution", 0.5, 0.0, kMaxMaterial));
  out.material.friction = static_cast<float>(f.real("friction", 0.5, 0.0, kMaxMaterial));
  const std::string type = f.text("type");
  if (type == "circle") {
    out.kind = FixtureDefinition::Kind::kCircle;
    out.points = {f.pair("center")};
    out.radius = static_cast<float>(f.real("radius", 0.0, 0.0, kMaxCoordinate));
    // Catches a missing radius, which reads as 0, and one so small that it became 0 when narrowed
    // to float.
    if (!(out.radius > 0.0f)) f.fail("a circle needs a \"radius\" above 0");
  } else if (type == "polygon") {
    out.kind = FixtureDefinition::Kind::kPolygon;
    out.points = f.points("vertices", 3);
    out.radius = static_cast<float>(f.real("radius", 0.0, 0.0, kMaxCoordinate));
    // The shape maker would quietly take the hull of a concave outline, so the outline is refused
    // here, where the file can still be blamed.
    if (!isConvex(out.points)) f.fail("the polygon is not convex");
  } else if (type == "chain") {
    out.kind = FixtureDefinition::Kind::kChain;
    out.points = f.points("vertices", 2);
    out.radius = static_cast<float>(f.real("radius", 0.0, 0.0, kMaxCoordinate));
    out.closed = f.flag("closed", false);
    if (out.closed && out.points.size() < 3) f.fail("a closed chain needs at least 3 points");
  } else {
    f.fail(join({"unknown type \"", type, "\""}));
  }
  // Picture coordinates become body coordinates: with size 100 by 50 and anchor (0.5,0.5) the
  // origin is (50,25), and a point at (60,25) becomes (10,0). The limit is tested again because
  // the origin is a product of two values and can lie far beyond it.
  for (Vec2& p : out.points) {
    p -= origin;
    if (std::abs(p.x) > kMaxCoordinate || std::abs(p.y) > kMaxCoordinate)
      f.fail("a point lies too far from the anchor point");
  }
  return out;
}

BodyDefinition readBody(const std::string& name, const PlistValue& value) {
  const std::string where = join({"body \"", name, "\""});
  if (value.kind != Kind::kDict) throw Failure{join({where, ": not a <dict>"})};
  const Fields f(value, where);
  BodyDefinition out;
  out.name = name;
  out.anchorPoint = f.pair("anchorpoint");
  const Vec2 size = f.pair("size");
  if (size.x < 0.0f || size.y < 0.0f) f.fail("\"size\" is negative");
  out.size = Size(size.x, size.y);
  // Passing no fallback makes this key mandatory, unlike the rotation switch below.
  out.dynamic = f.flag("dynamic", std::nullopt);
  out.rotationEnabled = f.flag("rotationEnabled", true);
  out.category = f.mask("categoryMask", kAllPhysicsBits);
  out.collision = f.mask("collisionMask", kAllPhysicsBits);
  // Contact tests are off unless the file asks for them.
  out.contactTest = f.mask("contactTestMask", 0);
  const PlistValue& fixtures = f.required("fixtures");
  if (fixtures.kind != Kind::kArray) f.fail("\"fixtures\" is not an <array>");
  // Points are drawn on the picture; the body origin is the picture's anchor point.
  const Vec2 origin(out.anchorPoint.x * out.size.width, out.anchorPoint.y * out.size.height);
  for (std::size_t i = 0; i < fixtures.items.size(); ++i)
    out.fixtures.push_back(
        readFixture(fixtures.items[i], join({where, ", fixture ", std::to_string(i + 1)}), origin));
  return out;
}

}  // namespace

Result<std::vector<BodyDefinition>> parseShapeFile(std::string_view bytes) {
  // Held for the whole function, since the readers keep references into this tree.
  const Result<PlistValue> plist = readPlist(bytes);
  if (!plist) return fail(plist.error());
  // The readers below throw the Failure of the first fault, to unwind out of any depth.
  try {
    const PlistValue& root = *plist;
    if (root.kind != Kind::kDict) return fail("the top value is not a <dict>");
    const Fields f(root, "file");
    const PlistValue& format = f.required("format");
    // Compared as text, so only a plain 1 is accepted, not 01 or +1.
    if (format.kind != Kind::kInteger || trimmed(format.text) != "1")
      return fail("unsupported format (this engine reads format 1)");
    const PlistValue& bodies = f.required("bodies");
    if (bodies.kind != Kind::kDict) return fail("\"bodies\" is not a <dict>");
    std::vector<BodyDefinition> out;
    // Keys and values are parallel lists, and the definitions come out in the order of the tree.
    for (std::size_t i = 0; i < bodies.keys.size(); ++i)
      out.push_back(readBody(bodies.keys[i], bodies.values[i]));
    return out;
  } catch (Failure& failure) {
    return failure;
  }
}

}  // namespace engine
