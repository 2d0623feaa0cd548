// Where the places lie on the maps. The backpack's hints jump to fixed spots: the town's outskirts
// at (392, 265), the forest at (44, 188), the jail at (182, 189) and the cemetery at (175, -76).
#pragma once

#include "baker/places/path.h"

namespace dw::baker::maps {

// A square of the map plane, whose y is north.
struct Sheet {
  // A drawing's units are the plane's, but run right and down from the top left.
  Vec2 ToDrawing(Vec2 point) const { return {point.x - corner.x, corner.y + side - point.y}; }

  const char* name;
  Vec2 corner;  // the bottom left
  float side;
  int pixels;
  const char* surround;  // the colour beyond its edges
};

inline constexpr Sheet kWorld{"World", {-56, -176}, 548, 2048, "#B98F55"};
inline constexpr Sheet kTunnel{"Tunnel", {0, 0}, 200, 1024, "#4A382C"};

// How a place is drawn. The symbols are those of content/maps/symbols.svg.
struct Look {
  const char* ground;
  const char* rock;
  const char* tree;
  // Whatever nobody can walk on and is narrower than twice this, in map units, stands in the
  // place. The rest lies around it.
  float reach;
  bool hasBuildings = true;
  bool hasGraves = false;
};

struct Site {
  Vec2 ToMap(Vec2 point) const { return origin + Turned(point, yaw) * scale; }
  Vec2 ToWorld(Vec2 point) const { return Turned((point - origin) / scale, -yaw); }
  static Vec2 Turned(Vec2 step, float yaw) { return Plan(AngleAxis(yaw, kY) * Raised(step, 0)); }

  const char* place;
  const Sheet* sheet;
  Vec2 origin;
  const Look* look;    // null for one that is not drawn
  float yaw = 0;       // clockwise
  float scale = .85f;  // map units to the metre
};

inline constexpr Look kDesert{"#F3E0AE", "#D49A62", "cactus", 7};
inline constexpr Look kGorge{"#F3DAA6", "#CF7F50", "juniper", 4, false};
inline constexpr Look kWoods{"#D3D79A", "#ADA78C", "pine", 7};
inline constexpr Look kQuarry{"#F2E6C2", "#CDB183", "juniper", 7};
inline constexpr Look kGraveyard{"#D6D3BA", "#A39C92", "snag", 6, true, true};
inline constexpr Look kCave{"#EBD3A0", "#7A5C44", "prop", 2, false};

inline constexpr Site kSites[] = {
    {"NoviceVillage", &kWorld, {368, 222}, &kDesert},
    {"Canyon", &kWorld, {180, 50}, &kGorge},
    {"Forest", &kWorld, {42, 190}, &kWoods},
    {"Cell", &kWorld, {184, 196}, &kQuarry},
    {"Cemetery", &kWorld, {174, -96}, &kGraveyard, 180},
    {"Mine", &kTunnel, {52, 72}, &kCave},
    // Door to door with the saloon, whose inside is larger than its outside.
    {"Bar", &kWorld, {357.7f, 208.7f}, nullptr, 172.5f, .42f},
};

// The way between two places' exits, through these points of the map.
struct Trail {
  const char* from;
  const char* to;
  Outline through;
};

inline const Trail kTrails[] = {
    {"Canyon", "NoviceVillage", {{276, 70}, {288, 92}, {277, 122}, {290, 146}}},
    {"Canyon", "Forest", {{88, 68}, {60, 82}, {50, 108}, {41, 126}}},
    {"Canyon", "Cell", {{195, 132}, {187, 145}}},
    {"Canyon", "Cemetery", {{168, -42}}},
};

}  // namespace dw::baker::maps
