// A card is 0.14 wide and 0.2 long, lying in y = 0 with its face up and its head toward +z. Three
// models make it, so that the game can set the face's pictures by material alone:
//
//   PlayingCard    the card: a cream face, and a red back with a gilt frame
//   PokerNum       its rank in two opposite corners, which look up one cell of the rank atlas
//   PokerCenter    its suit, large in the middle and small under each rank, from the suit atlas
//
// The rank atlas is a 4 x 4 grid of white ranks, tinted by the card's material. Its rows are read
// at the y offsets that the rules give: from the top the ace to the 4, the king, the 9 to the
// queen, and the 5 to the 8. The suit atlas is 2 x 2: hearts, diamonds; spades, clubs.
#include "baker/places/bar/cards/cards.h"

#include <fmt/core.h>

#include "baker/pipeline/png.h"
#include "baker/sprites/svg.h"
#include "engine/io/model_data.h"

namespace dw::baker {
namespace {

constexpr Vec2 kCard{.14f, .2f};
constexpr float kThickness = .0016f;
constexpr float kPictureLift = .0006f;  // above the face, so that nothing flickers

struct Quad {
  Vec3 corner;  // the picture's top left, as read from the card's foot
  Vec3 right, down;
  Vec2 uvTopLeft, uvSize;
};

void AddQuad(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, Colour colour,
             std::array<Vec2, 4> uvs = {}) {
  const auto first = static_cast<uint32_t>(mesh.positions.size());
  for (const Vec3& corner : {a, b, c, d}) {
    mesh.positions.push_back(corner);
    mesh.normals.push_back(PackNormal(normal));
    mesh.colours.push_back(ToFractions(colour));
  }
  for (const Vec2& uv : uvs) mesh.uvs.push_back(uv);
  // a b c d go round clockwise as seen from the side that the normal faces.
  for (const uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + i);
}

void AddPicture(MeshData& mesh, const Quad& quad) {
  const Vec3 a = quad.corner, b = a + quad.right, c = b + quad.down, d = a + quad.down;
  const Vec2 uv = quad.uvTopLeft, size = quad.uvSize;
  AddQuad(mesh, a, b, c, d, kUp, Colour(1),
          {uv, uv + Vec2(size.x, 0), uv + size, uv + Vec2(0, size.y)});
}

// Upright as read from the foot of the card, or turned about for the head.
Quad Upright(Vec2 centre, float size, Vec2 cell, bool turned) {
  const float half = size / 2, sign = turned ? -1.f : 1.f;
  const Vec3 middle(centre.x, kThickness / 2 + kPictureLift, centre.y);
  return {middle + sign * Vec3(-half, 0, half), sign * Vec3(size, 0, 0), sign * Vec3(0, 0, -size),
          Vec2(0), cell};
}

std::string ModelOf(MeshData mesh) {
  return WriteGlb({.nodes = {{.name = "Mesh", .mesh = 0}},
                   .meshes = {{.name = "Mesh", .data = std::move(mesh)}}});
}

// A flat slab, with an inset panel and frame on its back.
std::string PlayingCard() {
  constexpr Colour kFace{.97f, .94f, .86f, 1}, kEdge{.86f, .82f, .72f, 1};
  constexpr Colour kBack{.56f, .1f, .09f, 1}, kGilt{.85f, .66f, .26f, 1};
  const Vec2 half = kCard / 2.f;
  const float top = kThickness / 2, bottom = -top;
  MeshData mesh;
  AddQuad(mesh, {-half.x, top, half.y}, {half.x, top, half.y}, {half.x, top, -half.y},
          {-half.x, top, -half.y}, kUp, kFace);
  // The back, seen from below: a gilt border round a red panel with a lozenge.
  const auto under = [&](Vec2 size, float lift, Colour colour) {
    const Vec2 h = size / 2.f;
    const float y = bottom - lift;
    AddQuad(mesh, {-h.x, y, -h.y}, {h.x, y, -h.y}, {h.x, y, h.y}, {-h.x, y, h.y}, -kUp, colour);
  };
  under(kCard, 0, kGilt);
  under(kCard - .012f, .0002f, kBack);
  under(kCard - .03f, .0004f, kGilt * .9f);
  under(kCard - .034f, .0006f, kBack * 1.15f);
  const float lozenge = .03f, y = bottom - .0008f;
  AddQuad(mesh, {0, y, -lozenge * 1.4f}, {lozenge, y, 0}, {0, y, lozenge * 1.4f}, {-lozenge, y, 0},
          -kUp, kGilt);
  // The edges.
  const Vec3 corners[] = {
      {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}, {-half.x, 0, -half.y}};
  for (int i = 0; i < 4; ++i) {
    const Vec3 p = corners[i], q = corners[(i + 1) % 4];
    const Vec3 out = Normalised(Vec3(p.x + q.x, 0, p.z + q.z));
    AddQuad(mesh, p + kUp * top, p + kUp * bottom, q + kUp * bottom, q + kUp * top, out, kEdge);
  }
  return ModelOf(std::move(mesh));
}

constexpr Vec2 kRankCell(.25f), kSuitCell(.5f);
constexpr float kRankSize = .042f;
constexpr Vec2 kRankCentre{-.043f, .071f};  // the upright corner, toward the head and the left

std::string PokerNum() {
  MeshData mesh;
  AddPicture(mesh, Upright(kRankCentre, kRankSize, kRankCell, false));
  AddPicture(mesh, Upright(-kRankCentre, kRankSize, kRankCell, true));
  return ModelOf(std::move(mesh));
}

std::string PokerCenter() {
  constexpr float kLargeSuit = .07f, kSmallSuit = .022f;
  const Vec2 underRank = kRankCentre - Vec2(0, kRankSize * .8f);
  MeshData mesh;
  AddPicture(mesh, Upright(Vec2(0), kLargeSuit, kSuitCell, false));
  AddPicture(mesh, Upright(underRank, kSmallSuit, kSuitCell, false));
  AddPicture(mesh, Upright(-underRank, kSmallSuit, kSuitCell, true));
  return ModelOf(std::move(mesh));
}

// --- The atlases, drawn at 128 and 256 pixels a cell

constexpr int kRankCellPixels = 128, kSuitCellPixels = 256;

std::string RankAtlas() {
  constexpr const char* kRows[4][4] = {
      {"A", "2", "3", "4"}, {"K", "", "", ""}, {"9", "10", "J", "Q"}, {"5", "6", "7", "8"}};
  std::string cells;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const std::string_view rank = kRows[row][column];
      if (rank.empty()) continue;
      const bool wide = rank.size() > 1;
      cells += fmt::format(
          R"(<text x="{}" y="{}" text-anchor="middle" font-family="Roboto Slab" font-weight="700" )"
          R"(font-size="{}" {} fill="#FFFFFF">{}</text>)",
          column * kRankCellPixels + kRankCellPixels / 2, row * kRankCellPixels + 104,
          wide ? 104 : 120, wide ? R"(textLength="118" lengthAdjust="spacingAndGlyphs")" : "",
          rank);
    }
  }
  const int side = 4 * kRankCellPixels;
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">{1}</svg>)", side, cells);
}

// Drawn in a box of 100 centred on the origin.
constexpr const char* kHeart =
    "M0 38 C-12 26 -44 6 -44 -16 C-44 -34 -30 -42 -19 -42 C-9 -42 -3 -36 0 -28 "
    "C3 -36 9 -42 19 -42 C30 -42 44 -34 44 -16 C44 6 12 26 0 38Z";
constexpr const char* kDiamond =
    "M0 -46 C10 -28 22 -12 34 0 C22 12 10 28 0 46 C-10 28 -22 12 -34 0 "
    "C-22 -12 -10 -28 0 -46Z";
constexpr const char* kSpade =
    "M0 -46 C-12 -30 -44 -10 -44 12 C-44 28 -30 34 -20 34 C-12 34 -6 30 -3 25 "
    "C-4 34 -8 40 -16 46 H16 C8 40 4 34 3 25 C6 30 12 34 20 34 C30 34 44 28 44 12 "
    "C44 -10 12 -30 0 -46Z";
constexpr const char* kClub =
    "M0 -44 C-13 -44 -21 -34 -21 -24 C-21 -16 -17 -10 -12 -6 C-16 -9 -22 -10 -27 -10 "
    "C-39 -10 -46 0 -46 10 C-46 22 -36 30 -26 30 C-16 30 -8 24 -4 16 C-5 30 -9 38 -16 46 H16 "
    "C9 38 5 30 4 16 C8 24 16 30 26 30 C36 30 46 22 46 10 C46 0 39 -10 27 -10 "
    "C22 -10 16 -9 12 -6 C17 -10 21 -16 21 -24 C21 -34 13 -44 0 -44Z";

std::string SuitAtlas() {
  struct Suit {
    const char* path;
    const char* ink;
    int column, row;
  };
  // By the rules' offsets: hearts at (0, 0), spades at (0, .5), diamonds at (.5, 0), clubs at
  // (.5, .5), in picture coordinates that run down from the top.
  constexpr Suit kSuits[] = {{kHeart, "#991F16", 0, 0},
                             {kSpade, "#1A1A1A", 0, 1},
                             {kDiamond, "#991F16", 1, 0},
                             {kClub, "#1A1A1A", 1, 1}};
  std::string cells;
  for (const Suit& suit : kSuits) {
    cells += fmt::format(R"svg(<path transform="translate({} {}) scale({})" d="{}" fill="{}"/>)svg",
                         suit.column * kSuitCellPixels + kSuitCellPixels / 2,
                         suit.row * kSuitCellPixels + kSuitCellPixels / 2, kSuitCellPixels / 108.f,
                         suit.path, suit.ink);
  }
  const int side = 2 * kSuitCellPixels;
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">{1}</svg>)", side, cells);
}

Files BakeCards(const JobInputs&) {
  return {{"Resources/Models/PlayingCard.glb", PlayingCard()},
          {"Resources/Models/PokerNum.glb", PokerNum()},
          {"Resources/Models/PokerCenter.glb", PokerCenter()},
          {"Resources/Textures/PokerNumber.png", EncodePng(RasteriseSvg(RankAtlas(), 1))},
          {"Resources/Textures/PokerColor.png", EncodePng(RasteriseSvg(SuitAtlas(), 1))}};
}

}  // namespace

void AddCardJob(Jobs& jobs) { jobs.push_back({.name = "places/Bar cards", .run = BakeCards}); }

}  // namespace dw::baker
