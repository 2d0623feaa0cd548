// The main street, the square and the canyon road, with the people who are found there.
#include "baker/places/village/site.h"
#include "baker/places/village/structures.h"
#include "baker/scenery/buildings.h"
#include "baker/scenery/lettering.h"
#include "baker/scenery/nature.h"
#include "baker/scenery/props.h"

namespace dw::baker::village {
namespace {

using namespace palette;
using namespace buildings;
using markers::ActivityKind;
using markers::Stance;
using enum ScenePosType;
using enum Parapet;

constexpr Rgb kBrick = Hex(0xb9805a), kPlum = Hex(0x6d4a55), kPine = Hex(0xc4a67c);

// Signs for the offset across the street: it is walked from the gate southwards, so its right-hand
// side, the positive one, is the west.
constexpr float kEast = -1, kWest = 1;

// `along` counts metres from the gate end, up to about 87 at the square. The yaw points from the
// street into the lot, because a facade faces away from it: where the street runs due south at
// 180, a western lot gets 270 and an eastern one 90.
Lot OnMainStreet(float along, float side) {
  constexpr float kFrontage = 8.4f;
  return {kMainStreet.At(along, side * kFrontage), kMainStreet.YawAt(along) + side * 90.f};
}

// These are worked out at start-up from kMainStreet, which must be initialised before them. It is,
// since its header defines it earlier in this file. Neighbours have to be spaced by their widths:
// the saloon (9.5) and the store (7.5) need 8.5 between centres and have 10.1.
const Lot kSaloon = OnMainStreet(37.5f, kWest), kSheriff = OnMainStreet(37, kEast);
const Lot kStore = OnMainStreet(47.6f, kWest), kHotel = OnMainStreet(75, kWest);
const Lot kGunsmith = OnMainStreet(51, kEast), kUndertaker = OnMainStreet(77, kEast);
constexpr Lot kStageLine{{-37, -65}, -12};
constexpr Lot kChapel{{13.5f, -92}, 168}, kSmithy{{-7, -82}, 180}, kStable{{-24, -83}, 184};

// Blown dust climbs the foot of everything, and the paint fades in patches.
Piece Weathered(const Piece& piece) {
  // The edges of the smoothstep are reversed, so the dust is full at y = 0 and gone at 1.5: at .75
  // the mix is .15. Heights are the piece's own, so this has to be applied before the piece is
  // placed in the land.
  return piece.Edited([](Vertex& v) {
    v.colour = mix(v.colour, kRut, .3f * smoothstep(1.5f, 0.f, v.position.y));
    v.colour *= .97f + .07f * Noise(v.position * .8f);
  });
}

// Expects a piece whose front is at its origin and faces -z, as the lot's position is the middle
// of the facade.
void Build(Layout& layout, const Piece& piece, const Lot& lot) {
  layout.Place(Weathered(piece), lot.position, lot.yaw);
}

void AddClutter(Layout& layout, const Lot& lot, float half, int seed) {
  // Odd and even seeds swap the two ends of the front. With the saloon (half 4.75, seed 1) the
  // rail stands at 3.1 to the right and the barrels at the left end.
  const float kerb = kDeckDepth + .7f, way = seed % 2 ? 1 : -1;
  const auto put = [&](const Piece& piece, float out, float right, float y = 0) {
    // Raised before it is weathered, so that things on the deck take the dust due to their height
    // above the street.
    layout.Place(Weathered(piece.At(kY * y)), lot.Before(out, right), lot.yaw);
  };
  put(props::HitchingRail(), kerb + .2f, way * half * .66f);
  put(props::Bench(), .4f, way * half * .58f, kDeckHeight);
  put(props::Barrel(), .55f, -way * (half - .7f), kDeckHeight);
  put(seed % 3 ? props::Stores(seed) : props::Woodpile(seed), -kShopDepth - 1.2f, -half * .5f);
  // The seed modulo 3 picks what stands at the kerb: 0 a trough, 1 two barrels, 2 a barrel and a
  // crate. The returns end the choice early, so anything meant for all shops must go above this
  // line.
  if (seed % 3 == 0) return put(props::Trough(), kerb, -way * half * .66f);
  put(props::Barrel(), kerb - .1f, -way * (half - .2f));
  if (seed % 3 == 1) return put(props::Barrel(), kerb, -way * (half - .95f));
  put(props::Crate(.95f).Turned({0, 12, 0}), kerb, -way * (half - 1.2f));
}

void AddShops(Layout& layout) {
  const std::pair<Lot, Shop> shops[] = {
      {kSaloon,
       {"SALOON", "WHISKEY", 9.5f, 2, Arched, Porch::Balcony, kRed, kCream, kInk, kBrass, true}},
      {kStore, {"STORE", "GOODS", 7.5f, 2, Stepped, Porch::Awning, kTeal, kCream, kCream, kRed}},
      {OnMainStreet(56.4f, kWest),
       {"BANK", "", 7.5f, 2, Peaked, Porch::None, kBrick, kDarkWood, kGreen, kBrass}},
      {OnMainStreet(65, kWest),
       {"BARBER", "", 6.5f, 1, Arched, Porch::Roof, kBlue, kCream, kCream, kInk}},
      {kHotel, {"HOTEL", "", 10, 2, Stepped, Porch::Balcony, kOchre, kTimber, kRed, kCream}},
      {kSheriff,
       {"SHERIFF", "JAIL", 7.5f, 1, Stepped, Porch::Roof, kPine, kBlue * .85f, kCream * 1.1f,
        kInk}},
      {kGunsmith,
       {"GUNSMITH", "GUNS", 7, 1, Arched, Porch::Roof, kGreen * 1.5f, kCream, kInk, kCream}},
      {OnMainStreet(63, kEast),
       {"DOCTOR", "", 6.5f, 2, Flat, Porch::Balcony, kCream, kBlue, kBlue, kCream}},
      {kUndertaker, {"COFFINS", "", 7, 1, Peaked, Porch::Roof, kPlum, kGreyWood, kInk, kCream}},
      {{{29, -89}, 152},
       {"ASSAY OFFICE", "", 7.5f, 1, Stepped, Porch::Awning, kOchre, kCream, kGreen, kCream}},
      {kStageLine, {"STAGE LINE", "", 8, 1, Arched, Porch::Roof, kTeal, kPine, kCream, kRed}}};
  // Counts the shops from 1 in list order and decides both the front and the clutter. A shop put
  // in the middle of the list changes the look of those after it.
  int seed = 0;
  for (const auto& [lot, shop] : shops) {
    Build(layout, FalseFronted(shop, ++seed), lot);
    AddClutter(layout, lot, shop.width / 2, seed);
    // Covers the deck: centred half its depth before the facade, and half a metre longer than the
    // shop at either end.
    layout.jumpZones.push_back(
        {Oblong(lot.Before(kDeckDepth / 2), {shop.width + 1, kDeckDepth}, lot.yaw)});
    // Townsfolk vanish at a shop's door, facing it. The saloon, which has swing doors, is left
    // out, and its front serves as the exit to the bar in MarkPosts.
    if (!shop.swingDoors) markers::Activity(layout, ActivityKind::Disapear, {lot.FacingIn(.8f)});
  }
  // The undertaker's front is 7 wide and ends at 3.5, so these lean beyond its corner. They are .9
  // apart, and a coffin is .72 wide.
  for (const float right : {4.4f, 5.3f})
    layout.Place(Coffin(), kUndertaker.Before(.2f, -right), kUndertaker.yaw);
}

void AddTelegraph(Layout& layout) {
  // The order of the feet is the order of the wires: from the foot of the street northwards and
  // out through the fences. A new pole belongs between its neighbours in the list, or the wires
  // run back and forth.
  std::vector<Vec3> feet;
  for (const float along : {84.f, 69.f, 43.5f})
    feet.push_back(layout.Resolve(kMainStreet.At(along, -5.9f)));
  for (const Vec2& foot : {Vec2(6.8f, 4.5f), {10, 24}, {7, 41}, {6, 66}, {9, 88}})
    feet.push_back(layout.Resolve(foot));
  // The first pole has none before it to be wired to, so 8 poles give 7 spans of two wires.
  for (size_t i = 0; i < feet.size(); ++i) {
    layout.Place(props::TelegraphPole(), feet[i]);
    for (const float x : {-.72f, .72f}) {
      // Where a wire meets the crossarm, in the pole's own measures. It can be added straight to
      // the foot because the poles are placed without a turn.
      const Vec3 top(x, 6.68f, -.1f);
      if (i > 0) layout.Add(props::Wire(feet[i - 1] + top, feet[i] + top), Sight::Near);
    }
  }
}

void DressMainStreet(Layout& layout) {
  // The fences stop short of the gate's posts: a way on foot on either side, wide enough for a
  // horse, so that a rider led along a fence to the gate rounds its end instead of being held in
  // the corner between a rail and a post. The west one starts beyond the race post and its
  // signpost, so that someone who walks at the post from the road outside meets no rail on the way.
  constexpr float kFenceEnd = 8;
  const float westStart = kRaceSignpost.x - 2.5f;
  // At this width the posts stand at 5.25 from the middle and their stone feet reach out to about
  // 6.1, which leaves some 1.9 m before kFenceEnd. A wider gate narrows that way.
  layout.Place(Weathered(TownGate(10.5f)), kGate);
  layout.Add(props::Fence(layout.Along({{kFenceEnd, 20}, {20, 19}, {27, 13}}, 2.4f)));
  layout.Add(props::Fence(layout.Along({{westStart, 20.5f}, {-19, 21}}, 2.4f)));
  layout.Add(props::Fence(layout.Along({{-8.8f, -9.2f}, {-18, -9.2f}}, 2.4f)));
  // Both strings of bunting start at telegraph poles: 43.5 and 69 along, at -5.9, are repeated
  // from AddTelegraph and must move with them.
  layout.Add(props::Bunting(Raised(kMainStreet.At(43.5f, -5.9f), 6.95f),
                            Raised(kSaloon.Before(0, -4.7f), 7.9f)));
  layout.Add(props::Bunting(Raised(kMainStreet.At(69, -5.9f), 6.9f),
                            Raised(kHotel.Before(0, 4.9f), 7.8f)));
  layout.Place(Weathered(props::WaterTower()), {19.5f, -45}, 110);
  layout.Place(Weathered(props::Wagon()), {-1.9f, -28}, -25);
  layout.Place(Weathered(props::Wagon(false, kRed)), {6.6f, -46}, 165);
  layout.Place(plants::Cactus(6).Scaled(Vec3(.8f)), {-7.2f, -8.2f}, 190);
  layout.Place(rocks::Boulder(.5f, 7), {-6.4f, -7.3f});
  layout.Place(props::Stores(4), {5.3f, -7.2f}, 150);
  layout.Place(props::CattleSkull(), {-4.9f, -6.6f}, 215);
  layout.Place(plants::Agave(4), {-5.8f, -8.6f});
  layout.Place(plants::PricklyPear(2), {7.4f, -9});
  layout.Place(NoticeBoard(), {6.6f, -21.2f}, 125);
  layout.Place(props::Stores(7), {9.4f, -22.6f}, 80);
  layout.Place(plants::Cottonwood(3, kLeaves), {16, 13});
  Build(layout, Cabin({.size = {6, 6}, .paint = kCream, .trim = kGreen}, 41), {{21, 6}, 75});
  Build(layout, Outhouse(), {{24, -20}, 100});
  Build(layout, Outhouse(), {{-19, -57}, -95});
  AddTelegraph(layout);
}

void DressSquare(Layout& layout) {
  Build(layout, Chapel(), kChapel);
  layout.Place(props::Well(), kSquare + Vec2(2, 2), 20);
  layout.Place(props::Trough(), kSquare + Vec2(4.6f, 3), 70);
  layout.Place(plants::Cottonwood(8, kLeaves), {4, -89});
  layout.Place(plants::Cottonwood(5, kLeaves), {25, -62});
  layout.Place(props::Bench(), {5.5f, -86.5f}, 190);
  layout.Place(props::Wagon(false, kGreyWood), {21, -74}, 60);
  layout.Place(props::Stores(9), {1, -66}, 30);
  layout.Place(props::Stores(2), {20, -84}, 160);
  for (const Vec2& foot : {Vec2(9, -87), {17, -86.5f}, {2.5f, -62.5f}})
    layout.Place(props::LampPost(), foot, 170);
  layout.Place(Signpost({{"CANYON", -95}, {"SALOON", -10}, {"DUELS", 80}}), {-2, -67.3f});
  // Two rows of four: the remainder gives the column and the whole division the row. Grave 5
  // stands in column 1 of row 1, at x = 21.3 and z = -104.6, before the hash shifts it sideways.
  for (int i = 0; i < 8; ++i)
    layout.Place(Grave(i), {19 + i % 4 * 2.3f + .4f * Hash(i), -101 - i / 4 * 3.6f}, 170);

  // From here on everything is set relative to kDuelGround, so that the scenery and the duellists
  // move as one.
  layout.Place(Weathered(Gallows()), kDuelGround + Vec2(1, 10.5f), 10);
  layout.Place(plants::DeadTree(5).Scaled(Vec3(1.3f)), kDuelGround + Vec2(10, 2));
  layout.Place(Coffin(), kDuelGround + Vec2(-1.3f, 9.2f), 10);
  layout.Add(
      props::Fence(layout.Along({kDuelGround + Vec2(6, 9), kDuelGround + Vec2(9, 5)}, 2.4f)));
  markers::Duel(layout, {kDuelGround + Vec2(-7.5f, -2), -90}, {kDuelGround, 10});
}

void DressCanyonRoad(Layout& layout) {
  Build(layout, Smithy(), kSmithy);
  Build(layout, Barn(), kStable);

  // The same 8 by 4.2 m as the collision slab over the smithy's open front, centred 2.1 behind the
  // facade line.
  layout.jumpZones.push_back({Oblong(kSmithy.Before(-2.1f), {8, 4.2f}, kSmithy.yaw)});
  // The fence leaves out the first corner and is not closed. The barn's side wall runs from the
  // first corner to the last and shuts the east side, while the 4.8 m between the first two
  // corners stay open as the way in.
  const Outline corral = {{-29.2f, -83}, {-34, -82.5f}, {-45, -87},
                          {-44, -99},    {-30, -100},   {-29.8f, -95}};
  layout.Add(props::Fence(layout.Along({corral.begin() + 1, corral.end()}, 2.4f)));
  layout.Place(props::Trough(), {-38, -86.5f}, -22);
  layout.Place(props::Windmill(), {-49, -93}, -130);
  layout.Place(props::HitchingRail(), kStable.Before(2.5f, -6.5f), kStable.yaw);
  for (const Vec2& bale : {Vec2(-36, -96), {-37.4f, -96.3f}, {-15.5f, -85}})
    layout.Place(props::HayBale(), bale, bale.x * 9);
  layout.Place(props::Wagon(true, kRed), {-47, -72.5f}, -110);
  layout.Place(Signpost({{"CANYON", -110}, {"DUSTWATER", 75}}), {-56, -77.5f});
}

// Behind the shops, where the townsfolk live.
void BuildBackLots(Layout& layout) {
  const std::pair<Lot, House> cabins[] = {
      {{{32, -36}, 105}, {.size = {6, 5}, .paint = kBlue}},
      {{{31, -15}, 140}, {.size = {5.5f, 5}, .paint = kOchre, .roof = Hex(0x9a5f42)}},
      {{{-47, -57}, -75}, {.size = {6, 5}, .paint = kGreen * 1.5f}}};
  // The cabins get 43 to 45, which also seed the woodpiles and washing lines. The cabin inside the
  // gate has 41.
  int seed = 42;
  for (const auto& [lot, house] : cabins) {
    Build(layout, Cabin(house, ++seed), lot);
    layout.Place(props::Woodpile(seed), lot.Before(-2, -house.size.x / 2 - .8f), lot.yaw + 90);
    layout.Place(props::Barrel(), lot.Before(.6f, house.size.x / 2));
    // The line is 4.4 long, so at 3.5 beyond the wall its nearer post keeps about 1.3 m from the
    // cabin.
    layout.Place(WashingLine(seed), lot.Before(-1, house.size.x / 2 + 3.5f), lot.yaw + 15);
  }
  layout.Place(plants::Cottonwood(14, kLeaves), {40, -28});
}

// Beside the street, turned `turn` degrees from square to it so as to meet someone who comes down
// from the gate.
Lot BesideStreet(float along, float right, float turn) {
  // The side's sign turns the board to the street from either hand, and `turn` swings it towards
  // the gate. On the right of a street that runs at 180, a turn of 40 gives 230, so the face looks
  // to 50: across the street and back up it.
  const float side = right > 0 ? 1 : -1;
  return {kMainStreet.At(along, right), kMainStreet.YawAt(along) + side * (90 - turn)};
}

// A hoarding with a painted bill, which an advertisement covers while there is one.
void AddAdBoard(Layout& layout, const Lot& lot, const Piece& bill) {
  // The painted letters stand .075 before the middle of the board, so at .12 the advertisement
  // clears them. Its height and side are those of the painted face, which it has to cover.
  constexpr float kProud = .12f;
  layout.Place(bill, lot.position, lot.yaw, Sight::Far);
  layout.KeepClear(lot.position, 2);
  markers::AdBoard(layout, layout.Resolve(lot.Before(kProud)) + kY * kBillHeight, lot.yaw,
                   kBillSide);
}

// At the foot of the street the two hoardings either side and the one on the square are in sight
// together. Neighbours in that view take turns with the advertisements' two names.
void AddAdBoards(Layout& layout) {
  AddAdBoard(layout, BesideStreet(81.3f, 7.8f, 40),
             Bill({"CLEAN", "BEDS", "HOT BATHS"}, kRed, kCream));
  AddAdBoard(layout, BesideStreet(81.8f, -8, 40),
             Bill({"CHECK", "YOUR", "GUNS"}, kBlue * .8f, kCream));
  AddAdBoard(layout, BesideStreet(58, -6.4f, 40), Bill({"COLD", "BEER", "5 CENTS"}, kCream, kRed));
  AddAdBoard(layout, {{17, -63.5f}, 135}, Bill({"DAILY", "MAIL", "COACH"}, kOchre, kInk));
}

void MarkPosts(Layout& layout) {
  markers::Exit(layout, SceneInOutType::ToCanyon, {{-66, -86.3f}, 68}, 7);
  // Six metres out, with the back to the saloon, while the effect below sits right at the door and
  // is lifted to the deck.
  markers::Exit(layout, SceneInOutType::ToBar, kSaloon.FacingOut(6), 5.3f);
  layout.Mark("Exits/ToBar/TransmitEffect", Raised(kSaloon.Before(.15f), kDeckHeight),
              kY * (kSaloon.yaw + 180));
  markers::Post(layout, NV_PoliceStation, kSheriff.FacingOut(4.2f));
  markers::Post(layout, NV_PoliceWarrant, {{5.1f, -20.2f}, -55});
  // Puts the smith between his forge and the anvil, which Smithy sets 1.5 before the front and 1
  // to the left: he has it .85 m before him. Moving the anvil means moving this post.
  markers::Post(layout, NV_Blacksmith, kSmithy.FacingOut(.65f, -.9f));
  markers::Post(layout, NV_StableMission, kStable.FacingOut(4));
  // Groom and horse are posted in pairs, about 1.2 m apart, with the groom turned to his horse. If
  // one is moved, the other has to follow.
  markers::Post(layout, NV_StableGroom, {kStable.Before(4.2f, -4.6f), 90});
  markers::Post(layout, NV_StableHorse, {kStable.Before(4.6f, -5.7f), 180});
  markers::Post(layout, NV_StableGroomB, {{-34.5f, -89}, -90});
  markers::Post(layout, NV_StableHorseB, {{-35.6f, -89.5f}, 0});
  markers::ModelInitPos(layout, {13, -108});

  markers::SpawnArea(layout, NV_MainRoad, kMainStreet.At(58), 5, 9);
  markers::SpawnArea(layout, NV_Square, kSquare, 9, 10);
  for (const float along : {14, 34, 54, 74})
    markers::ShootPositions(layout, kMainStreet.At(along), 14, 14);
  for (const Vec2& centre :
       {kSquare, {30, -76}, {-14, -74}, {-40, -76}, {-24, -24}, {-22, -48}, {26, -30}})
    markers::ShootPositions(layout, centre, 15, 12);
}

void MarkTownsfolk(Layout& layout) {
  const auto street = [](float along, float right) { return Stance{kMainStreet.At(along, right)}; };
  // The first two lines keep to the right, as seen by the walker: down the street on the positive
  // side, and up it, with `along` falling, on the negative one. So the two streams pass without
  // meeting head on.
  const std::vector<Stance> lines[] = {
      {street(28, 2.5f), street(44, .5f), street(62, 2.5f), street(84, 2)},
      {street(82, -2), street(60, -1), street(46, -3), street(30, -2.5f)},
      {{kSquare + Vec2(-4, 5)},
       {kSquare + Vec2(-5, -6)},
       {kSquare + Vec2(5, -7)},
       {kSquare + Vec2(7, 7)}},
      {{{2, -73}}, {{-14, -70.5f}}, {{-32, -72}}, {{-14, -74}}},
      {street(40, 3), street(54, -3), street(70, 3)}};
  for (const auto& line : lines) markers::Activity(layout, ActivityKind::WanderLine, line);
  // Those facing in look at a front, and those facing out have it behind them. They are tied to
  // the lots, so they follow when a building moves.
  const Stance onlookers[] = {kStore.FacingIn(1.3f, 2.1f), kGunsmith.FacingIn(4.6f, -1.5f),
                              kHotel.FacingOut(1.3f, 2),   kSaloon.FacingOut(4.6f, -3.4f),
                              kChapel.FacingIn(5, 1),      kSmithy.FacingIn(4, 3),
                              {kSquare + Vec2(0, 3), 115}, {{4.9f, -22.2f}, 60}};
  // One activity for each onlooker, unlike the lines above, where one activity takes all the
  // points.
  for (const Stance& stance : onlookers)
    markers::Activity(layout, ActivityKind::CrowdOfOnlook, {stance});
}

}  // namespace

// The steps share nothing but the layout, to which they add, and the lots and paths named above. A
// building and the markers at its door are therefore set in different steps, and agree because
// both are measured from the same lot.
void BuildTown(Layout& layout) {
  AddShops(layout);
  DressMainStreet(layout);
  DressSquare(layout);
  DressCanyonRoad(layout);
  BuildBackLots(layout);
  AddAdBoards(layout);
  MarkPosts(layout);
  MarkTownsfolk(layout);
}

}  // namespace dw::baker::village
