// Small things that the canyon and the jail both lay out.
#pragma once

#include "baker/places/layout.h"

namespace dw::baker::badlands {

// Stands a barrel or a crate there, and marks its top as "Bottles/<id>".
void PerchBottle(Layout& layout, int id, Vec2 spot);

// Scatters what is walked through and seen only from near by.
void Strew(Layout& layout, int count, Rect area, std::function<float(Vec2)> chance,
           const std::function<Piece(int seed)>& make);

// Plates of dried mud or salt with open cracks between them, wherever `cover` is above 0. They
// shrink away as it falls from 1.
void CrackGround(Layout& layout, Rect area, float plate, Rgb colour,
                 const std::function<float(Vec2)>& cover);

// The spine and ribs of an ox, lying along Z behind its skull.
Piece Carcass();

}  // namespace dw::baker::badlands
