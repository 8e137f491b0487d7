/*
 * Turns the plist into plain body definitions by walking its XML directly. readShapeFile goes from
 * the top dict to the bodies, then to each body's fixtures and points, using valueOf to find a
 * key's value and parsePoint to read coordinates. Optional keys that are absent leave the defaults
 * of the structs in place.
 */
#include "shape_file_reader.h"

#include <cstdio>
#include <cstdlib>

#include <pugixml.hpp>

namespace assettest {

namespace {

// Text such as "{12.5,-3}" gives x = 12.5 and y = -3. A coordinate that does not parse keeps the
// value Pt starts with.
assetgen::Pt parsePoint(const char* text) {
  assetgen::Pt p;
  std::sscanf(text, "{%lf,%lf}", &p.x, &p.y);
  return p;
}

// The value node that follows <key>name</key> in a plist dict.
pugi::xml_node valueOf(pugi::xml_node dict, const char* name) {
  for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
    if (std::string(key.text().get()) == name) return key.next_sibling();
  }
  // The null node is harmless to read: its text is empty, its number is 0 and it tests as false.
  return {};
}

}  // namespace

std::map<std::string, BodyDef> readShapeFile(const std::string& path) {
  std::map<std::string, BodyDef> bodies;
  pugi::xml_document doc;
  if (!doc.load_file(path.c_str())) return bodies;
  const pugi::xml_node top = doc.child("plist").child("dict");
  // A missing format key reads as 0 and is rejected too.
  if (valueOf(top, "format").text().as_int() != 1) return bodies;
  const pugi::xml_node bodyDict = valueOf(top, "bodies");
  for (pugi::xml_node key = bodyDict.child("key"); key; key = key.next_sibling("key")) {
    const pugi::xml_node body = key.next_sibling("dict");
    BodyDef def;
    def.anchor = parsePoint(valueOf(body, "anchorpoint").text().get());
    def.size = parsePoint(valueOf(body, "size").text().get());
    // A plist boolean is an element, <true/> or <false/>, so the value is in the node's name and
    // not in its text.
    def.dynamic = std::string(valueOf(body, "dynamic").name()) == "true";
    if (pugi::xml_node v = valueOf(body, "categoryMask")) def.category = v.text().as_uint();
    if (pugi::xml_node v = valueOf(body, "collisionMask")) def.collision = v.text().as_uint();
    if (pugi::xml_node v = valueOf(body, "contactTestMask")) def.contactTest = v.text().as_uint();
    // The anchor is a fraction of the size. With anchor (0.5, 0.5) and size (200, 100) the origin
    // is (100, 50), and a vertex {120,80} is stored as (20, 30).
    const assetgen::Pt origin{def.anchor.x * def.size.x, def.anchor.y * def.size.y};
    for (pugi::xml_node f : valueOf(body, "fixtures").children("dict")) {
      const std::string type = valueOf(f, "type").text().get();
      if (type != "polygon" && type != "chain") continue;
      Fixture fixture;
      fixture.chain = type == "chain";
      if (pugi::xml_node v = valueOf(f, "radius")) fixture.radius = v.text().as_double();
      if (pugi::xml_node v = valueOf(f, "density")) fixture.density = v.text().as_double();
      if (pugi::xml_node v = valueOf(f, "friction")) fixture.friction = v.text().as_double();
      if (pugi::xml_node v = valueOf(f, "restitution")) fixture.restitution = v.text().as_double();
      for (pugi::xml_node p : valueOf(f, "vertices").children("string")) {
        fixture.points.push_back(parsePoint(p.text().get()) - origin);
      }
      def.fixtures.push_back(fixture);
    }
    // If a name occurs twice, the later body replaces the earlier one.
    bodies[key.text().get()] = def;
  }
  return bodies;
}

}  // namespace assettest
