/*
 * Draws the weapons' pictures by filling triangles into an array of pixels. Icons runs a recipe
 * through Posed, which turns the model toward the eye; Picture then fits it to a Plate, draws it
 * with a depth test, inks the edges and shrinks the result. All triangles must be drawn before
 * Plate::Inked, which finds edges in the finished depths. Plate does not check its borders and
 * relies on the margin that Fitted leaves.
 */
#include "baker/cast/weapons/icons.h"

#include <algorithm>

#include "baker/cast/weapons/workbench.h"
#include "baker/pipeline/png.h"
#include "engine/render/image.h"

namespace dw::baker::weapons {
namespace {

constexpr IVec2 kIconSize{384, 216};
constexpr int kOversampling = 2;
constexpr IVec2 kPlateSize = kIconSize * kOversampling;
// Fitted leaves 3 * 11 = 33 pixels free across the plate, at least 16 on each side. That has to
// stay more than this width, or InkAround would reach outside the samples.
constexpr int kInkWidth = 11;    // in pixels of the plate
constexpr int kCreaseWidth = 3;  // of the line along a part that stands out from the one behind
// Also in pixels of the plate, since Fitted scales depth along with the rest.
constexpr float kCreaseDepth = 14;
constexpr Rgb kInk = Hex(0x1a0d06);
const Vec3 kLight = normalize(Vec3(-.35f, .7f, .62f));

// The pistols that also come as a pair, by their place among the models.
constexpr std::pair<const char*, int> kPairs[] = {{"Gun_18", 1}, {"Gun_19", 2}, {"Gun_22", 5},
                                                  {"Gun_24", 7}, {"Gun_25", 8}, {"Gun_26", 9}};

// In the picture's space: x to the right, y up, z towards the eye. Slim weapons are drawn stouter
// than they are, or they would be a mere line on a button.
Shape Posed(Recipe recipe, float tilt, float stoutness) {
  Workbench bench({.near = true});
  recipe(bench);
  // The right factor acts first: 8 degrees about x show a little of the top, and then tilt raises
  // the front end.
  const Quat turn = glm::angleAxis(glm::radians(tilt), Vec3(0, 0, 1)) *
                    glm::angleAxis(glm::radians(8.f), Vec3(1, 0, 0));
  return bench.Finished().Edited([&](Vertex& v) {
    // Swapping x and z reverses the winding of the triangles. Draw accepts either, as it divides
    // by the signed area.
    v.position = turn * Vec3(v.position.z, v.position.y * stoutness, v.position.x);
    v.normal = turn * Vec3(v.normal.z, v.normal.y, v.normal.x);
  });
}

Shape PairOf(const Shape& pistol) {
  Shape pair = pistol.Edited([](Vertex& v) {
    v.position += Vec3(-.085f, .04f, -.1f);
    v.colour *= .8f;
  });
  return pair += pistol;
}

// As large as the plate allows, in its pixels.
Shape Fitted(const Shape& shape) {
  Vec2 low(kInfinity), high(-kInfinity);
  for (const Vertex& v : shape.corners) {
    low = min(low, Vec2(v.position));
    high = max(high, Vec2(v.position));
  }
  const Vec2 room = Vec2(kPlateSize - 3 * kInkWidth) / (high - low);
  const float scale = std::min(room.x, room.y);
  return shape.Edited([&](Vertex& v) {
    const Vec3 centred = (v.position - Vec3((low + high) / 2.f, 0)) * scale;
    // Rows count downward, so y is flipped here, but the normals keep y up to match kLight.
    v.position = {kPlateSize.x / 2.f + centred.x, kPlateSize.y / 2.f - centred.y, centred.z};
  });
}

Rgb Lit(Rgb colour, Vec3 normal) {
  const float diffuse = std::max(dot(normal, kLight), 0.f);
  const float glint = std::pow(std::max(dot(normal, normalize(kLight + Vec3(0, 0, 1))), 0.f), 28.f);
  return colour * (.62f + .95f * diffuse) + Rgb(1, .96f, .86f) * (.3f * glint);
}

class Plate {
 public:
  void Draw(const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto area = [](Vec2 p, Vec2 q, Vec2 r) {
      return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const Vec3 pa = a.position, pb = b.position, pc = c.position;
    const float whole = area(pa, pb, pc);
    if (whole == 0) return;
    const IVec2 low(min(pa, min(pb, pc))), high(max(pa, max(pb, pc)));
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 point(x + .5f, y + .5f);
        // At corner a the shares are 1, 0 and 0; outside the triangle at least one is negative.
        const Vec3 share =
            Vec3(area(point, pb, pc), area(pa, point, pc), area(pa, pb, point)) / whole;
        const auto blend = [&](Vec3 Vertex::*part) {
          return a.*part * share.x + b.*part * share.y + c.*part * share.z;
        };
        const float height = blend(&Vertex::position).z;
        // The small tolerance keeps rounding from leaving gaps along shared edges. At equal height
        // the triangle drawn first stays.
        if (std::min({share.x, share.y, share.z}) < -1e-4f || height <= At({x, y}).height) continue;
        At({x, y}) = {Lit(blend(&Vertex::colour), Normalised(blend(&Vertex::normal))), height};
      }
    }
  }

  Image Inked() {
    // Empty pixels get the colour of the ink with no opacity, so that no other colour can mix into
    // the rim when the image shrinks.
    Image image(kPlateSize, ToPixel({kInk, 0}));
    // All colour goes down before any ink; in a single pass, later pixels would paint over ink
    // already laid on them.
    ForEachCovered([&](IVec2 at) { image.At(at.x, at.y) = ToPixel({At(at).colour, 1}); });
    ForEachCovered([&](IVec2 at) {
      const float foot = At(at).height - kCreaseDepth;
      const auto isBelow = [&](IVec2 step) { return At(at + step).height < foot; };
      if (std::ranges::any_of(std::array<IVec2, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}, isBelow))
        InkAround(at, foot, image);
    });
    return image.Resized(kIconSize);
  }

 private:
  struct Sample {
    bool IsCovered() const { return height > -kInfinity; }

    Rgb colour{};
    // Doubles as the mark of an empty pixel. Any finite height beats it, and it lies below every
    // foot, so the silhouette counts as an edge.
    float height = -kInfinity;
  };

  Sample& At(IVec2 at) { return samples_[at.y * kPlateSize.x + at.x]; }

  void ForEachCovered(const std::function<void(IVec2)>& visit) {
    for (int y = 0; y < kPlateSize.y; ++y) {
      for (int x = 0; x < kPlateSize.x; ++x) {
        if (At({x, y}).IsCovered()) visit({x, y});
      }
    }
  }

  // Inks what lies below `foot` near a point of an edge: broadly on the empty plate, else finely.
  void InkAround(IVec2 edge, float foot, Image& image) {
    for (int y = -kInkWidth; y <= kInkWidth; ++y) {
      for (int x = -kInkWidth; x <= kInkWidth; ++x) {
        const Sample& sample = At(edge + IVec2(x, y));
        const int width = sample.IsCovered() ? kCreaseWidth : kInkWidth;
        // Nearer parts lie above foot and stay free of ink. The squares cut a disc out of the
        // window: for a crease of 3, (2, 2) gives 8 and is inked, (3, 1) gives 10 and is not.
        if (sample.height < foot && x * x + y * y <= width * width)
          image.At(edge.x + x, edge.y + y) = ToPixel({kInk, 1});
      }
    }
  }

  std::vector<Sample> samples_ = std::vector<Sample>(kPlateSize.x * kPlateSize.y);
};

std::string Picture(const Shape& posed) {
  const std::vector<Vertex> corners = Fitted(posed).corners;
  Plate plate;
  for (size_t i = 0; i + 2 < corners.size(); i += 3)
    plate.Draw(corners[i], corners[i + 1], corners[i + 2]);
  return EncodePng(plate.Inked());
}

}  // namespace

Files Icons() {
  Files files;
  const auto add = [&](std::string_view name, const Shape& posed) {
    files[fmt::format("weapons/{}.png", name)] = Picture(posed);
  };
  const std::vector<Recipe> pistols = Pistols();
  // The count runs on from the pistols to the long guns, so the order of the lists sets the names.
  // Together they must stay under 18, or a pair would replace a single gun's picture.
  int guns = 0, knives = 0;
  for (const Recipe recipe : pistols)
    add(fmt::format("Gun_{:02}", ++guns), Posed(recipe, 0, 1.05f));
  for (const Recipe recipe : LongGuns())
    add(fmt::format("Gun_{:02}", ++guns), Posed(recipe, 10, 1.6f));
  // Places count from zero: Gun_18 is a pair of the second pistol, Gun_02.
  for (const auto& [name, model] : kPairs) add(name, PairOf(Posed(pistols.at(model), 0, 1.05f)));
  for (const Recipe recipe : Knives())
    add(fmt::format("knige_{:02}", ++knives), Posed(recipe, 16, 1.2f));
  return files;
}

}  // namespace dw::baker::weapons
