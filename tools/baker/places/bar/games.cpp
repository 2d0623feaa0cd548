#include "baker/kit/solids.h"
#include "baker/places/bar/furniture.h"
#include "baker/places/bar/site.h"
#include "baker/scenery/lettering.h"
#include "engine/io/model_data.h"

namespace dw::baker::bar {
namespace {

using namespace palette;

// Darts land in this plane, wherever the board is drawn.
constexpr Vec3 kBull{-3.45f, 1.75f, -3.963933f};
constexpr float kBoardRadius = .47f;
// Clockwise from the top.
constexpr int kSectors[] = {20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5};
constexpr Rgb kBoardRed = Hex(0xc92f28), kBoardGreen = Hex(0x248a4c), kSisal = Hex(0xe2d2a6);
constexpr Rgb kHint = Hex(0xfff08a);  // where the player is advised to aim

struct BoardRing {
  const char* marker;
  float radius;  // of its outer edge
  Rgb even, odd;
};
constexpr BoardRing kRings[] = {
    {"Dart50Pos", .024f, kBoardRed, kBoardRed}, {"Dart25Pos", .054f, kBoardGreen, kBoardGreen},
    {"DartOneInPos", .19f, kInk, kSisal},       {"DartTriplePos", .23f, kBoardRed, kBoardGreen},
    {"DartOneOutPos", .33f, kInk, kSisal},      {"DartDoublePos", .37f, kBoardRed, kBoardGreen}};

constexpr Vec3 kBaizeCentre{-4.3f, .8f, 6.6f};

// Its face lies in z = 0. It is unlit, so that the rings read alike all round.
Piece Dartboard() {
  constexpr int kCount = std::size(kSectors);
  const auto point = [](float sector, float radius) {
    return Vec3(Heading(sector * 360 / kCount) * radius, 0);
  };
  Piece board{Lathe({{kBoardRadius, .003f}, {kBoardRadius, .08f}}, 40, kInk).Turned({90, 0, 0})};
  float inner = 0;
  for (const BoardRing& ring : kRings) {
    board.unlit += Surface(1, kCount * 2, [&](float out, float around) {
      return Vertex{point(around * kCount - .5f, mix(inner, ring.radius, out)),
                    (int(around * kCount) % 2 ? ring.odd : ring.even) * Rgb(.98f, .92f, .84f)};
    });
    inner = ring.radius;
  }
  for (int i = 0; i < kCount; ++i) {
    const std::string number = std::to_string(kSectors[i]);
    board.lettering += Lettering(number, {.038f * number.size(), .058f}, kIvory).At(point(i, .42f));
  }
  return board;
}

Shape Disc(float inner, float outer, Rgb colour);

// Open doors about a back of dark stained boards. Each is headed in chalk for the player whose
// score panel stands before it in a game, and wiped clean below it: the panel keeps the score, so
// the slate holds no figures to be taken for one. A ring of cork round the board is pocked by the
// darts that missed.
Piece DartCabinet() {
  constexpr Vec2 kSize{1.3f, 1.4f};
  constexpr int kBoards = 7;
  Piece cabinet{Panel(kSize, kInk, kInk).At(kZ * .022f)};  // seen in the joints
  for (int i = 0; i < kBoards; ++i) {
    const float width = kSize.x / kBoards;
    const Rgb stain = kOak * Rgb(.74f, .66f, .58f) * (1 + Hash(i, 3) * .1f);
    cabinet.solid += Tessellated(Panel({width - .007f, kSize.y}, stain * .82f, stain), .35f)
                         .At({(i - (kBoards - 1) / 2.f) * width, 0, .02f});
  }
  constexpr Rgb kCork = Hex(0x8a6242);
  cabinet.solid += Disc(kBoardRadius - .02f, kBoardRadius + .09f, kCork).Turned({90, 0, 0});
  cabinet.solid += Disc(kBoardRadius + .09f, kBoardRadius + .11f, kWalnut).Turned({90, 0, 0});
  Dice dice{31};
  for (int hole = 0; hole < 24; ++hole) {
    const Vec2 way = Heading(dice(0, 360)) * dice(kBoardRadius + .01f, kBoardRadius + .08f);
    cabinet.solid +=
        Disc(0, dice(.003f, .006f), kCork * .45f).Turned({90, 0, 0}).At({way.x, way.y, -.001f});
  }
  cabinet.solid += Frame(kSize, .07f, kWalnut).At(kZ * .02f);
  // From the oche, the door at -x is on the left, over the first player's panel.
  struct Slate {
    int side;
    const char* heading;
    Rgb chalk;
  };
  for (const Slate& slate :
       {Slate{-1, "1P", mix(kCream, kScarlet, .45f)}, Slate{1, "2P", Hex(0x6a9ef0)}}) {
    Piece door{Frame({.55f, 1.4f}, .06f, kWalnut)};
    door.solid += Panel({.55f, 1.4f}, Hex(0x26302c), Hex(0x303c36));
    // Old games wiped off with a sleeve leave a haze.
    door.solid += Panel({.42f, .95f}, Hex(0x2c3832), Hex(0x35423c)).At({0, .14f, -.004f});
    door.lettering += Lettering(slate.heading, {.15f, .11f}, slate.chalk).At({0, .52f, -.01f});
    door.solid += Panel({.36f, .008f}, kCream * .75f, kCream * .75f).At({0, .43f, -.006f});
    cabinet += door.At({slate.side * .98f, 0, .01f});
  }
  return cabinet += Notice("DARTS", {1, .28f}).At({0, .98f, .06f});
}

Shape Chips(int count, Rgb colour) {
  Rings rings;
  for (int i = 0; i <= count; ++i)
    rings.push_back({kY * (i * .012f), Vec2(.035f), i % 2 ? colour * .75f : colour});
  return Loft(rings, 8, kY);
}

// About the centre of its baize, and long in z. The baize darkens toward a padded leather rail,
// and carries the house's rules in gilt between the dealer's row and the player's.
Piece CardTable() {
  constexpr Vec2 kHalf{.72f, 1.15f};
  const auto rim = [&](float around, float scale, float y) {
    const Vec2 way = Heading(around * 360);
    const float squareness = std::cbrt(std::pow(abs(way.x), 3.f) + std::pow(abs(way.y), 3.f));
    return Raised(way / squareness * kHalf * scale, y);
  };
  enum Band { kFelt, kGiltLine, kEdgeFelt, kPadding, kWood };
  struct Step {
    float scale, y;
    Band band;  // from this step to the next
  };
  // From the centre outward.
  constexpr Step kProfile[] = {{0, 0, kFelt},           {.2f, 0, kFelt},
                               {.38f, 0, kFelt},        {.54f, 0, kFelt},
                               {.68f, 0, kFelt},        {.78f, 0, kFelt},
                               {.86f, 0, kGiltLine},    {.875f, 0, kEdgeFelt},
                               {1, 0, kPadding},        {1.015f, .035f, kPadding},
                               {1.05f, .05f, kPadding}, {1.09f, .045f, kPadding},
                               {1.115f, .02f, kWood},   {1.13f, -.01f, kWood},
                               {1.08f, -.14f, kWood}};
  constexpr int kBands = std::size(kProfile) - 1;
  Piece table{.barrier = Block({kHalf.x * 2.2f, 1, kHalf.y * 2.2f}).At(kY * -kBaizeCentre.y)};
  table.solid = Surface(kBands, 48, [&](float out, float around) {
    const int band = out * kBands + .01f;
    const Step& step = kProfile[band];
    const int cell = around * 48;
    // The padding is buttoned in tufts.
    const Rgb colour = step.band == kFelt       ? kBaize * (1.1f - out * kBands * .045f)
                       : step.band == kGiltLine ? kGilt * .8f
                       : step.band == kEdgeFelt ? kBaize * .7f
                       : step.band == kPadding
                           ? kDarkLeather * (band == 10 ? 1.35f : 1.1f) * (cell % 2 ? .92f : 1.f)
                           : kMahogany;
    return Vertex{rim(around, step.scale, step.y), colour};
  });
  // The gilt arc before the player's cards, and the rules printed on the baize.
  constexpr Vec3 kArcCentre{.9f, .004f, 0};
  for (const float radius : {1.33f, 1.36f}) {
    table.solid += Surface(1, 40, [&](float out, float along) {
      const Vec2 way = Heading(mix(-118.f, -62.f, along));
      const float r = radius + (out - .5f) * .008f;
      return Vertex{kArcCentre + Raised(way * r, 0), kGilt * .8f};
    });
  }
  const auto printed = [&](std::string_view words, Vec2 size, Vec2 at) {
    const Piece print{.lettering = Lettering(words, size, kGilt * .85f).At(kZ * -.002f)};
    table += print.Turned({90, 0, 0}).Placed({at.x, .003f, at.y}, 90);
  };
  printed("DEALER STANDS ON 17", {.52f, .045f}, {-.02f, -.02f});
  printed("BLACKJACK PAYS 2 TO 1", {.46f, .04f}, {.52f, .2f});
  const Shape leg =
      Lathe({{.06f, -kBaizeCentre.y}, {.04f, -.6f}, {.09f, -.25f}, {.06f, -.02f}}, 6, kWalnut);
  for (const float z : {-.8f, .8f}) table.solid += leg.At({.48f, 0, z}).Mirrored();
  for (int i = 0; i < 4; ++i) {
    const Rgb colours[] = {kScarlet, kIvory, kDenim, kInk};
    table.solid += Chips(4 + i * 3 % 5, colours[i]).At({.5f - i % 2 * .07f, 0, -.1f - i * .075f});
    table.solid += Chips(2 + i * 2 % 5, colours[i]).At({-.2f + i * .08f, 0, .88f + i % 2 * .05f});
  }
  return table;
}

// An abandoned hand.
Piece ScatteredCards() {
  constexpr std::string_view kRanks = "AK7Q9J";
  Dice dice{21};
  Piece cards{Block({.14f, .04f, .2f}, kDenim).Placed({.3f, 0, .55f}, 70)};
  for (int i = 0; i < std::ssize(kRanks); ++i) {
    const Piece card{
        .solid = Panel({.14f, .2f}, kIvory, kIvory),
        .lettering =
            Lettering(kRanks.substr(i, 1), {.07f, .09f}, i % 2 ? kScarlet : kInk).At(kZ * -.002f)};
    cards += card.Turned({90, 0, 0})
                 .Placed({i < 3 ? -.3f : .15f, .004f, .25f - i % 3 * .19f}, 90 + dice(-14, 14));
  }
  return cards;
}

std::string ModelOf(const Shape& shape) {
  return WriteGlb({.nodes = {{.name = "Mesh", .mesh = 0}},
                   .meshes = {{.name = "Mesh", .data = shape.Weld().ToMeshData()}}});
}

// The tip at the origin, pointing along +y: the steel point, the barrel, the shaft and the
// flights in the player's colour.
Shape Dart(Rgb flights) {
  Shape dart = Lathe({{0, 0}, {.0015f, -.005f}, {.0018f, -.03f}}, 8, kSteel);
  dart += Lathe({{.0018f, -.03f}, {.0055f, -.037f}, {.006f, -.075f}, {.0025f, -.086f}}, 10,
                kBrass * .9f);
  dart += Lathe({{.002f, -.086f}, {.0018f, -.14f}}, 6, kInk);
  for (const float yaw : {0.f, 90.f}) {
    const std::vector<Vec2> wing = {
        {.0018f, -.15f}, {.022f, -.158f}, {.022f, -.122f}, {.0018f, -.1f}};
    dart += Extrude(wing, .001f, flights).Mirrored().Turned({0, yaw, 0});
  }
  return dart;
}

// A sector's part of a ring, lying in x-z and centred on +z; seen from either side.
Shape Wedge(float inner, float outer) {
  constexpr float kHalf = 180.f / std::size(kSectors);
  return Glowing(Surface(1, 4, [&](float out, float around) {
                   const Vec2 way = Heading(mix(-kHalf, kHalf, around));
                   return Vertex{Vec3(way.x, 0, way.y) * mix(inner, outer, out), kHint};
                 }).TwoSided());
}

Shape Disc(float inner, float outer, Rgb colour) {
  return Surface(1, 32,
                 [&](float out, float around) {
                   const Vec2 way = Heading(around * 360);
                   return Vertex{Vec3(way.x, 0, way.y) * mix(inner, outer, out), colour};
                 })
      .TwoSided();
}

float RadiusOf(std::string_view marker) {
  for (const BoardRing& ring : kRings) {
    if (ring.marker == marker) return ring.radius;
  }
  return 0;
}

Files BakeDartModels(const JobInputs&) {
  const float bull = RadiusOf("Dart50Pos"), outerBull = RadiusOf("Dart25Pos");
  const float inSingle = RadiusOf("DartOneInPos"), treble = RadiusOf("DartTriplePos");
  const float outSingle = RadiusOf("DartOneOutPos"), twice = RadiusOf("DartDoublePos");
  return {
      {"Resources/Models/Dart_Red.glb", ModelOf(Dart(kScarlet))},
      {"Resources/Models/Dart_Blue.glb", ModelOf(Dart(kDenim * 1.3f))},
      // In x-y, facing the thrower.
      {"Resources/Models/DartShadow.glb", ModelOf(Disc(0, .009f, kInk * .4f).Turned({90, 0, 0}))},
      {"Resources/Models/DartHint_50.glb", ModelOf(Glowing(Disc(0, bull, kHint)))},
      {"Resources/Models/DartHint_25.glb", ModelOf(Glowing(Disc(bull, outerBull, kHint)))},
      {"Resources/Models/DartHint_OneIn.glb", ModelOf(Wedge(outerBull, inSingle))},
      {"Resources/Models/DartHint_Triple.glb", ModelOf(Wedge(inSingle, treble))},
      {"Resources/Models/DartHint_OneOut.glb", ModelOf(Wedge(treble, outSingle))},
      {"Resources/Models/DartHint_Double.glb", ModelOf(Wedge(outSingle, twice))},
  };
}

}  // namespace

void AddDartModelJob(Jobs& jobs) {
  jobs.push_back({.name = "places/Bar darts", .run = BakeDartModels});
}

void BuildDarts(Layout& layout) {
  constexpr float kCameraZ = -1.9f, kOcheZ = -1.5f;
  layout.Place(Dartboard(), kBull - kZ * .002f, kOnSouth);
  layout.Place(DartCabinet(), kBull - kZ * .005f, kOnSouth);
  layout.Place({Block({1.2f, .015f, .07f}, kBrass)}, {kBull.x, kOcheZ});
  layout.atmosphere.lamps.push_back({kBull + Vec3(0, .8f, 1.1f), 3.5f, .6f});

  layout.MarkStand("Dart/MissionReceivePos", {kBull.x, kOcheZ - .4f}, 180);
  layout.Mark("Dart/CameraParent", {kBull.x, kBull.y, kCameraZ}, kY * 180.f);
  layout.Mark("Dart/DartCenterPos", kBull);
  for (const BoardRing& ring : kRings)
    layout.Mark(fmt::format("Dart/{}", ring.marker), kBull + kY * ring.radius);
}

// The player looks along +x, and each row of cards grows toward -z.
void BuildCardTable(Layout& layout) {
  const Vec2 centre = Plan(kBaizeCentre);
  layout.Place(CardTable(), kBaizeCentre);
  layout.Place(Rug({3.6f, 3.8f}, Hex(0x35485e), kWalnut), centre);
  layout.Place(Chair(), centre + Vec2(1.1f, 0), -90);
  layout.Place(Chair(), centre + Vec2(-1.2f, .1f), 80);
  layout.Place(Chair(), centre + Vec2(0, 1.55f), 190);
  layout.Place(ShadedLamp(kCeiling - 2.9f), Raised(centre, 2.9f));
  layout.objects.push_back({"TablePokerShow", ScatteredCards().At(kBaizeCentre), true});

  layout.MarkStand("TwentyOne/MissionReceivePos", centre + Vec2(-.2f, -1.9f));
  layout.MarkEye("TwentyOne/CameraParent", kBaizeCentre + Vec3(-.85f, .95f, 0),
                 kBaizeCentre - kX * .08f);
  // A card lies face up at a yaw of 90, its head away from the player; rolled over, face down. It
  // leaves the deck face down and shows its face to the table camera at the turn.
  constexpr Vec3 kFaceUp{0, 90, 0}, kFaceDown{0, 90, 180}, kShown{-50, 90, 0};
  struct Anchor {
    const char* name;
    Vec3 offset, rotation;
  };
  for (const Anchor& anchor : {Anchor{"PokerBack", {.42f, .003f, .62f}, kFaceUp},
                               {"pokerDealStartPos", {.42f, .02f, .62f}, kFaceDown},
                               {"PokerTurnPos", {-.05f, .25f, .3f}, kShown},
                               {"playerStartPos", {-.22f, .003f, .35f}, kFaceUp},
                               {"dealerStartPos", {.18f, .003f, .35f}, kFaceUp},
                               {"dealerFrontUpRotation", {.18f, .003f, .35f}, kFaceUp},
                               {"dealerBackUpRotation", {.18f, .003f, .35f}, kFaceDown}})
    layout.Mark(fmt::format("TwentyOne/{}", anchor.name), kBaizeCentre + anchor.offset,
                anchor.rotation);
}

}  // namespace dw::baker::bar
