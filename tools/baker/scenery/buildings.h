// Timber buildings and the parts that they are made of. A facade lies in z = 0 and faces -Z.
#pragma once

#include <string>

#include "baker/scenery/piece.h"

namespace dw::baker::buildings {

constexpr float kDeckHeight = .32f, kDeckDepth = 2.3f, kStorey = 3.1f;
constexpr float kShopDepth = 9;

// Centred on the origin.
Piece Window(Vec2 size, Rgb trim, bool lit = false);
Piece Door(Rgb leaf, Rgb trim);
Piece SwingDoors(Rgb trim);
// Boards that run from `low` to `high`, both at x = 0 with `low` to the front, laid side by side
// across `width`: a roof or a deck.
Piece Boards(float width, float boardWidth, Vec3 low, Vec3 high, Rgb colour, int seed);
// Collision for such a roof: a slab just under it.
Shape UnderRoof(float width, Vec3 low, Vec3 high);

struct House {
  Vec2 size;  // across, and back from z = 0
  float eaves = 3, rise = 1.5f;
  Rgb paint = palette::kTimber, trim = palette::kCream, roof = Hex(0x7a5c4a);
  bool windows = true;
  bool lit = false;
};
// Four plank walls under a pitched roof whose gable faces the front. It has no door.
Piece Shed(const House& house, int seed);
// A shed with a door, a step and a chimney.
Piece Cabin(const House& house, int seed);

enum class Parapet { Flat, Stepped, Arched, Peaked };
enum class Porch { None, Roof, Awning, Balcony };

struct Shop {
  std::string name, shingle;  // the board on the false front; the one hanging over the boardwalk
  float width;
  int storeys;
  Parapet parapet;
  Porch porch;
  Rgb paint, trim, board, letters;
  bool swingDoors = false;
};
Piece FalseFronted(const Shop& shop, int seed);

Piece Chapel();
Piece Outhouse();

}  // namespace dw::baker::buildings
