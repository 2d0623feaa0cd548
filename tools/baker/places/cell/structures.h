// What is built only at the jail.
#pragma once

#include "baker/places/badlands/adobe.h"

namespace dw::baker::cell {

constexpr float kGatehouseWidth = 13, kCellWidth = 3.6f, kCellDepth = 4.4f;

// A rusty grille in z = 0 that stops feet but not shots.
Piece Bars(Vec2 size);
// Its arch runs along Z.
Piece Gatehouse();
Piece Watchtower(bool roofed);
// A row of barred cells with its front in z = 0. The door of cell `open` hangs ajar.
Piece CellBlock(int cells, int storeys, int open);
Piece WardensHouse();
// Three stalls under a lean-to, open to the front.
Piece Stable();
Piece Scaffold();
// An iron cage on wheels, heading along +Z.
Piece PrisonWagon();
// An iron box that a man was locked in, out in the sun.
Piece Sweatbox();
Piece Pillory();
Piece BallAndChain();
Piece Flagpole();
// A derrick whose boom reaches to the front.
Piece Crane();
// Two planked stages against a rock face that lies behind them.
Piece Staging();
// Rock half cut into blocks, rising to the back.
Piece SawnSteps();
// Sawn blocks, breast high and up.
Piece StoneStack(int seed);
// Fallen bricks over about this radius.
Piece Rubble(float radius, int seed);
// A post at each foot, with three strands between.
Piece WireFence(const std::vector<Vec3>& feet);

}  // namespace dw::baker::cell
