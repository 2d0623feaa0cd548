// Builds a weapon from side-on drawings. Everything here is in millimetres, and a point of a
// drawing is (forward, up) from the middle of the fist that holds the weapon.
#pragma once

#include "baker/kit/palette.h"
#include "baker/kit/solids.h"
#include "baker/rig/bundles.h"

namespace dw::baker::weapons {

using Drawing = std::vector<Vec2>;

Drawing Moved(Drawing drawing, Vec2 offset);
// Anticlockwise from `from` to `to` degrees, where 0 is forward.
Drawing Arc(Vec2 centre, Vec2 radius, float from, float to, int segments);
Drawing Star(Vec2 centre, float radius);
Drawing Diamond(Vec2 centre, Vec2 radius);

struct Material {
  Rgb colour;
  float polish = 0;  // how much it mirrors the bright sky and the dark ground
  float wear = 0;    // how blotched it is

  Material operator*(float shade) const { return {colour * shade, polish, wear}; }
};

constexpr Material kGreySteel{Hex(0x7a8394), .7f}, kBrightSteel{Hex(0xa3aebf), .9f};
constexpr Material kBluedSteel{Hex(0x394a6e), .8f}, kBlackIron{Hex(0x3a3940), .8f};
constexpr Material kSilver{Hex(0xaebad0), 1}, kBrass{Hex(0xb48c38), .8f}, kGold{Hex(0xd9a22c), 1};
constexpr Material kWalnut{Hex(0x7c4a29), .15f, .14f}, kEbony{Hex(0x2e2729), .4f};
constexpr Material kBone{Hex(0xcbbf9f), .1f, .08f}, kRawhide{Hex(0xcfa86e), 0, .1f};
constexpr Material kHide{palette::kLeather, 0, .1f}, kTurquoise{Hex(0x2fbfb4), .4f};
constexpr Material kRuby{Hex(0xd01f2c), .6f}, kSoot{Hex(0x141114)};

// A cut across something carved: its centre, and half its width and depth.
struct Section {
  Vec2 centre;
  float width, depth;
  std::optional<Material> material;  // from here to the next, if it is not that of the whole
};

// A cut across a blade. The grind rises from the edge to the ridge, where it is thickest.
struct BladeSection {
  float forward, edge, ridge, spine;
};

// Knapping leaves two edges, and facets that each catch the light differently.
enum class Grind { OneEdge, TwoEdges, Knapped };

class Workbench {
 public:
  explicit Workbench(Detail detail) : detail(detail) {}

  const Detail detail;

  // What shapes the weapon from afar.
  void Add(const Shape& shape, const Material& material);
  void Plate(Drawing outline, float thickness, const Material& material, float bevel = 0);
  // Turned about a line that runs forward through `axis` (right, up); the profile is (forward,
  // radius).
  void Rod(Vec2 axis, const Drawing& profile, const Material& material, int sides = 10);
  // `squareness` is 2 for an oval and 4 for a rounded rectangle.
  void Carve(const std::vector<Section>& sections, const Material& material, float squareness = 3);
  void Blade(const std::vector<BladeSection>& sections, float thickness, const Material& material,
             Grind grind = Grind::OneEdge);
  // A revolver's cylinder, with its chambers; `flute` is the depth of the grooves between them.
  void Cylinder(float height, Vec2 ends, float radius, int chambers, float flute,
                const Material& material);

  // What is only seen from near.
  void Trim(const Shape& shape, const Material& material);
  void Strap(const Drawing& path, float width, float thickness, const Material& material);
  void Band(Vec2 axis, Vec2 ends, float radius, const Material& material);
  void Bore(Vec2 axis, float forward, float radius, const Material& material = kSoot);
  // These lie on both flanks, `flank` from the middle.
  void Inlay(Drawing outline, float flank, const Material& material);
  void Line(const Drawing& path, float width, float flank, const Material& material);
  // A spiral that winds in from `degrees`; a negative radius winds it clockwise.
  void Scroll(Vec2 centre, float radius, float degrees, float flank, const Material& material);
  void Studs(const Drawing& centres, float radius, float flank, const Material& material);

  // In metres.
  Shape Finished() const { return shape_.Scaled(Vec3(.001f)); }

 private:
  Shape shape_;
};

using Recipe = void (*)(Workbench&);

// Each in the order of the models' numbers.
std::vector<Recipe> Pistols();
std::vector<Recipe> LongGuns();
std::vector<Recipe> Knives();

}  // namespace dw::baker::weapons
