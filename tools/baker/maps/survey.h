#pragma once

#include <map>
#include <string>

#include "baker/maps/field.h"
#include "baker/maps/sites.h"
#include "baker/pipeline/job.h"

namespace dw::baker::maps {

struct Lane {
  float width;
  Outline points;
};

// A place's plan in the units of its sheet's drawing, with what stands there sorted by kind.
struct Survey {
  const Site* site;
  Field walkable;
  Field land;  // what can be walked on, with all that stands amid it
  Field water;
  std::vector<Lane> roads;
  // Oblongs. A cliff's is the box around it.
  std::vector<Outline> buildings, rocks, trees, cliffs;
  std::map<std::string, Vec2> exits;
};

// From the files of the place's job.
Survey SurveyPlace(const Site& site, const Files& baked);

inline Vec2 CentreOf(const Outline& outline) { return RectAround(outline).Centre(); }
inline Vec2 SidesOf(const Outline& oblong) {
  return {distance(oblong[0], oblong[1]), distance(oblong[1], oblong[2])};
}

}  // namespace dw::baker::maps
