// Packs the cast into the bundles from which the game assembles its characters. Each function
// returns files for a job to return; `files.merge(...)` collects several.
#pragma once

#include "baker/pipeline/job.h"
#include "baker/rig/clip.h"

namespace dw::baker {

// The jobs that make elements have names that begin with this, by which the database finds them.
constexpr std::string_view kElementJobPrefix = "cast/models/";

// Lets one recipe make both the model (about 4,000 triangles a character) and its stand-in for the
// distance (1,000): `Loft(rings, detail(12, 5))`, `if (detail.near) shape += Buttons()`.
struct Detail {
  bool near;

  template <class T>
  T operator()(T whenNear, T whenFar) const {
    return near ? whenNear : whenFar;
  }
};

struct Element {
  std::string name;                     // as "wolf_wolf_01"
  std::function<Shape(Detail)> recipe;  // at rest, with every vertex bound to bones
  std::string coat;                     // what it wears until told otherwise, if it has dyes
  Shape neighbours;                     // other elements that are worn with it and shade it
  std::string pattern;                  // in place of a coat
};

// "<character>_characterbase": the bones and their clips.
Files CharacterBaseBundle(const Skeleton& skeleton, const Clips& clips);
// Bakes the shade that each element casts on itself.
Files ElementBundles(const Skeleton& skeleton, const std::vector<Element>& elements);
// Origin at the grip, barrel or blade along +Z, top +Y.
Files WeaponBundle(std::string_view name, const std::function<Shape(Detail)>& recipe);
// Lists the element bundles among `files`.
Files ElementDatabaseBundle(const Files& files);

}  // namespace dw::baker
