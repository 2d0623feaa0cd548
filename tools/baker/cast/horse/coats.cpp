/*
 * Paints one picture for each horse coat, working out the colour of any point from its position
 * alone. Coats() passes CoatFiles a function that finds the region a point lies in, turns the
 * point into that region's own coordinates and hands it to Face, Blanket or Hide. HideUv, FaceUv
 * and BlanketUv go the other way through the same regions, so a model that takes its coordinates
 * from them stays in step with the picture.
 */
#include "baker/cast/horse/coats.h"

#include "baker/kit/palette.h"

namespace dw::baker::horse {
namespace {

using namespace palette;

// A part of the picture. The face and the blanket lie where the side view has only air.
struct Region {
  Vec2 corner, size;

  Vec2 Uv(Vec2 local) const { return corner + size * local; }
  Vec2 Local(Vec2 uv) const { return (uv - corner) / size; }
  // `outside` is negative within the region. The margin carries the region's colours a little past
  // its edge, so that blending between texels there does not draw in the hide. It needs a positive
  // size, which kSideView does not have.
  bool IsNear(Vec2 uv) const {
    constexpr float kMargin = .025f;
    const Vec2 outside = glm::abs(uv - corner - size / 2.f) - size / 2.f;
    return std::max(outside.x, outside.y) < kMargin;
  }
};
// In the side view the face falls at z -.9 to .06 and y 1.77 to 2.23, above the back, and the
// blanket at z -.33 to .27 and y .02 to .59, under the belly. Moving either must keep it clear of
// the horse.
constexpr Region kFace{{.04f, .01f}, {.4f, .2f}}, kBlanket{{.28f, .72f}, {.25f, .25f}};
// What the picture shows of the side view, as (z, y) from its top left corner.
constexpr Region kSideView{{-1, 2.25f}, {2.4f, -2.3f}};

constexpr Rgb kWhiteHair = Hex(0xeee6d6);

enum class Pattern { Plain, DorsalStripe, Pinto, Dapples };
enum class Weave { Stripes, Checks, Zigzag, Diamonds };

// A sock, blaze or star of 0 means that there is none. `points` is the colour of the lower legs; a
// coat whose legs do not darken repeats its body colour there.
struct Coat {
  Rgb body, points, muzzle, hair, hairTips, hoof;
  Pattern pattern = Pattern::Plain;
  float foreSock = 0, hindSock = 0;  // how high the white goes
  float blaze = 0, star = 0;         // widths, as fractions of the way round the face
  Rgb saddle, straps, fittings, bedroll;
  Weave weave;
  Rgb cloth, figure, hem;
};

// clang-format off
constexpr Coat kCoats[] = {
    {.body = Hex(0x9c582f), .points = Hex(0x2b1f1c), .muzzle = Hex(0x40291f),
     .hair = Hex(0x2e211e), .hairTips = Hex(0x45302a), .hoof = Hex(0x4b4038),
     .hindSock = .36f, .blaze = .06f,
     .saddle = Hex(0x5d3a28), .straps = kDarkLeather, .fittings = kBrass, .bedroll = Hex(0x8d8f7c),
     .weave = Weave::Stripes, .cloth = kTeal, .figure = kCream, .hem = Hex(0xad4638)},
    {.body = Hex(0xbfa173), .points = Hex(0x33261f), .muzzle = Hex(0x4a382c),
     .hair = Hex(0x2a201c), .hairTips = Hex(0x58402c), .hoof = Hex(0x37302c),
     .pattern = Pattern::DorsalStripe,
     .saddle = Hex(0x9a6334), .straps = Hex(0x69401f), .fittings = kSteel, .bedroll = Hex(0x8a4b35),
     .weave = Weave::Checks, .cloth = Hex(0x44753f), .figure = Hex(0x2a4a30), .hem = kStraw},
    {.body = Hex(0x8f4524), .points = Hex(0x8f4524), .muzzle = Hex(0xb98c7c),
     .hair = Hex(0x4a2718), .hairTips = kWhiteHair, .hoof = Hex(0xa08a68),
     .pattern = Pattern::Pinto, .foreSock = .8f, .hindSock = .7f, .blaze = .17f,
     .saddle = Hex(0x432b20), .straps = Hex(0x33221a), .fittings = kSteel, .bedroll = kOchre,
     .weave = Weave::Zigzag, .cloth = Hex(0x35609f), .figure = kWhiteHair, .hem = Hex(0x22365e)},
    {.body = Hex(0x8d9097), .points = Hex(0x43444c), .muzzle = Hex(0x3a393f),
     .hair = Hex(0xbdbab6), .hairTips = Hex(0xf0ece4), .hoof = Hex(0x37353a),
     .pattern = Pattern::Dapples,
     .saddle = Hex(0x302b2e), .straps = Hex(0x221e20), .fittings = kSteel, .bedroll = kBlue,
     .weave = Weave::Diamonds, .cloth = Hex(0xb0302a), .figure = kInk, .hem = kCream},
    {.body = Hex(0xcf9a4c), .points = Hex(0xbb8543), .muzzle = Hex(0x8a634a),
     .hair = Hex(0xe9dcbc), .hairTips = Hex(0xfdf7e8), .hoof = Hex(0xa08a68),
     .foreSock = .42f, .hindSock = .5f, .blaze = .11f, .star = .15f,
     .saddle = Hex(0x833620), .straps = Hex(0x5e2617), .fittings = kBrass, .bedroll = kCream,
     .weave = Weave::Zigzag, .cloth = Hex(0x2fb0aa), .figure = Hex(0xe06a2c), .hem = kWhiteHair},
    {.body = Hex(0x2c2b35), .points = Hex(0x1b1a20), .muzzle = Hex(0x1e1c20),
     .hair = Hex(0x17161c), .hairTips = Hex(0x363850), .hoof = Hex(0x55535a),
     .star = .16f,
     .saddle = Hex(0x262226), .straps = Hex(0x8f949f), .fittings = Hex(0xe2e6ee),
     .bedroll = Hex(0x53307a),
     .weave = Weave::Diamonds, .cloth = Hex(0x65359a), .figure = kBrass, .hem = kBrass},
};
// clang-format on

// 1 where `distance` is negative, with an edge a texel or so wide.
float Inside(float distance, float edge = .004f) { return 1 - smoothstep(-edge, edge, distance); }
// Runs from 0 to 1 and back, once for each unit.
float Sawtooth(float x) { return abs(glm::fract(x) * 2 - 1); }
float Ragged(Vec2 p, float frequency) { return Noise({p * frequency, 0}); }

// The patches listed are the chestnut ones, and everything outside them is white.
float PintoWhite(Vec2 p) {
  struct Patch {
    Vec2 centre, radius;
  };
  constexpr Patch kChestnut[] = {{{-.72f, 1.32f}, {.28f, .3f}},
                                 {{-.16f, .98f}, {.25f, .22f}},
                                 {{.68f, 1.17f}, {.25f, .26f}},
                                 {{1.13f, 1.86f}, {.3f, .3f}},
                                 {{.72f, 1.64f}, {.09f, .08f}}};
  float nearest = 1;
  // Roughly the distance in metres to the edge of the ellipse, negative inside: the middle of a
  // patch with radius .25 gives -.25. The noise added afterwards can then shift the edge by a
  // length.
  for (const auto& [centre, radius] : kChestnut)
    nearest = std::min(nearest, (length((p - centre) / radius) - 1) * radius.x);
  return 1 - Inside(nearest + .05f * Ragged(p, 9) + .015f * Ragged(p, 28));
}

// Pale spots in a darker net, which fade where the side view is stretched over the back and rump.
float Dapple(Vec2 p) {
  constexpr float kSpotsPerMetre = 13;
  const Vec2 grid = p * kSpotsPerMetre;
  float nearest = 1;
  // Spots stray from the middle of their cells, so the nearest one may belong to a neighbour;
  // looking in one cell alone would cut spots off at its border.
  for (int i = 0; i < 9; ++i) {
    const glm::ivec2 cell = glm::ivec2(glm::floor(grid)) + glm::ivec2(i % 3 - 1, i / 3 - 1);
    const Vec2 stray(Hash(cell.x, cell.y), Hash(cell.x, cell.y, 1));
    nearest = std::min(nearest, distance(grid, Vec2(cell) + .5f + stray * .28f));
  }
  // The back is taken as level at 1.5 as far as z .45, then rises with the neck, reaching 1.95 at
  // z .95. Above this line and behind the rump the spots give way to an even .4.
  const float topline = 1.5f + std::max(0.f, p.x - .45f) * .9f;
  const float flank = smoothstep(0.f, .1f, topline - p.y) * smoothstep(-.84f, -.74f, p.x);
  return mix(.4f, 1 - smoothstep(.25f, .68f, nearest), flank) * smoothstep(.7f, 1.f, p.y);
}

// Layers go on from the bottom up: pattern, then dark points, then white socks. Socks put on any
// earlier would be darkened by the points.
Rgb Hide(const Coat& coat, Vec2 p) {
  Rgb colour = coat.body * (1 + .05f * Ragged(p, 4));
  if (coat.pattern == Pattern::Dapples)
    colour = mix(colour, Hex(0xdcdcdc), Dapple(p) * (.62f + .25f * Ragged(p, 3.5f)));
  if (coat.pattern == Pattern::Pinto) colour = mix(colour, kWhiteHair, PintoWhite(p));
  if (coat.pattern == Pattern::DorsalStripe) {
    // The line of the rump, which drops behind z -.46 and is down to about 1.4 at z -.86.
    // Everything above it is darkened, hence the test for z below 0, which spares the higher neck.
    const float croup = 1.525f - .75f * std::pow(std::min(p.x + .46f, 0.f), 2.f);
    // Bars across the legs, one every 1/16 of a metre, fading out between .7 and .9 up the leg.
    const float bars = smoothstep(.5f, .9f, Sawtooth(p.y * 16 + Ragged(p, 14) * .4f));
    if (p.x < 0) colour = mix(colour, coat.points, .7f * Inside(croup - p.y, .012f));
    colour = mix(colour, coat.points, .45f * bars * Inside(p.y - .8f, .1f));
  }
  colour = mix(coat.points, colour, smoothstep(.42f, .82f, p.y));
  const float sock = p.x > 0 ? coat.foreSock : coat.hindSock;
  return sock > 0 ? mix(colour, kWhiteHair, Inside(p.y - sock + .025f * Ragged(p, 35))) : colour;
}

Rgb Face(const Coat& coat, Vec2 at) {
  // `round` is measured from the middle of the face, and abs() mirrors the markings into the
  // margin beyond that edge.
  const float along = at.x, round = abs(at.y) + .012f * Ragged(at, 30);
  Rgb colour = coat.pattern == Pattern::Dapples ? mix(coat.body, Hex(0xdcdcdc), .5f) : coat.body;
  const float eyeShade = 1 - smoothstep(.04f, .13f, distance(at, Vec2(.35f, .31f)));
  colour = mix(colour * (1 - .4f * eyeShade), coat.muzzle, smoothstep(.66f, .9f, along));
  // The fourth power keeps the blaze broad for most of its length and closes it quickly at .18 and
  // .94. A blaze of .17 is .22 wide at its middle and still .21 halfway to either end.
  const float blaze = coat.blaze * (1.3f - 1.3f * std::pow(abs(along - .56f) / .38f, 4.f));
  const float star = coat.star * (1 - abs(along - .36f) / .11f);
  // A missing mark counts as -1 rather than 0, because the soft edge round a width of 0 would
  // leave a faint pale line down the face.
  const float white = std::max(coat.blaze > 0 ? blaze : -1, coat.star > 0 ? star : -1);
  return mix(colour, kWhiteHair, Inside(round - white, .008f));
}

// Negative inside the woven figure.
float Figure(Weave weave, Vec2 at) {
  // Only the sign matters, apart from a narrow soft edge, so Checks can multiply two waves: the
  // product is negative where just one of them is below a half.
  switch (weave) {
    case Weave::Stripes:
      return std::min(abs(at.y - .81f) - .055f, abs(at.y - .69f) - .012f);
    case Weave::Checks:
      return (Sawtooth(at.x * 4) - .5f) * (Sawtooth(at.y * 4) - .5f);
    case Weave::Zigzag:
      return abs(at.y - .7f - .11f * Sawtooth(at.x * 5)) - .04f;
    case Weave::Diamonds:
      return abs(Sawtooth(at.x * 4) * .11f + abs(at.y - .75f) - .075f) - .028f;
  }
  return 1;
}

Rgb Blanket(const Coat& coat, Vec2 at) {
  const Rgb colour = mix(coat.cloth, coat.figure, Inside(Figure(coat.weave, at), .006f));
  // The smaller of the two is negative below .89 or within .025 of either side, so the hem runs
  // round three edges and leaves the top without one.
  return mix(colour, coat.hem, Inside(std::min(.89f - at.y, .475f - abs(at.x - .5f)), .006f));
}

}  // namespace

// The x of the position is dropped, so both flanks share one part of the picture and carry the
// same markings.
Vec2 HideUv(Vec3 position) { return kSideView.Local({position.z, position.y}); }
Vec2 FaceUv(float along, float round) { return kFace.Uv({along, round}); }
Vec2 BlanketUv(float along, float down) { return kBlanket.Uv({along, down}); }

Files Coats() {
  Files files;
  int number = 0;
  for (const Coat& coat : kCoats) {
    auto paint = [&](Vec2 uv) {
      // The two insets are tested first, because the side view covers the whole picture. In the
      // margin the local coordinates run a little outside 0 to 1, and Face and Blanket have to
      // cope with that.
      if (kFace.IsNear(uv)) return Face(coat, kFace.Local(uv));
      if (kBlanket.IsNear(uv)) return Blanket(coat, kBlanket.Local(uv));
      return Hide(coat, kSideView.Uv(uv));
    };
    files.merge(CoatFiles(fmt::format("Horse/horse_{:02}", ++number),
                          {coat.hair, coat.hairTips, coat.hoof, coat.saddle, coat.straps,
                           coat.fittings, coat.bedroll},
                          paint));
  }
  return files;
}

}  // namespace dw::baker::horse
