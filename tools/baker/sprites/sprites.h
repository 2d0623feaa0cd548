// Every SVG file under content/sprites becomes a sprite named after the file. Its width and height
// are its native size in interface units, and comments in it may say:
//
//   <!-- Nine-slice borders: 26 left and right, 18 top and bottom. -->   or "4 left, 9 top", ...
//   <!-- Tile the edges: the pattern repeats every 8. -->
//   <!-- Pixels per unit: 2. -->                                         3 unless it says so
//   <!-- Drawn at one scale. -->   a backdrop that fills the screen: a page of such drawings alone
//                                  keeps no smaller copies of itself, which it would never show
//
// One drawing may hold another, or the shared paints, by a path from its own folder:
//
//   <use href="../icons/icon-horse.svg" transform="scale(0.5)"/>
//   <use href="../paints.defs"/>
//
// The pictures of the weapons are rendered from their models, and join the drawings here.
//
// Sprites of one folder share pages, and a page is loaded when first drawn: keep together what is
// seen together.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

// The sprite pages with their index, and the fonts.
void AddSpriteJobs(Jobs& jobs);

// From SVG and PNG files by their paths to the files of the data folder.
Files BakeSprites(const Files& drawings);

}  // namespace dw::baker
