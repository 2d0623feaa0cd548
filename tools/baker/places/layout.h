// The one description of a place, from which its scenery, light, collision, navigation mesh,
// markers and plan are all baked, so that they cannot disagree. A recipe sets the terrain (indoors,
// none), then adds roads, pieces and markers, and scatters last, since that keeps clear of the
// rest. village/ is the example to follow, and markers.h names the nodes that the game looks for.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>

#include "baker/places/terrain.h"

namespace dw::baker {

// {x, z} lies on the terrain, or indoors on the floor; {x, y, z} is where it says.
struct Spot {
  Spot(float x, float z) : position(x, 0, z), onGround(true) {}
  Spot(float x, float y, float z) : position(x, y, z) {}
  Spot(Vec2 point) : Spot(point.x, point.y) {}
  Spot(Vec3 point) : position(point) {}

  Vec3 position;
  bool onGround = false;
};

// From how far a piece is seen.
enum class Sight {
  BySize,
  Near,      // grass and pebbles, which cast no shadow
  Middle,    // props and bushes
  Far,       // buildings, trees and cliffs
  Backdrop,  // out of reach and always drawn: it stops nothing and casts no shadow
};

// In metres. Lower them in fog and underground.
struct DrawDistances {
  float chunk = 24;   // the side of the squares that are culled as one
  float detail = 30;  // beyond this a chunk shows its far version
  float near = 24;
  float middle = 75;
  float far = 0;  // 0 is any; it holds for the terrain too
};

struct Scattering {
  int count;                 // spots tried
  std::optional<Rect> area;  // all the terrain by default
  float clearance = .5f;     // from roads, from what can be bumped into, and from clearings
  bool onRoads = false;      // and in clearings: for what is walked through
  float steepest = 30;       // degrees
  std::function<float(Vec2)> chance;  // of keeping a spot, in [0, 1]
  Sight sight = Sight::BySize;
};

// A node of the place's template. Its pose is in the world, whatever its parent.
struct Marker {
  std::string path;  // of names, joined by '/'; missing parents are made at the origin
  Vec3 position{0};
  Vec3 rotation{0};
  Vec3 scale{1};
  // Someone stands here: it is set onto the navigation mesh, and the bake fails if that is over a
  // metre away or cannot be reached from the entrance.
  bool stands = false;
  // The follow camera's view of someone, marked at its look point: the bake backs it off along the
  // view to the distance at which the camera rig will stand.
  bool followed = false;
};

// Markers that the bake spreads over the navigation mesh.
struct MarkerField {
  enum class Kind { Spawn, Shoot };
  Kind kind;
  std::string parent;
  Vec3 centre;
  float radius;
  int count;
};

struct PlacedPiece {
  Piece piece;  // in the world
  Sight sight;
  Outline footprint;  // of its collision; empty without any
};

// Scenery that the game shows and hides: the node "Objects/<name>". It is only seen: it casts no
// shadow, and its collision and barrier count for nothing.
struct SwitchableObject {
  std::string name;
  Piece piece;  // in the world
  bool shown;
  std::vector<Vec3> wall;  // a line that nobody can cross while the object shows
};

// Where the horse cannot be called.
struct JumpZone {
  Outline outline;  // convex
  float low = -1000, high = 1000;
};

class Layout {
 public:
  Atmosphere atmosphere;  // the pieces' lamps are added to it
  DrawDistances distances;
  float occlusionRange = 2.5f;  // of the baked shade in corners
  // Nobody can walk out of it, so lay it along cliffs, fences and thickets. Empty for no limit.
  Outline bound;
  std::function<float(Vec2)> floor;  // its level, where there is no terrain; 0 by default
  std::vector<JumpZone> jumpZones;
  std::vector<SwitchableObject> objects;
  std::vector<MarkerField> markerFields;

  void SetTerrain(TerrainPlan plan) { terrain_.emplace(std::move(plan)); }
  void AddRoad(Road road) { roads_.push_back(std::move(road)); }

  Vec3 Resolve(Spot spot) const;
  // Feet on the ground from corner to corner, at most `step` apart: for fences and cliffs.
  std::vector<Vec3> Along(const Outline& corners, float step) const;

  void Place(const Piece& piece, Spot spot, float yaw = 0, Sight sight = Sight::BySize);
  // For a piece that was built where it stands. It may be of any size.
  void Add(const Piece& piece, Sight sight = Sight::BySize) { Place(piece, Vec3(0), 0, sight); }
  // Keeps scattered obstacles away, as every marker that someone stands on does.
  void KeepClear(Vec2 centre, float radius) { clearings_.push_back({centre, radius}); }
  void Scatter(const Scattering& scattering, const std::function<Piece(int seed)>& make);

  // Marking a path again replaces the marker. These return it for further changes.
  Marker& Mark(std::string path, Spot spot, Vec3 rotation = {});
  Marker& MarkStand(std::string path, Spot spot, float yaw = 0);
  Marker& MarkEye(std::string path, Vec3 eye, Vec3 target);

  // --- For the bake

  const Terrain* GetTerrain() const { return terrain_ ? &*terrain_ : nullptr; }
  const std::vector<Road>& Roads() const { return roads_; }
  const std::vector<PlacedPiece>& Pieces() const { return pieces_; }
  const std::deque<Marker>& Markers() const { return markers_; }

 private:
  struct Clearing {
    Vec2 centre;
    float radius;
  };

  // With its rock turned into collision and barrier, or left out, as it rises out of the ground.
  Piece Settled(Piece piece, const Mat4& placement) const;
  void Occupy(const Shape& shape);
  bool IsFree(Vec2 point, const Scattering& scattering) const;

  std::optional<Terrain> terrain_;
  std::vector<Road> roads_;
  std::vector<PlacedPiece> pieces_;
  std::deque<Marker> markers_;
  std::vector<Clearing> clearings_;
  std::set<std::pair<int, int>> occupied_;
};

}  // namespace dw::baker
